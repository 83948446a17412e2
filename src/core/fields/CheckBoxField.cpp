/*
 * Generates a checkbox's row for the static and PHP pages, its "must be checked" tests in
 * JavaScript and PHP, its cookie code and its project-file element. On the PHP page three parts
 * work together: GenFormVarPHP sets $var<Name> to "checked" when the box was posted,
 * GenFormCheckPHP sets $err<Name> and clears $bFormOK when it was not, and GenCodePHP echoes both
 * into the tag and row. TCheckBoxFieldSimple reuses the same tag and PHP parts but emits a bare
 * line ending in "<br>".
 */
#include "CheckBoxField.h"

#include "FieldText.h"
#include "FieldXml.h"

namespace valdrin {

std::string TCheckBoxField::InputTag(bool bCSS) const {
    // The tag is left open, so callers can insert PhpChecked before the closing ">".
    return "<input type=\"Checkbox\" name=\"" + Name + "\" value=\"" + Vorgabewert + "\"" + FieldClass(bCSS);
}

// The leading space keeps "checked" a separate attribute; when the variable is empty only the
// space is left.
std::string TCheckBoxField::PhpChecked() const { return " <?php echo $var" + Name + ";?>"; }

std::string TCheckBoxField::GenCode(bool bCSS, const TGenContext&) const {
    return RowOpening() + InputTag(bCSS) + "> " + BeschriftungNach + RowClosing();
}

std::string TCheckBoxField::GenCodePHP(bool bCSS, const TGenContext&) const {
    std::string row = RowOpening() + InputTag(bCSS) + PhpChecked() + "> " + BeschriftungNach;
    // The error echo is emitted only for a required box, the only case in which the form check
    // assigns $err<Name>.
    if (Pflicht) row += " <?php echo $err" + Name + ";?>";
    return row + RowClosing();
}

std::string TCheckBoxField::GenFormVarPHP() const {
    return "if (isset($_POST[\"" + Name + "\"])) $var" + Name + " = \"checked\"; else $var" + Name + " = \"\";" + CRLF;
}

std::string TCheckBoxField::GenFormCheckPHP(const TGenContext& ctx) const {
    // Without a custom message, the language text "txtCheckbox0", the label and "!" are used.
    const std::string message =
        Meldung.empty() ? ctx.Lang("txtCheckbox0") + " " + Beschriftung + "!" : Meldung;
    // Both the colour and the message go inside a double-quoted PHP string, so they are escaped,
    // and the style quotes come out as \" in the PHP source.
    return "if (!isset($_POST[\"" + Name + "\"]))" + CRLF + "{" + CRLF + TAB + "$err" + Name +
           " = \"<span style=\\\"color:#" + PhpStringEscape(ctx.ErrorColor) + ";\\\">" + PhpStringEscape(message) +
           "</span>\";" + CRLF + TAB + "$bFormOK = false;" + CRLF + "}" + CRLF;
}

std::string TCheckBoxField::GenScript(const TGenContext& ctx) const {
    const std::string message =
        Meldung.empty() ? ctx.Lang("txtCheckbox1") + " " + Beschriftung + " " + ctx.Lang("txtCheckbox2") : Meldung;
    return "if(document.QARLEN." + Name + ".checked == false)" + CRLF + "    {" + CRLF + "alert(\"" +
           JsStringEscape(message) + "\");" + CRLF + "     document.QARLEN." + Name + ".focus();" + CRLF +
           "     return false;" + CRLF + "    }" + CRLF;
}

std::string TCheckBoxField::GenSetCookie() const {
    // The cookie stores Name=true or Name=false, and GenSetCookieValues below reads it back.
    return "   if (document.QARLEN." + Name + ".checked) cookie_" + Name + " = '" + Name + "=true';" + CRLF +
           "   else cookie_" + Name + " = '" + Name + "=false';" + CRLF + "   document.cookie = cookie_" + Name + ";" +
           CRLF + CRLF;
}

std::string TCheckBoxField::GenSetCookieValues() const {
    // Only 'true' sets the box; any other value or no cookie leaves it as the page produced it.
    return "   if (GetCookie(\"" + Name + "\") == 'true') document.QARLEN." + Name + ".checked = true;" + CRLF + CRLF;
}

void TCheckBoxField::SetXMLNode(pugi::xml_node itemNode) const {
    // A fixed type name, so list items of the subclass are stored as "TCheckBoxField" too.
    TFieldXmlWriter(itemNode)
        .Text("typ", "TCheckBoxField")
        .Text("name", Name)
        .Text("beschriftung", Beschriftung)
        .Text("beschriftungnach", BeschriftungNach)
        .Text("vorgabewert", Vorgabewert)
        .Bool("pflicht", Pflicht)
        .Text("meldung", Meldung)
        .Bool("Cookie", Cookie);
}

void TCheckBoxField::GetXMLNode(const pugi::xml_node& itemNode) {
    const TFieldXmlReader r(itemNode);
    Name = r.Text("name");
    Beschriftung = r.Text("beschriftung");
    Vorgabewert = r.Text("vorgabewert");
    Pflicht = r.Bool("pflicht");
    Meldung = r.Text("meldung");
    // Only these two keys go through the optional readers; the keys above use the plain ones.
    BeschriftungNach = r.OptText("beschriftungnach");
    Cookie = r.OptBool("Cookie");
}

std::string TCheckBoxFieldSimple::GenCode(bool bCSS, const TGenContext&) const {
    return InputTag(bCSS) + "> " + Beschriftung + "<br>" + CRLF;
}

std::string TCheckBoxFieldSimple::GenCodePHP(bool bCSS, const TGenContext&) const {
    std::string line = InputTag(bCSS) + PhpChecked() + "> " + Beschriftung;
    // The error echo comes before the "<br>", so the message stays on the same line as its item.
    if (Pflicht) line += " <?php echo $err" + Name + ";?>";
    return line + "<br>" + CRLF;
}

}  // namespace valdrin
