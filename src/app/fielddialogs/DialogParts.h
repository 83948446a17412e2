#pragma once

#include "common/UserDialogs.h"

#include <QString>

class QBoxLayout;
class QCheckBox;
class QDialog;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace valdrin::qt {
class TTranslator;
}

namespace valdrin::app {

// What every field editor dialog needs from the program around it.
struct TDialogServices {
    qt::TTranslator& translator;
    TUserDialogs& dialogs;
};

// A plain message box with `text`.
void Inform(TDialogServices& services, QWidget* parent, const QString& text);
// A Yes/No question with the information icon and No as default; true for Yes.
bool Confirm(TDialogServices& services, QWidget* parent, const QString& text, const QString& caption);

// Building blocks of the dialogs. Every control gets its object name (the
// name the project keys and the tests use) and, when translatable, its number.
QLabel* MakeHeader(QWidget* parent, int tag);
QLabel* MakeLabel(QWidget* parent, int tag, const char* name = "");
// A wrapped, muted explanation under a control.
QLabel* MakeHelpLabel(QWidget* parent, int tag, const char* name = "");
QLineEdit* MakeEdit(QWidget* parent, const char* name);
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, int tag);
QGroupBox* MakeGroup(QWidget* parent, const char* name, int tag);
QWidget* MakePage(QTabWidget* pages, const char* name, int tag);

// The edit with a "..." button beside it that opens the HTML editor on it.
// Returns the row holding both; the button is reachable by `buttonName`.
QWidget* WithHtmlButton(QLineEdit* edit, const char* buttonName, qt::TTranslator& translator);
QPushButton* MakeHtmlButton(QWidget* parent, const char* name);

// A row of the form with a numbered label.
void AddRow(QFormLayout* form, int labelTag, QWidget* field, const char* labelName = "");

// The OK (default button, Enter) and Cancel (Escape) buttons at the bottom right.
QHBoxLayout* MakeOkCancel(QDialog* dialog, const char* okName, const char* cancelName);

// Lays the dialog out at its content's size and keeps it there.
void FixDialogSize(QDialog* dialog);

}  // namespace valdrin::app
