/*
 * A TColorPair keeps a hex edit and a colour button in step in both directions. The button's
 * colorPicked signal rewrites the edit. An event filter on the edit sets the button whenever the
 * edit loses focus. The pair is a child of the edit.
 */
#include "ColorPair.h"

#include <QEvent>
#include <QRegularExpression>

namespace valdrin::app {

TColorPair::TColorPair(QLineEdit* edit, qt::TColorButton* button) : QObject(edit), edit_(edit), button_(button) {
    // Room for exactly six digits, RRGGBB, with no leading '#'.
    edit_->setMaxLength(6);
    edit_->installEventFilter(this);
    connect(button_, &qt::TColorButton::colorPicked, this, &TColorPair::ColorToEdit);
}

void TColorPair::ColorToCombo() {
    static const QRegularExpression hex("^[0-9A-Fa-f]{6}$");
    const QString text = edit_->text();
    // "a0a0a4" becomes QColor("#a0a0a4"). "abc" or "GG0000" fail the pattern and give an invalid
    // QColor.
    button_->SetColor(hex.match(text).hasMatch() ? QColor("#" + text) : QColor());
}

// name(HexRgb) gives for example "#a0a0a4". mid(1) drops the '#' and toUpper gives "A0A0A4".
void TColorPair::ColorToEdit() { edit_->setText(button_->Color().name(QColor::HexRgb).mid(1).toUpper()); }

bool TColorPair::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::FocusOut) ColorToCombo();
    // The event is passed on, so the edit still handles its own focus loss.
    return QObject::eventFilter(watched, event);
}

}  // namespace valdrin::app
