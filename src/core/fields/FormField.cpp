#include "FormField.h"

#include "FieldText.h"

namespace valdrin {

std::string TFormField::GenErrorVarPHP(bool) const {
    if (!Pflicht) return {};
    return "$err" + Name + " = \"\";";
}

std::string TFormField::RowOpening() const {
    return std::string("<tr><td align=\"right\"  valign=\"top\" class=\"my\" nowrap>") + Beschriftung + "</td>" +
           CRLF + "<td class=\"my\">" + CRLF;
}

std::string TFormField::RowClosing() { return std::string("</td></tr>") + CRLF; }

std::string TFormField::FieldClass(bool bCSS) { return bCSS ? " class=\"field\"" : ""; }

std::string TFormField::PhpErrorOutput() const { return "<br><?php echo $err" + Name + ";?>"; }

std::string TFormField::ErrorMessage(const TGenContext& ctx) const {
    if (!Meldung.empty()) return Meldung;
    return ctx.Lang("txtCalender3") + " " + Beschriftung + " " + ctx.Lang("txtCalender4");
}

std::string TFormField::PhpErrorBlock(const TGenContext& ctx) const {
    return std::string("{") + CRLF + "  $err" + Name + " = \"<span style=\\\"color:#" + PhpStringEscape(ctx.ErrorColor) +
           ";\\\">" + PhpStringEscape(ErrorMessage(ctx)) + "</span>\";" + CRLF + TAB + "$bFormOK = false;" + CRLF +
           "}" + CRLF + CRLF;
}

std::string TFormField::ScriptAlertBlock(const TGenContext& ctx, const std::string& control) const {
    return "alert(\"" + JsStringEscape(ErrorMessage(ctx)) + "\");" + CRLF + "document.QARLEN." + control +
           ".focus();" + CRLF + "return false;" + CRLF + "}" + CRLF;
}

std::string TFormField::PhpEchoValue() const {
    // Escaping byte-wise (ISO-8859-1) is safe for UTF-8 pages too and never
    // drops a value the way an invalid UTF-8 sequence would.
    return "<?php echo htmlspecialchars((string)$var" + Name + ", ENT_QUOTES, 'ISO-8859-1');?>";
}

}  // namespace valdrin
