/*
 * Tests the calendar field's generated HTML, PHP and JavaScript and its XML form. Its row is a
 * single-line text input with empty size and maxlength attributes, followed by the kScript block
 * that creates a DynCal with the field's start and end years. Its checks test only for an empty
 * value, whatever PflichtFeldTyp and MinPflichtLaenge hold. XML writing puts eleven children after
 * typ, and reading rejects an element missing any of them or holding an unparsable flag or year.
 */
#include "FieldTestUtil.h"

#include "fields/CalField.h"

using namespace valdrin;
using namespace valdrin::test;

namespace {

// Groesse holds a date and maxLaenge holds 10. The expected rows still show empty size and
// maxlength, so neither value reaches the output.
TCalField Field() {
    TCalField f;
    f.Name = "termin";
    f.Beschriftung = "Termin";
    f.BeschriftungNach = "(TT.MM.JJJJ)";
    f.Vorgabewert = "01.01.2026";
    f.Groesse = "01.01.2026";
    f.maxLaenge = "10";
    f.Pflicht = true;
    f.StartYear = 2020;
    f.EndYear = 2030;
    return f;
}

// The script expected after every row. Its callback writes the formatted date into the field of
// the QARLEN form, and the calendar takes the years 2020 and 2030 set in Field.
const std::string kScript =
    "\t<script language=\"JavaScript\" type=\"text/javascript\">\r\n    <!--\r\n"
    "\t    function termin_Callback(date, month, year) {\r\n"
    "\t        document.forms['QARLEN'].termin.value = formatDate(date, month, year);\r\n"
    "\t        termin_Cal.toggleCal();\r\n\t    }\r\n"
    "     termin_Cal = new DynCal('termin_Cal', 'termin_Callback',2020,2030);\r\n"
    "   //-->\r\n   </script>\r\n</td></tr>\r\n";

}  // namespace

// Cases combine the CSS class, clear-on-focus and required flags. The static row always shows
// BeschriftungNach. The PHP row echoes the value escaped for ISO-8859-1 and adds a break and the
// error variable only when required.
TEST(CalFieldRows, SingleLineRowWithEmptySizesThenTheCalendarScript) {
    struct Case {
        bool css, clear, required;
        std::string attributes, phpAfter;
    };
    const std::string cls = " class=\"field\"";
    const std::string focus = " onfocus=\"this.value = '';\"";
    const std::vector<Case> cases = {
        {false, false, true, "", "(TT.MM.JJJJ)<br><?php echo $errtermin;?>"},
        {true, false, false, cls, "(TT.MM.JJJJ)"},
        {false, true, false, focus, "(TT.MM.JJJJ)"},
        {true, true, true, cls + focus, "(TT.MM.JJJJ)<br><?php echo $errtermin;?>"},
    };
    const TGenContext ctx{FieldLang()};
    for (const auto& c : cases) {
        auto f = Field();
        f.VorgabeLoeschen = c.clear;
        f.Pflicht = c.required;
        EXPECT_SAME_TEXT(RowStart("Termin") +
                             "<input type=\"text\" name=\"termin\" value=\"01.01.2026\" size=\"\" maxlength=\"\"" +
                             c.attributes + "> (TT.MM.JJJJ)" + kScript,
                         f.GenCode(c.css, ctx));
        EXPECT_SAME_TEXT(RowStart("Termin") +
                             "<input type=\"text\" name=\"termin\" value=\"<?php echo htmlspecialchars((string)$vartermin, "
                             "ENT_QUOTES, 'ISO-8859-1');?>\" size=\"\" maxlength=\"\"" +
                             c.attributes + "> " + c.phpAfter + kScript,
                         f.GenCodePHP(c.css, ctx));
    }
}

