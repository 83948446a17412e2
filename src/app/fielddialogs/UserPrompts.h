#pragma once

#include <QString>

class QWidget;

namespace valdrin::app {

// The message boxes of the field editor dialogs.
class TUserPrompts {
public:
    virtual ~TUserPrompts() = default;
    // A plain message box over `parent`.
    virtual void Inform(QWidget* parent, const QString& text) = 0;
    // A Yes/No question with the information icon and No as default; true for Yes.
    virtual bool Confirm(QWidget* parent, const QString& text, const QString& caption) = 0;
};

class TMessageBoxPrompts final : public TUserPrompts {
public:
    void Inform(QWidget* parent, const QString& text) override;
    bool Confirm(QWidget* parent, const QString& text, const QString& caption) override;
};

}  // namespace valdrin::app
