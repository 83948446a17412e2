#pragma once

#include "ColorButton.h"

#include <QLineEdit>
#include <QObject>

namespace valdrin::app {

// A colour edit (six hexadecimal digits RRGGBB) and the colour button beside
// it: leaving the edit sets the button, picking in the button sets the edit.
class TColorPair final : public QObject {
    Q_OBJECT
public:
    TColorPair(QLineEdit* edit, qt::TColorButton* button);

    // Button from edit; a text that is not six hexadecimal digits shows no colour.
    void ColorToCombo();
    // Edit from button, upper-case digits.
    void ColorToEdit();

    QLineEdit* Edit() const { return edit_; }
    qt::TColorButton* Button() const { return button_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    qt::TColorButton* button_;
};

}  // namespace valdrin::app
