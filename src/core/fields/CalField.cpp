/*
 * Produces the calendar field's static and PHP rows, its checks and its project-file element. The
 * row comes from the single-line field's StaticRow or PhpRow, cut before its closing, and
 * GenCalendarScript appends the script that creates the calendar and then closes the row itself.
 * The checks reuse the inherited "not empty" script and PHP check unchanged.
 */
#include "CalField.h"

#include "FieldText.h"
#include "FieldXml.h"

namespace valdrin {

std::string TCalField::WithoutRowEnd(std::string row) {
    // The row must end with RowClosing(); exactly that many characters are removed from its end.
    row.resize(row.size() - RowClosing().size());
    return row;
}

std::string TCalField::GenCode(bool bCSS, const TGenContext&) const {
    return WithoutRowEnd(StaticRow(bCSS, "", "")) + GenCalendarScript();
}

std::string TCalField::GenCodePHP(bool bCSS, const TGenContext&) const {
    return WithoutRowEnd(PhpRow(bCSS, "", "")) + GenCalendarScript();
}

std::string TCalField::GenCalendarScript() const {
    const std::string calendar = Name + "_Cal";
    const std::string callback = Name + "_Callback";
    // For Name "datum" with years 2000 and 2030, this declares datum_Callback, which writes the
    // formatted date into the input "datum" of form QARLEN and toggles the calendar, and builds
    // datum_Cal = new DynCal('datum_Cal', 'datum_Callback',2000,2030).
    return std::string(TAB) + "<script language=\"JavaScript\" type=\"text/javascript\">" + CRLF + "    <!--" + CRLF +
           TAB + "    function " + callback + "(date, month, year) {" + CRLF + TAB +
           "        document.forms['QARLEN']." + Name + ".value = formatDate(date, month, year);" + CRLF + TAB +
           "        " + calendar + ".toggleCal();" + CRLF + TAB + "    }" + CRLF + "     " + calendar +
           " = new DynCal('" + calendar + "', '" + callback + "'," + std::to_string(StartYear) + "," +
           std::to_string(EndYear) + ");" + CRLF + "   //-->" + CRLF + "   </script>" + CRLF + RowClosing();
}

std::string TCalField::GenScript(const TGenContext& ctx) const { return NotEmptyScript(ctx); }

std::string TCalField::GenFormCheckPHP(const TGenContext& ctx) const { return NotEmptyCheckPHP(ctx); }

void TCalField::SetXMLNode(pugi::xml_node itemNode) const {
    // The type is taken from TypeName(), unlike the checkbox's fixed literal, so this element
    // always carries "TCalField".
    TFieldXmlWriter(itemNode)
        .Text("typ", TypeName())
        .Text("name", Name)
        .Text("beschriftung", Beschriftung)
        .Text("beschriftungnach", BeschriftungNach)
        .Text("vorgabewert", Vorgabewert)
        .Text("groesse", Groesse)
        .Bool("pflicht", Pflicht)
        .Text("meldung", Meldung)
        .Bool("vorgabeloeschen", VorgabeLoeschen)
        .Bool("Cookie", Cookie)
        .Int("StartYear", StartYear)
        .Int("EndYear", EndYear);
}

// The "typ" key is written but not read back here; every other written key is read with the plain
// readers, none with the optional ones the checkbox uses.
void TCalField::GetXMLNode(const pugi::xml_node& itemNode) {
    const TFieldXmlReader r(itemNode);
    Name = r.Text("name");
    Beschriftung = r.Text("beschriftung");
    BeschriftungNach = r.Text("beschriftungnach");
    Vorgabewert = r.Text("vorgabewert");
    Groesse = r.Text("groesse");
    Pflicht = r.Bool("pflicht");
    Meldung = r.Text("meldung");
    VorgabeLoeschen = r.Bool("vorgabeloeschen");
    Cookie = r.Bool("Cookie");
    StartYear = r.Int("StartYear");
    EndYear = r.Int("EndYear");
}

}  // namespace valdrin
