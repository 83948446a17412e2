/*
 * Shows the prompts as modal message boxes. Inform titles its box with the application name, and
 * Confirm returns true only for Yes, with No as the Enter default.
 */
#include "UserPrompts.h"

#include <QApplication>
#include <QMessageBox>

namespace valdrin::app {

void TMessageBoxPrompts::Inform(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.exec();
}

bool TMessageBoxPrompts::Confirm(QWidget* parent, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace valdrin::app
