#pragma once

#include <QColor>
#include <QString>

// The scripts that the editor runs in its page. They run in an isolated
// script world: the page itself has scripting switched off, so nothing a
// fragment holds (script elements, event attributes) runs while editing.
namespace valdrin::htmledit {

// `text` as a script string literal, quotes included.
QString ScriptLiteral(const QString& text);

// Switches the document to design mode.
QString DesignModeScript();
// Makes `html` the content of the document's body, the caret at its end.
QString SetBodyScript(const QString& html);
// Evaluates to the inner HTML of the document's body.
QString BodyScript();
// Runs the document's editing command `command` on the selection; an empty
// `value` sends none.
QString ExecCommandScript(const QString& command, const QString& value = {});
// Changes the font size at the selection by `delta` steps of the
// browser's 1-7 scale; a selection without a single size counts as 3.
QString FontSizeStepScript(int delta);
// Pastes `html` at the selection, replacing selected content; without a
// selection in the body it goes to the end.
QString InsertHtmlScript(const QString& html);

// The six hexadecimal digits RRGGBB of `color`, without number sign.
QString ColorDigits(const QColor& color);

}  // namespace valdrin::htmledit
