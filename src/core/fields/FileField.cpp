/*
 * Builds a file upload input for the static and PHP pages. It has no form variable, so the PHP
 * page never refills the input. The PHP check inspects $_FILES rather than $_POST.
 */
#include "FileField.h"

#include "FieldText.h"
#include "FieldXml.h"

namespace valdrin {

std::string TFileField::InputTag(bool bCSS) const {
    // The value attribute is always empty.
    return RowOpening() + "<input type=\"file\" name=\"" + Name + "\" value=\"\" size=\"" + Groesse + "\"" +
           FieldClass(bCSS);
}

std::string TFileField::GenCode(bool bCSS, const TGenContext&) const {
    return InputTag(bCSS) + "> " + BeschriftungNach + RowClosing();
}

std::string TFileField::GenCodePHP(bool bCSS, const TGenContext&) const {
    std::string row = InputTag(bCSS) + "> " + BeschriftungNach;
    if (Pflicht) row += PhpErrorOutput();
    return row + RowClosing();
}

// Empty: there is no posted value to carry back into the page.
std::string TFileField::GenFormVarPHP() const { return {}; }

std::string TFileField::GenScript(const TGenContext& ctx) const { return NotEmptyScript(ctx); }

std::string TFileField::GenFormCheckPHP(const TGenContext& ctx) const {
    const std::string file = "$_FILES['" + Name + "']";
    const std::string span = "\"<span style=\\\"color:#" + PhpStringEscape(ctx.ErrorColor) + ";\\\">";
    // The size message is a fixed German text, not a language text.
    return "if (!isset(" + file + ") or " + file + "['error'] or (" + file + "['name'] == '.htaccess'))" + CRLF +
           "    {" + CRLF + "    " + TAB + "$err" + Name + " = " + span + PhpStringEscape(ErrorMessage(ctx)) +
           "</span>\";" + CRLF + "    " + TAB + "$bFormOK = false;" + CRLF + TAB + "}" + CRLF + CRLF +
           "    if (" + file + "['size'] > $max_attach_size)" + CRLF + "    {" + CRLF + TAB + "    $err" + Name +
           " = " + span + "Maximale Dateigröße überschritten!</span>\";" + CRLF + TAB + "  " + TAB +
           "$bFormOK = false;" + CRLF + TAB + "}" + CRLF;
}

void TFileField::SetXMLNode(pugi::xml_node itemNode) const {
    TFieldXmlWriter(itemNode)
        .Text("typ", TypeName())
        .Text("name", Name)
        .Text("beschriftung", Beschriftung)
        .Text("beschriftungnach", BeschriftungNach)
        .Text("groesse", Groesse)
        .Bool("pflicht", Pflicht)
        .Text("meldung", Meldung);
}

// Only "beschriftungnach" is optional. A file field stores no default value and no cookie flag.
void TFileField::GetXMLNode(const pugi::xml_node& itemNode) {
    const TFieldXmlReader r(itemNode);
    Name = r.Text("name");
    Beschriftung = r.Text("beschriftung");
    Groesse = r.Text("groesse");
    Pflicht = r.Bool("pflicht");
    Meldung = r.Text("meldung");
    BeschriftungNach = r.OptText("beschriftungnach");
}

}  // namespace valdrin
