/*
 * Turns the "#"-separated Felder text into a select element for the static and PHP pages. It
 * generates client and server checks whose conditions depend on IsDropDown. On the PHP page, the
 * variables $lst<Name>_<i> from GenFormVarPHP must be set before GenCodePHP's echoes run, so the
 * posted option comes back selected. Cookies store the selected index, not the option text.
 */
#include "DropDownField.h"

#include "FieldText.h"
#include "FieldXml.h"
#include "OptionList.h"

namespace valdrin {

std::string TDropDownField::SelectTag(bool bCSS) const {
    // Groesse is inserted unchanged as the size attribute.
    return RowOpening() + "<select name=\"" + Name + "\" size=\"" + Groesse + "\"" + FieldClass(bCSS) + ">";
}

std::string TDropDownField::GenCode(bool bCSS, const TGenContext&) const {
    std::string row = SelectTag(bCSS);
    // The options carry no value attribute, so the browser posts each option's text.
    for (const auto& option : SplitOptionList(Felder)) row += "<option>" + option + "</option>" + CRLF;
    return row + "</select> " + BeschriftungNach + RowClosing();
}

std::string TDropDownField::GenCodePHP(bool bCSS, const TGenContext&) const {
    std::string row = SelectTag(bCSS);
    const auto options = SplitOptionList(Felder);
    for (std::size_t i = 0; i < options.size(); ++i)
        row += "<option <?php echo $lst" + Name + "_" + std::to_string(i) + ";?>>" + options[i] + "</option>" + CRLF;
    row += "</select> " + BeschriftungNach;
    if (Pflicht) row += PhpErrorOutput();
    return row + RowClosing();
}

std::string TDropDownField::GenFormVarPHP() const {
    const auto options = SplitOptionList(Felder);
    std::string vars;
    // Every variable starts empty, so unselected options echo nothing.
    for (std::size_t i = 0; i < options.size(); ++i)
        vars += "$lst" + Name + "_" + std::to_string(i) + " = \"\";" + CRLF;
    vars += "if (isset($_POST[\"" + Name + "\"]))" + CRLF + "{" + CRLF;
    // The posted value is compared with each escaped option text, and the matching option's
    // variable becomes "selected". Duplicate option texts are all selected.
    for (std::size_t i = 0; i < options.size(); ++i)
        vars += std::string(TAB) + "if ($_POST[\"" + Name + "\"] == \"" + PhpStringEscape(options[i]) + "\") $lst" +
                Name + "_" + std::to_string(i) + " = \"selected\";" + CRLF;
    return vars + "}" + CRLF;
}

std::string TDropDownField::GenFormCheckPHP(const TGenContext& ctx) const {
    std::string condition;
    // A drop-down posts its prompt entry when nothing was chosen. For Felder "Choose#Red#Blue" the
    // condition compares with "Choose", and without any "#" it compares with an empty text.
    if (IsDropDown()) {
        // The prompt is the raw text before the first "#", blanks included.
        const auto hash = Felder.find('#');
        const std::string prompt = hash == std::string::npos ? "" : Felder.substr(0, hash);
        condition = "if ($_POST[\"" + Name + "\"] == \"" + PhpStringEscape(prompt) + "\")";
    } else {
        // A list box posts nothing when no entry is selected.
        condition = "if (!isset($_POST[\"" + Name + "\"]))";
    }
    // Both the default text and Meldung get a "!" appended below.
    const std::string message = Meldung.empty() ? ctx.Lang("txtDropDown0") + " " + Beschriftung : Meldung;
    return condition + CRLF + TAB + "{" + CRLF + TAB + TAB + "$err" + Name + " = \"<span style=\\\"color:#" +
           PhpStringEscape(ctx.ErrorColor) + ";\\\">" + PhpStringEscape(message) + "!</span>\";" + CRLF + TAB + TAB +
           "$bFormOK = false;" + CRLF + TAB + "}" + CRLF;
}

std::string TDropDownField::GenScript(const TGenContext&) const {
    // The default alert is a fixed German text, not a language text.
    const std::string message = Meldung.empty() ? "Bitte wählen Sie etwas im Feld " + Beschriftung + " aus!" : Meldung;
    // A drop-down needs an index of at least 1, since index 0 is the prompt. A list box needs at
    // least 0, because selectedIndex is -1 when nothing is selected.
    return "if (document.QARLEN." + Name + ".selectedIndex < " + (IsDropDown() ? "1" : "0") + ")" + CRLF + "{" +
           CRLF + "alert(\"" + JsStringEscape(message) + "\");" + CRLF + "document.QARLEN." + Name + ".focus();" +
           CRLF + "return (false);" + CRLF + "}" + CRLF;
}

std::string TDropDownField::GenSetCookie() const {
    // The cookie text has the form Name=index, for example "land=2".
    return "   cookie_" + Name + " = '" + Name + "=' + document.QARLEN." + Name + ".selectedIndex;" + CRLF +
           "   document.cookie = cookie_" + Name + ";" + CRLF + CRLF;
}

std::string TDropDownField::GenSetCookieValues() const {
    // The index is read back from the cookie named after the field.
    return "   document.QARLEN." + Name + ".selectedIndex = GetCookie(\"" + Name + "\");" + CRLF + CRLF;
}

void TDropDownField::SetXMLNode(pugi::xml_node itemNode) const {
    TFieldXmlWriter(itemNode)
        .Text("typ", TypeName())
        .Text("name", Name)
        .Text("beschriftung", Beschriftung)
        .Text("beschriftungnach", BeschriftungNach)
        .Text("vorgabewert", Vorgabewert)
        .Text("felder", Felder)
        .Text("groesse", Groesse)
        .Bool("pflicht", Pflicht)
        .Text("meldung", Meldung)
        .Bool("Cookie", Cookie);
}

// Children up to "meldung" are mandatory and throw when missing. "beschriftungnach" and "Cookie"
// default to empty and false.
void TDropDownField::GetXMLNode(const pugi::xml_node& itemNode) {
    const TFieldXmlReader r(itemNode);
    Name = r.Text("name");
    Beschriftung = r.Text("beschriftung");
    Vorgabewert = r.Text("vorgabewert");
    Felder = r.Text("felder");
    Groesse = r.Text("groesse");
    Pflicht = r.Bool("pflicht");
    Meldung = r.Text("meldung");
    BeschriftungNach = r.OptText("beschriftungnach");
    Cookie = r.OptBool("Cookie");
}

}  // namespace valdrin
