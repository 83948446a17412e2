/*
 * Renders a radio group with one button per option from SplitOptionList(Felder), plus its client
 * check, server check, cookie statements and stored element. The PHP row and GenFormVarPHP must
 * split Felder the same way. Button i echoes $radName_i, and GenFormVarPHP sets that variable to
 * "checked" when the posted value equals option i, so a rejected post reselects the choice. The
 * cookie stores the chosen button's index, not its text.
 */
#include "RadioField.h"

#include "FieldText.h"
#include "FieldXml.h"
#include "OptionList.h"

namespace valdrin {

namespace {

// An option may hold quotes (the quoting rule of the option list keeps
// them); as entities they cannot end the value attribute, and the browser
// still posts the option's own text.
std::string QuotedAttributeValue(const std::string& text) {
    std::string out;
    // Only double quotes are replaced, because the attribute is delimited by them; for example, a
    // "b" becomes a &quot;b&quot;.
    for (const char c : text) {
        if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string TRadioField::ButtonTag(const std::string& option, bool bCSS) const {
    return "<input type=\"radio\" name=\"" + Name + "\" value=\"" + QuotedAttributeValue(option) + "\"" +
           FieldClass(bCSS);
}

std::string TRadioField::LineEnd() const { return std::string(singleline ? "" : "<br>") + CRLF; }

std::string TRadioField::GenCode(bool bCSS, const TGenContext&) const {
    std::string row = RowOpening();
    // The label after each button is the option text as written.
    for (const auto& option : SplitOptionList(Felder)) row += ButtonTag(option, bCSS) + ">" + option + LineEnd();
    return row + BeschriftungNach + RowClosing();
}

std::string TRadioField::GenCodePHP(bool bCSS, const TGenContext&) const {
    std::string row = RowOpening();
    const auto options = SplitOptionList(Felder);
    for (std::size_t i = 0; i < options.size(); ++i)
        row += ButtonTag(options[i], bCSS) + " <?php echo $rad" + Name + "_" + std::to_string(i) + ";?>>" + options[i] +
               LineEnd();
    // This echo has no leading <br>, unlike PhpErrorOutput, so the message follows the last
    // button's line end.
    if (Pflicht) row += "<?php echo $err" + Name + ";?>";
    return row + BeschriftungNach + RowClosing();
}

std::string TRadioField::GenFormVarPHP() const {
    const auto options = SplitOptionList(Felder);
    std::string vars;
    for (std::size_t i = 0; i < options.size(); ++i)
        vars += "$rad" + Name + "_" + std::to_string(i) + " = \"\";" + CRLF;
    vars += "if (isset($_POST[\"" + Name + "\"]))" + CRLF + "{" + CRLF;
    for (std::size_t i = 0; i < options.size(); ++i)
        vars += "if ($_POST[\"" + Name + "\"] == \"" + PhpStringEscape(options[i]) + "\") $rad" + Name + "_" +
                std::to_string(i) + " = \"checked\";" + CRLF;
    return vars + "}" + CRLF;
}

std::string TRadioField::GenFormCheckPHP(const TGenContext& ctx) const {
    // The default message is the txtCheckbox0 text, the label and "!".
    const std::string message = Meldung.empty() ? ctx.Lang("txtCheckbox0") + " " + Beschriftung + "!" : Meldung;
    // Only presence is checked, because a radio group posts nothing when no button is chosen.
    return std::string(TAB) + "if (!isset($_POST[\"" + Name + "\"]))" + CRLF + TAB + "{" + CRLF + TAB + TAB + "$err" +
           Name + " = \"<span style=\\\"color:#" + PhpStringEscape(ctx.ErrorColor) + ";\\\">" +
           PhpStringEscape(message) + "</span>\";" + CRLF + TAB + TAB + "$bFormOK = false;" + CRLF + TAB + "}" + CRLF;
}

std::string TRadioField::GenScript(const TGenContext& ctx) const {
    // The client default uses txtRadioButtons0 and ends with a space instead of "!".
    const std::string message = Meldung.empty() ? ctx.Lang("txtRadioButtons0") + " " + Beschriftung + " " : Meldung;
    // Unlike ScriptAlertBlock, this does not move the focus; it returns false directly to stop the
    // submit.
    return "var Option = false;" + std::string(CRLF) + "for (i = 0;  i < document.QARLEN." + Name + ".length;  i++)" +
           CRLF + "  {" + CRLF + "    if (document.QARLEN." + Name + "[ i ].checked)" + CRLF + "        Option = true;" +
           CRLF + "  }" + CRLF + "  if (!Option)" + CRLF + "  {" + CRLF + "alert(\"" + JsStringEscape(message) +
           "\");" + CRLF + "    return (false);" + CRLF + "  }" + CRLF;
}

std::string TRadioField::GenSetCookie() const {
    // Stores the index of the checked button; for example, Name=1 for the second option.
    return "    for (i = 0;  i < document.QARLEN." + Name + ".length;  i++)" + CRLF + TAB + TAB + "{" + CRLF + TAB + TAB +
           "  if (document.QARLEN." + Name + "[i].checked)" + CRLF + TAB + TAB + "  {" + CRLF + TAB + TAB +
           "      cookie_" + Name + " = '" + Name + "=' + i;" + CRLF + TAB + TAB + "      document.cookie = cookie_" +
           Name + ";" + CRLF + TAB + TAB + "  }" + CRLF + TAB + TAB + "}" + CRLF + CRLF;
}

std::string TRadioField::GenSetCookieValues() const {
    // An empty cookie leaves all buttons unchecked. Otherwise the stored index selects a button by
    // position, so reordering Felder changes which option is restored.
    return "    i" + Name + " = GetCookie(\"" + Name + "\");" + CRLF + "if (i" + Name + " != \"\")   document.QARLEN." +
           Name + "[i" + Name + "].checked = true;" + CRLF + CRLF;
}

void TRadioField::SetXMLNode(pugi::xml_node itemNode) const {
    // Vorgabewert is stored and read back, but no page output uses it.
    TFieldXmlWriter(itemNode)
        .Text("typ", TypeName())
        .Text("name", Name)
        .Text("beschriftung", Beschriftung)
        .Text("vorgabewert", Vorgabewert)
        .Text("felder", Felder)
        .Bool("pflicht", Pflicht)
        .Bool("singleline", singleline)
        .Text("meldung", Meldung)
        .Text("beschriftungnach", BeschriftungNach)
        .Bool("Cookie", Cookie);
}

void TRadioField::GetXMLNode(const pugi::xml_node& itemNode) {
    const TFieldXmlReader r(itemNode);
    Name = r.Text("name");
    Beschriftung = r.Text("beschriftung");
    Vorgabewert = r.Text("vorgabewert");
    Felder = r.Text("felder");
    Pflicht = r.Bool("pflicht");
    Meldung = r.Text("meldung");
    BeschriftungNach = r.OptText("beschriftungnach");
    Cookie = r.OptBool("Cookie");
    singleline = r.OptBool("singleline");
}

}  // namespace valdrin