// For every PflichtFeldTyp from 0 to 3 with a minimum length of 8, both checks remain the same
// empty test. The server message uses the context's colour.
TEST(CalFieldChecks, OnlyEverCheckedForEmptiness) {
    const TGenContext ctx{FieldLang(), "0000FF"};
    for (const int kind : {0, 1, 2, 3}) {
        auto f = Field();
        f.PflichtFeldTyp = kind;
        f.MinPflichtLaenge = 8;
        EXPECT_SAME_TEXT(
            "if(document.QARLEN.termin.value == \"\")  {\r\nalert(\"Bitte Termin ausfuellen\");\r\n"
            "document.QARLEN.termin.focus();\r\nreturn false;\r\n}\r\n",
            f.GenScript(ctx));
        EXPECT_SAME_TEXT(
            "if ($_POST[\"termin\"] == \"\")\r\n{\r\n  $errtermin = \"<span style=\\\"color:#0000FF;\\\">Bitte Termin "
            "ausfuellen</span>\";\r\n\t$bFormOK = false;\r\n}\r\n\r\n",
            f.GenFormCheckPHP(ctx));
    }
}

// The PHP variable falls back to Vorgabewert when nothing was posted. The cookie code saves the
// escaped value and restores it into the field.
TEST(CalFieldPhp, SingleLineValueVariableAndCookies) {
    const auto f = Field();
    EXPECT_SAME_TEXT(
        "if (isset($_POST[\"termin\"])) $vartermin = $_POST[\"termin\"]; else $vartermin = \"01.01.2026\";\r\n",
        f.GenFormVarPHP());
    EXPECT_SAME_TEXT("   document.QARLEN.termin.value = GetCookie(\"termin\");\r\n\r\n", f.GenSetCookieValues());
    EXPECT_SAME_TEXT(
        "   cookie_termin = 'termin=' + escape(document.QARLEN.termin.value);\r\n   document.cookie = "
        "cookie_termin;\r\n\r\n",
        f.GenSetCookie());
}

// The written order puts Cookie, in that letter case, and then the two years last. A round trip
// must restore every member.
TEST(CalFieldXml, ElevenChildrenAllMandatory) {
    auto f = Field();
    f.VorgabeLoeschen = true;
    f.Cookie = true;
    f.Meldung = "M";
    f.StartYear = 1903;
    f.EndYear = 2050;
    pugi::xml_document doc;
    f.SetXMLNode(doc.append_child("forms"));
    const std::vector<std::string> order = {"typ",     "name",    "beschriftung",    "beschriftungnach",
                                            "vorgabewert", "groesse", "pflicht",    "meldung",
                                            "vorgabeloeschen", "Cookie", "StartYear", "EndYear"};
    EXPECT_EQ(order, ChildNames(doc.first_child()));
    const auto back = ThroughXml<TCalField>(f);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(std::make_tuple(f.Name, f.Beschriftung, f.BeschriftungNach, f.Vorgabewert, f.Groesse, f.Pflicht, f.Meldung,
                              f.VorgabeLoeschen, f.Cookie, f.StartYear, f.EndYear),
              std::make_tuple(back->Name, back->Beschriftung, back->BeschriftungNach, back->Vorgabewert, back->Groesse,
                              back->Pflicht, back->Meldung, back->VorgabeLoeschen, back->Cookie, back->StartYear,
                              back->EndYear));

    // A minimal valid set of the eleven children, each with a plain value, used as the base for
    // the checks below.
    const std::vector<std::pair<std::string, std::string>> all = {
        {"name", "t"},        {"beschriftung", "T"}, {"beschriftungnach", ""}, {"vorgabewert", ""},
        {"groesse", ""},      {"pflicht", "0"},      {"meldung", ""},          {"vorgabeloeschen", "0"},
        {"Cookie", "0"},      {"StartYear", "2000"}, {"EndYear", "2010"}};
    ExpectAllMandatory("TCalField", all);
    // Each entry replaces one child with text that is not a valid flag or year, and reading must
    // throw TFieldReadError. An empty EndYear counts as invalid.
    for (const auto& [name, bad] : std::vector<std::pair<std::string, std::string>>{
             {"Cookie", "ja"}, {"StartYear", "zweitausend"}, {"EndYear", ""}, {"vorgabeloeschen", "x"}}) {
        auto children = all;
        for (auto& child : children)
            if (child.first == name) child.second = bad;
        EXPECT_THROW(ReadElement(Element("TCalField", children)), TFieldReadError) << name << "=" << bad;
    }
}
