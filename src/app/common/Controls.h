#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>

namespace valdrin::app {

// Number of the "Link testen" buttons, which have no number of their own.
inline constexpr int kLinkTestTag = 2000;

// Controls carrying their caption number (the language file's key) and, for
// settings, the project key as object name. `german` is the built-in caption
// shown until the window is translated.
QLabel* MakeLabel(int tag, const QString& german, QWidget* buddy = nullptr);
QPushButton* MakeButton(int tag, const QString& german);
QGroupBox* MakeGroup(int tag, const QString& german);
QCheckBox* MakeCheck(const char* name, int tag, const QString& german, bool checked = false);
QLineEdit* MakeEdit(const char* name, const QString& initial = {});
QComboBox* MakeCombo(const char* name, bool editable, const QStringList& items, int selected = 0);
// A spin of 1 to 99 whose text is the setting.
QSpinBox* MakeSpin(const char* name, int initial);
QPlainTextEdit* MakeMemo(const char* name, const QString& initial = {});
// The small "..." button beside an edit.
QPushButton* MakeEllipsisButton(const char* name);
// A heading panel across a tab.
QLabel* MakeHeading(int tag, const QString& german);

// The fonts offered by every font combo box, the first one preset.
const QStringList& FontList();
// Length units of the border and font size combo boxes.
const QStringList& UnitList();
// Border styles of the two border combo boxes.
const QStringList& BorderStyles();

}  // namespace valdrin::app
