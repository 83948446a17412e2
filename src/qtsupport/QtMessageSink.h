#pragma once

#include "support/MessageSink.h"

#include <QPointer>
#include <QWidget>

namespace valdrin::qt {

// Shows the core's messages in message boxes over `parent`.
class TQtMessageSink final : public TMessageSink {
public:
    explicit TQtMessageSink(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace valdrin::qt
