/*
 * MakeColorRow builds one colour row: a hex edit about eight characters wide, a colour button and
 * a trailing stretch. A TColorPair links the two, sets the button from the initial text at once
 * and is kept in pairs_.
 */
#include "SettingsPages.h"

#include <QHBoxLayout>

namespace valdrin::app {

QWidget* TColorPage::MakeColorRow(const char* editName, const char* buttonName, const QString& initial) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit(initial);
    edit->setObjectName(editName);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance("DDDDDDDD") + 12);
    auto* button = new qt::TColorButton;
    button->setObjectName(buttonName);
    layout->addWidget(edit);
    layout->addWidget(button);
    layout->addStretch();
    // The pair takes the edit as its QObject parent, so it is deleted together with the row's
    // edit.
    auto* pair = new TColorPair(edit, button);
    pair->ColorToCombo();
    pairs_.push_back(pair);
    return row;
}

}  // namespace valdrin::app
