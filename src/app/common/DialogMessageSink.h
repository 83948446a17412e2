#pragma once

#include "UserDialogs.h"

#include "support/MessageSink.h"

#include <QPointer>
#include <QWidget>

namespace valdrin::app {

// Shows the core's messages through the designer's dialogs (so that every
// message box of the designer goes one way).
class TDialogMessageSink final : public TMessageSink {
public:
    explicit TDialogMessageSink(TUserDialogs& dialogs) : dialogs_(dialogs) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    void ShowMessage(const std::string& text) override {
        dialogs_.Ask(parent_, QMessageBox::Information, "Valdrin", QString::fromStdString(text), QMessageBox::Ok,
                     QMessageBox::Ok);
    }
    void ShowError(const std::string& text) override {
        dialogs_.Ask(parent_, QMessageBox::Critical, "Valdrin", QString::fromStdString(text), QMessageBox::Ok,
                     QMessageBox::Ok);
    }

private:
    TUserDialogs& dialogs_;
    QPointer<QWidget> parent_;
};

}  // namespace valdrin::app
