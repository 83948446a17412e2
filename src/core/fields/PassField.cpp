/*
 * Renders the masked input as a static row and as a PHP row, and supplies its checks and its
 * stored element. InputTag returns the tag without its closing bracket so each caller can finish
 * it. The PHP row passes an echo of the value variable as the value, so a rejected post refills
 * the field. Neither cookie statement is overridden, so the base's empty versions apply.
 */
#include "PassField.h"

#include "FieldXml.h"

namespace valdrin {

std::string TPassField::InputTag(const std::string& valueAttribute, bool bCSS) const {
    std::string tag = RowOpening() + "<input type=\"password\" name=\"" + Name + "\" value=\"" + valueAttribute +
                      "\" size=\"" + Groesse + "\" maxlength=\"" + maxLaenge + "\"" + FieldClass(bCSS);
    if (VorgabeLoeschen) tag += " onfocus=\"this.value = '';\"";
    return tag;
}

std::string TPassField::GenCode(bool bCSS, const TGenContext&) const {
    // The static page puts Vorgabewert into the value attribute exactly as written.
    return InputTag(Vorgabewert, bCSS) + "> " + BeschriftungNach + RowClosing();
}

std::string TPassField::GenCodePHP(bool bCSS, const TGenContext&) const {
    std::string row = InputTag(PhpEchoValue(), bCSS) + "> " + BeschriftungNach;
    // Only a required field gets the error echo after its trailing label.
    if (Pflicht) row += PhpErrorOutput();
    return row + RowClosing();
}

std::string TPassField::GenScript(const TGenContext& ctx) const { return NotEmptyScript(ctx); }

std::string TPassField::GenFormVarPHP() const { return TextValueVarPHP(Vorgabewert); }

std::string TPassField::GenFormCheckPHP(const TGenContext& ctx) const { return NotEmptyCheckPHP(ctx); }

void TPassField::SetXMLNode(pugi::xml_node itemNode) const {
    TFieldXmlWriter(itemNode)
        .Text("typ", TypeName())
        .Text("name", Name)
        .Text("beschriftung", Beschriftung)
        .Text("beschriftungnach", BeschriftungNach)
        .Text("vorgabewert", Vorgabewert)
        .Text("groesse", Groesse)
        .Text("maxLaenge", maxLaenge)
        .Bool("pflicht", Pflicht)
        .Text("meldung", Meldung)
        .Bool("vorgabeloeschen", VorgabeLoeschen)
        .Bool("Cookie", Cookie);
}

void TPassField::GetXMLNode(const pugi::xml_node& itemNode) {
    const TFieldXmlReader r(itemNode);
    Name = r.Text("name");
    Beschriftung = r.Text("beschriftung");
    Vorgabewert = r.Text("vorgabewert");
    Groesse = r.Text("groesse");
    Pflicht = r.Bool("pflicht");
    // Unlike in the text area, maxLaenge and groesse are read with the plain reader here, so they
    // are required children of the element.
    maxLaenge = r.Text("maxLaenge");
    Meldung = r.Text("meldung");
    BeschriftungNach = r.OptText("beschriftungnach");
    VorgabeLoeschen = r.OptBool("vorgabeloeschen");
    Cookie = r.OptBool("Cookie");
}

}  // namespace valdrin
