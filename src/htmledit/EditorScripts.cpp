#include "EditorScripts.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace valdrin::htmledit {

namespace {

// Expects the selection in `s`; puts the caret at the end of the body.
QString CaretToEnd() {
    return QStringLiteral(
        "var r=document.createRange();r.selectNodeContents(document.body);r.collapse(false);"
        "s.removeAllRanges();s.addRange(r);");
}

// Leaves the selection in `s`, the caret at the end of the body when the
// document has no selection inside it (nothing clicked yet, or lost).
QString EnsureSelection() {
    return QStringLiteral(
               "var s=window.getSelection();"
               "if(!s.rangeCount||!document.body.contains(s.getRangeAt(0).commonAncestorContainer)){%1}")
        .arg(CaretToEnd());
}

}  // namespace

QString ScriptLiteral(const QString& text) {
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Strip the brackets of the one-element array.
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

QString DesignModeScript() { return QStringLiteral("document.designMode='on';"); }

QString SetBodyScript(const QString& html) {
    // The caret goes to the end, so that typing works before any click.
    return QStringLiteral("document.body.innerHTML=%1;(function(){var s=window.getSelection();%2})();")
        .arg(ScriptLiteral(html), CaretToEnd());
}

QString BodyScript() { return QStringLiteral("document.body.innerHTML"); }

QString ExecCommandScript(const QString& command, const QString& value) {
    return QStringLiteral("(function(){%1document.execCommand(%2,false,%3);})();")
        .arg(EnsureSelection(), ScriptLiteral(command),
             value.isEmpty() ? QStringLiteral("null") : ScriptLiteral(value));
}

QString FontSizeStepScript(int delta) {
    return QStringLiteral(
               "(function(){%1"
               "var size=parseInt(document.queryCommandValue('FontSize'),10);"
               "if(isNaN(size))size=3;"
               "size=Math.min(7,Math.max(1,size+(%2)));"
               "document.execCommand('FontSize',false,String(size));})();")
        .arg(EnsureSelection())
        .arg(delta);
}

QString InsertHtmlScript(const QString& html) {
    // A range keeps the snippet exactly as built; the browser's own
    // insertHTML command would rewrite neighbouring spaces as &nbsp;.
    return QStringLiteral(
               "(function(){%1"
               "var range=s.getRangeAt(0);range.deleteContents();"
               "var fragment=range.createContextualFragment(%2);var last=fragment.lastChild;"
               "range.insertNode(fragment);"
               "if(last){range.setStartAfter(last);range.collapse(true);s.removeAllRanges();s.addRange(range);}"
               "})();")
        .arg(EnsureSelection(), ScriptLiteral(html));
}

QString ColorDigits(const QColor& color) { return color.name(QColor::HexRgb).mid(1).toUpper(); }

}  // namespace valdrin::htmledit
