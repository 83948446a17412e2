/*
 * Shows a stored list's error text in a critical message box with only an OK button; an empty text
 * counts as no error and shows nothing.
 */
#include "ListErrors.h"

#include "common/UserDialogs.h"

#include "Translator.h"

namespace valdrin::app {

void ShowListError(TUserDialogs& dialogs, const qt::TTranslator& translator, QWidget* parent,
                   const std::string& error) {
    if (error.empty()) return;
    dialogs.Ask(parent, QMessageBox::Critical, translator.Q("MsgError"), qt::ToQt(error), QMessageBox::Ok,
                QMessageBox::Ok);
}

}  // namespace valdrin::app
