/*
 * Builds the one-line text input for the static and PHP pages, plus a client and server check
 * chosen by EffectiveCheckKind. StaticRow, PhpRow, WriteChildren and ReadChildren are protected so
 * that derived fields can reuse the row and the stored children. SetXMLNode writes "typ" before
 * the children. GetXMLNode reads only the children, since "typ" is consumed when the field is
 * created.
 */
#include "EinzField.h"

#include "FieldText.h"
#include "FieldXml.h"

namespace valdrin {

int TEinzField::EffectiveCheckKind() const {
    // Only kinds 0 to 3 pass through: 2 stays 2, while -1 or 5 become 0.
    return PflichtFeldTyp >= 0 && PflichtFeldTyp <= 3 ? PflichtFeldTyp : 0;
}

std::string TEinzField::InputTag(const std::string& valueAttribute, bool bCSS, const std::string& size,
                                 const std::string& maxLength) const {
    std::string tag = RowOpening() + "<input type=\"text\" name=\"" + Name + "\" value=\"" + valueAttribute +
                      "\" size=\"" + size + "\" maxlength=\"" + maxLength + "\"" + FieldClass(bCSS);
    // The attribute list is left open here, and each caller closes it with ">".
    if (VorgabeLoeschen) tag += " onfocus=\"this.value = '';\"";
    return tag;
}

std::string TEinzField::StaticRow(bool bCSS, const std::string& size, const std::string& maxLength) const {
    // The static page shows Vorgabewert as the value. The PHP page echoes the current value
    // instead.
    return InputTag(Vorgabewert, bCSS, size, maxLength) + "> " + BeschriftungNach + RowClosing();
}

std::string TEinzField::PhpRow(bool bCSS, const std::string& size, const std::string& maxLength) const {
    std::string row = InputTag(PhpEchoValue(), bCSS, size, maxLength) + "> " + BeschriftungNach;
    if (Pflicht) row += PhpErrorOutput();
    return row + RowClosing();
}

std::string TEinzField::GenCode(bool bCSS, const TGenContext&) const { return StaticRow(bCSS, Groesse, maxLaenge); }

std::string TEinzField::GenCodePHP(bool bCSS, const TGenContext&) const { return PhpRow(bCSS, Groesse, maxLaenge); }

std::string TEinzField::GenFormVarPHP() const { return TextValueVarPHP(Vorgabewert); }

std::string TEinzField::GenScript(const TGenContext& ctx) const {
    const std::string control = "document.QARLEN." + Name;
    std::string first;
    // Each kind supplies only the opening "if" line, and ScriptAlertBlock completes it. The
    // default kind returns the whole not-empty script instead.
    switch (EffectiveCheckKind()) {
        case 1:
            // The match is case-insensitive (flag i), so upper-case classes also accept lower-case
            // letters.
            first = "if(!" + control + ".value.match(/^[A-Z0-9._%-]+@[A-Z0-9.-]+\\.[A-Z]{2,6}$/i))  {";
            break;
        case 2:
            // The comma is replaced by a point first, so "3,5" counts as a number. The extra empty
            // test is needed because isNaN of an empty text is false.
            first = "if((isNaN(str_replace(\",\",\".\"," + control + ".value))) || (" + control + ".value == \"\"))  {";
            break;
        case 3:
            // For MinPflichtLaenge 5, "abcd" fails and "abcde" passes.
            first = "if(" + control + ".value.length < " + std::to_string(MinPflichtLaenge) + ")  {";
            break;
        default:
            return NotEmptyScript(ctx);
    }
    return first + CRLF + ScriptAlertBlock(ctx, Name);
}

std::string TEinzField::GenFormCheckPHP(const TGenContext& ctx) const {
    const std::string post = "$_POST[\"" + Name + "\"]";
    std::string first;
    switch (EffectiveCheckKind()) {
        case 1:
            // The pattern is delimited by "|". preg_match returns 0 on no match, which compares
            // equal to false.
            first = "if (preg_match(\"|^[a-zA-Z0-9][a-zA-Z0-9._-]*@[a-zA-Z0-9._-]+\\.[a-zA-Z]{2,6}$|\"," + post +
                    ") == false)";
            break;
        case 2:
            // is_numeric rejects an empty text, so no separate empty test is needed here.
            first = "if (!is_numeric(str_replace(\",\",\".\"," + post + ")))";
            break;
        case 3:
            // strlen counts bytes, so a multi-byte character counts more than once.
            first = "if (strlen(" + post + ") < " + std::to_string(MinPflichtLaenge) + ")";
            break;
        default:
            return NotEmptyCheckPHP(ctx);
    }
    return first + CRLF + PhpErrorBlock(ctx);
}

std::string TEinzField::GenSetCookieValues() const { return TextCookieValues(); }

std::string TEinzField::GenSetCookie() const { return TextCookie(); }

void TEinzField::SetXMLNode(pugi::xml_node itemNode) const {
    // "typ" is written first, then the children shared with derived fields.
    TFieldXmlWriter(itemNode).Text("typ", TypeName());
    WriteChildren(itemNode);
}

void TEinzField::WriteChildren(pugi::xml_node itemNode) const {
    TFieldXmlWriter(itemNode)
        .Text("name", Name)
        .Text("beschriftung", Beschriftung)
        .Text("beschriftungnach", BeschriftungNach)
        .Text("vorgabewert", Vorgabewert)
        .Text("groesse", Groesse)
        .Text("maxLaenge", maxLaenge)
        .Bool("pflicht", Pflicht)
        .Text("meldung", Meldung)
        .Bool("vorgabeloeschen", VorgabeLoeschen)
        .Int("pflichttyp", PflichtFeldTyp)
        .Int("mindestLaenge", MinPflichtLaenge)
        .Bool("Cookie", Cookie);
}

void TEinzField::GetXMLNode(const pugi::xml_node& itemNode) { ReadChildren(itemNode); }

// Children up to "meldung" are mandatory. The optional ones default to false, kind 0, length 0 and
// false.
void TEinzField::ReadChildren(const pugi::xml_node& itemNode) {
    const TFieldXmlReader r(itemNode);
    Name = r.Text("name");
    Beschriftung = r.Text("beschriftung");
    Vorgabewert = r.Text("vorgabewert");
    Groesse = r.Text("groesse");
    Pflicht = r.Bool("pflicht");
    maxLaenge = r.Text("maxLaenge");
    Meldung = r.Text("meldung");
    BeschriftungNach = r.OptText("beschriftungnach");
    VorgabeLoeschen = r.OptBool("vorgabeloeschen");
    PflichtFeldTyp = r.OptInt("pflichttyp");
    MinPflichtLaenge = r.OptInt("mindestLaenge");
    Cookie = r.OptBool("Cookie");
}

}  // namespace valdrin
