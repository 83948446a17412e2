/*
 * Renders the multi-line text area as a static row and as a PHP row that refills the posted value,
 * and writes its length-limiting script. AreaOpening and Counter serve both rows. GenScriptLength
 * emits the function zaehle_Name that AreaOpening's onkeyup handler calls, so both exist only when
 * maxLaenge is non-empty. The counter input anzeige_Name, which that script updates, exists only
 * when zeichenAnzeige is set. Checks and cookies reuse the base's text-input fragments.
 */
#include "MehrzField.h"

#include "FieldText.h"
#include "FieldXml.h"

namespace valdrin {

std::string TMehrzField::AreaOpening(bool bCSS) const {
    std::string tag = RowOpening() + "<textarea name=\"" + Name + "\" cols=\"" + Breite + "\" rows=\"" + Hoehe +
                      "\"" + FieldClass(bCSS);
    // The area is cleared each time it gains focus, not only the first time.
    if (VorgabeLoeschen) tag += " onfocus=\"this.value = '';\"";
    // The handler name must match the function built by GenScriptLength; both depend on Name and
    // on maxLaenge being non-empty.
    if (!maxLaenge.empty()) tag += " onkeyup=\"javascript:zaehle_" + Name + "()\" ";
    return tag + ">";
}

std::string TMehrzField::Counter(bool bCSS) const {
    if (!zeichenAnzeige) return {};
    // The readonly counter starts by showing maxLaenge; only the script lowers it, after a key is
    // released.
    return "<br><input name=\"anzeige_" + Name + "\" type=\"text\" size=\"8\" readonly value=\"" + maxLaenge + "\"" +
           FieldClass(bCSS) + "> " + zeichenAnzeigeText;
}

std::string TMehrzField::GenCode(bool bCSS, const TGenContext&) const {
    return AreaOpening(bCSS) + Vorgabewert + "</textarea> " + BeschriftungNach + Counter(bCSS) + RowClosing();
}

std::string TMehrzField::GenCodePHP(bool bCSS, const TGenContext&) const {
    // The value variable holds the posted text, or Vorgabewert before any post (see
    // GenFormVarPHP), so a rejected post shows what the user typed.
    std::string row = AreaOpening(bCSS) + PhpEchoValue() + "</textarea> " + BeschriftungNach + Counter(bCSS);
    if (Pflicht) row += PhpErrorOutput();
    return row + RowClosing();
}

std::string TMehrzField::GenFormVarPHP() const { return TextValueVarPHP(Vorgabewert); }

std::string TMehrzField::GenScript(const TGenContext& ctx) const { return NotEmptyScript(ctx); }

std::string TMehrzField::GenFormCheckPHP(const TGenContext& ctx) const { return NotEmptyCheckPHP(ctx); }

std::string TMehrzField::GenSetCookieValues() const { return TextCookieValues(); }

std::string TMehrzField::GenSetCookie() const { return TextCookie(); }

std::string TMehrzField::GenScriptLength() const {
    if (maxLaenge.empty()) return {};
    const std::string area = "window.document.QARLEN." + Name;
    // formfeld is a page-global variable holding the last accepted text, and any key that pushes
    // the length past maxLaenge restores it. For example, with maxLaenge 10, typing an eleventh
    // character puts back the previous 10-character text.
    std::string script = std::string("<script type=\"text/javascript\">") + CRLF + "<!--" + CRLF + "function zaehle_" +
                         Name + "()" + CRLF + "{" + CRLF + TAB + "if (" + area + ".value.length>" + maxLaenge + ")" +
                         CRLF + TAB + "{" + CRLF + TAB + TAB + area + ".value=formfeld;" + CRLF + " " + TAB + TAB +
                         "return;" + CRLF + TAB + "}" + CRLF + " " + TAB + "else" + CRLF + TAB + "{" + CRLF + TAB +
                         TAB + "formfeld = " + area + ".value;" + CRLF;
    // The counter shows maxLaenge minus the current length; for example, with 10 and 7 characters
    // typed it shows 3.
    if (zeichenAnzeige)
        script += std::string(" ") + TAB + TAB + "window.document.QARLEN.anzeige_" + Name + ".value = " + maxLaenge +
                  "-" + area + ".value.length;" + CRLF;
    return script + TAB + "}" + CRLF + "}" + CRLF + "//--></script>" + CRLF;
}

void TMehrzField::SetXMLNode(pugi::xml_node itemNode) const {
    // The children are appended in a fixed order with typ first, as the base requires.
    TFieldXmlWriter(itemNode)
        .Text("typ", TypeName())
        .Text("name", Name)
        .Text("beschriftung", Beschriftung)
        .Text("beschriftungnach", BeschriftungNach)
        .Text("vorgabewert", Vorgabewert)
        .Text("hoehe", Hoehe)
        .Text("breite", Breite)
        .Bool("pflicht", Pflicht)
        .Text("meldung", Meldung)
        .Text("maxLaenge", maxLaenge)
        .Bool("zeichenAnzeige", zeichenAnzeige)
        .Text("zeichenAnzeigeText", zeichenAnzeigeText)
        .Bool("vorgabeloeschen", VorgabeLoeschen)
        .Bool("Cookie", Cookie);
}

void TMehrzField::GetXMLNode(const pugi::xml_node& itemNode) {
    const TFieldXmlReader r(itemNode);
    Name = r.Text("name");
    Beschriftung = r.Text("beschriftung");
    Vorgabewert = r.Text("vorgabewert");
    Hoehe = r.Text("hoehe");
    Breite = r.Text("breite");
    Pflicht = r.Bool("pflicht");
    Meldung = r.Text("meldung");
    // From beschriftungnach onwards the children are read with the Opt variants; the earlier ones
    // use the plain readers, which the header says may throw TFieldReadError.
    BeschriftungNach = r.OptText("beschriftungnach");
    maxLaenge = r.OptText("maxLaenge");
    zeichenAnzeige = r.OptBool("zeichenAnzeige");
    zeichenAnzeigeText = r.OptText("zeichenAnzeigeText");
    VorgabeLoeschen = r.OptBool("vorgabeloeschen");
    Cookie = r.OptBool("Cookie");
}

}  // namespace valdrin
