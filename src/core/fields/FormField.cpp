/*
 * Builds the HTML, PHP and JavaScript fragments that the field subclasses join into their rows,
 * checks and cookie statements. Every fragment is keyed on Name, so the page control, the PHP
 * variables $varName and $errName, the POST key and the cookie key all share that one text. A row
 * starts with RowOpening and ends with RowClosing. Error text comes from Meldung, or from the
 * language texts when Meldung is empty.
 */
#include "FormField.h"

#include "FieldText.h"

namespace valdrin {

// The flag is unused here and exists only so the checkbox list can override this signature.
// Declaring the variable up front lets PhpErrorOutput echo an empty string when the check passes.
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

// With Meldung empty and Beschriftung "Name", the result is the txtCalender3 text, a space,
// "Name", a space and the txtCalender4 text.
std::string TFormField::ErrorMessage(const TGenContext& ctx) const {
    if (!Meldung.empty()) return Meldung;
    return ctx.Lang("txtCalender3") + " " + Beschriftung + " " + ctx.Lang("txtCalender4");
}

std::string TFormField::PhpErrorBlock(const TGenContext& ctx) const {
    // Both texts are PHP-escaped because they land inside a double-quoted PHP string, and the
    // style attribute's inner quotes are written as \" so PHP prints plain quotes. Setting
    // $bFormOK to false marks the whole post as invalid.
    return std::string("{") + CRLF + "  $err" + Name + " = \"<span style=\\\"color:#" + PhpStringEscape(ctx.ErrorColor) +
           ";\\\">" + PhpStringEscape(ErrorMessage(ctx)) + "</span>\";" + CRLF + TAB + "$bFormOK = false;" + CRLF +
           "}" + CRLF + CRLF;
}

std::string TFormField::ScriptAlertBlock(const TGenContext& ctx, const std::string& control) const {
    // This block opens no brace itself: the caller writes the if line with its opening brace, and
    // this block closes it after alert, focus and return false stop the submit.
    return "alert(\"" + JsStringEscape(ErrorMessage(ctx)) + "\");" + CRLF + "document.QARLEN." + control +
           ".focus();" + CRLF + "return false;" + CRLF + "}" + CRLF;
}

std::string TFormField::PhpEchoValue() const {
    // Escaping byte-wise (ISO-8859-1) is safe for UTF-8 pages too and never
    // drops a value the way an invalid UTF-8 sequence would.
    return "<?php echo htmlspecialchars((string)$var" + Name + ", ENT_QUOTES, 'ISO-8859-1');?>";
}

std::string TFormField::TextValueVarPHP(const std::string& defaultValue) const {
    // The default applies only before the first post. After that the posted text is echoed back,
    // even when it is empty.
    return "if (isset($_POST[\"" + Name + "\"])) $var" + Name + " = $_POST[\"" + Name + "\"]; else $var" + Name +
           " = \"" + PhpStringEscape(defaultValue) + "\";" + CRLF;
}

std::string TFormField::NotEmptyScript(const TGenContext& ctx) const {
    return "if(document.QARLEN." + Name + ".value == \"\")  {" + CRLF + ScriptAlertBlock(ctx, Name);
}

std::string TFormField::NotEmptyCheckPHP(const TGenContext& ctx) const {
    return "if ($_POST[\"" + Name + "\"] == \"\")" + CRLF + PhpErrorBlock(ctx);
}

std::string TFormField::TextCookieValues() const {
    return "   document.QARLEN." + Name + ".value = GetCookie(\"" + Name + "\");" + CRLF + CRLF;
}

std::string TFormField::TextCookie() const {
    return "   cookie_" + Name + " = '" + Name + "=' + escape(document.QARLEN." + Name + ".value);" + CRLF +
           "   document.cookie = cookie_" + Name + ";" + CRLF + CRLF;
}

}  // namespace valdrin
