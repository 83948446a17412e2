/*
 * Tests the check-box field and its list-item variant TCheckBoxFieldSimple: static and PHP rows,
 * client and server required checks, cookie code and the XML form. The PHP row places the checked
 * variable inside the input tag. The error variable follows the trailing label only when the field
 * is required. The item variant writes itself with typ TCheckBoxField. An element without
 * beschriftungnach and Cookie still reads, giving empty text and false.
 */
#include "FieldTestUtil.h"

#include "fields/CheckBoxField.h"

using namespace valdrin;
using namespace valdrin::test;

namespace {

TCheckBoxField Field() {
    TCheckBoxField f;
    f.Name = "agb";
    f.Beschriftung = "AGB";
    f.BeschriftungNach = "gelesen";
    f.Vorgabewert = "ja";
    f.Pflicht = true;
    return f;
}

}  // namespace

// An empty BeschriftungNach still leaves the space after the tag. A required PHP row then has two
// spaces before the error echo.
TEST(CheckBoxFieldRows, StaticAndPhpRows) {
    struct Case {
        bool css, required;
        std::string after, row, phpRow;
    };
    const std::string input = "<input type=\"Checkbox\" name=\"agb\" value=\"ja\"";
    const std::string cls = " class=\"field\"";
    const std::string checked = " <?php echo $varagb;?>";
    const std::string end = "</td></tr>\r\n";
    const std::vector<Case> cases = {
        {false, true, "gelesen", input + "> gelesen" + end, input + checked + "> gelesen <?php echo $erragb;?>" + end},
        {true, false, "gelesen", input + cls + "> gelesen" + end, input + cls + checked + "> gelesen" + end},
        {true, true, "", input + cls + "> " + end, input + cls + checked + ">  <?php echo $erragb;?>" + end},
        {false, false, "", input + "> " + end, input + checked + "> " + end},
    };
    const TGenContext ctx{FieldLang()};
    for (const auto& c : cases) {
        auto f = Field();
        f.Pflicht = c.required;
        f.BeschriftungNach = c.after;
        EXPECT_SAME_TEXT(RowStart("AGB") + c.row, f.GenCode(c.css, ctx)) << c.css << c.required << c.after;
        EXPECT_SAME_TEXT(RowStart("AGB") + c.phpRow, f.GenCodePHP(c.css, ctx)) << c.css << c.required << c.after;
    }
}

// An empty Vorgabewert is still written as an empty value attribute and is not dropped.
TEST(CheckBoxFieldRows, EmptyValueStaysAnEmptyAttribute) {
    auto f = Field();
    f.Vorgabewert.clear();
    EXPECT_NE(std::string::npos, f.GenCode(false, TGenContext{FieldLang()}).find("name=\"agb\" value=\"\">"));
}

// Without Meldung, both messages are built from the label, and an empty label leaves a double
// space. With Meldung set, it is used in both checks with its quotes escaped, and its dollar sign
// is escaped only in the PHP string.
TEST(CheckBoxFieldChecks, ClientAndServerChecksWithOwnOrDefaultMessages) {
    struct Case {
        std::string meldung, label, alert, serverMessage;
    };
    const std::vector<Case> cases = {
        {"", "AGB", "Bitte AGB ankreuzen", "Bitte bestaetigen AGB!"},
        {"", "", "Bitte  ankreuzen", "Bitte bestaetigen !"},
        {"Zustimmung fehlt", "AGB", "Zustimmung fehlt", "Zustimmung fehlt"},
        {"Sag \"ja\" $jetzt", "AGB", "Sag \\\"ja\\\" $jetzt", "Sag \\\"ja\\\" \\$jetzt"},
    };
    const TGenContext ctx{FieldLang(), "C0C0C0"};
    for (const auto& c : cases) {
        auto f = Field();
        f.Meldung = c.meldung;
        f.Beschriftung = c.label;
        EXPECT_SAME_TEXT("if(document.QARLEN.agb.checked == false)\r\n    {\r\nalert(\"" + c.alert +
                             "\");\r\n     document.QARLEN.agb.focus();\r\n     return false;\r\n    }\r\n",
                         f.GenScript(ctx));
        EXPECT_SAME_TEXT("if (!isset($_POST[\"agb\"]))\r\n{\r\n\t$erragb = \"<span style=\\\"color:#C0C0C0;\\\">" +
                             c.serverMessage + "</span>\";\r\n\t$bFormOK = false;\r\n}\r\n",
                         f.GenFormCheckPHP(ctx));
    }
}

TEST(CheckBoxFieldPhp, CheckedVariableAndCookies) {
    const auto f = Field();
    // The PHP variable holds checked or nothing. The cookie stores the text true or false, and
    // only true sets the box back to checked.
    EXPECT_SAME_TEXT("if (isset($_POST[\"agb\"])) $varagb = \"checked\"; else $varagb = \"\";\r\n", f.GenFormVarPHP());
    EXPECT_SAME_TEXT(
        "   if (document.QARLEN.agb.checked) cookie_agb = 'agb=true';\r\n   else cookie_agb = 'agb=false';\r\n"
        "   document.cookie = cookie_agb;\r\n\r\n",
        f.GenSetCookie());
    EXPECT_SAME_TEXT("   if (GetCookie(\"agb\") == 'true') document.QARLEN.agb.checked = true;\r\n\r\n",
                     f.GenSetCookieValues());
}

// An item line is the box, its label and a break, and BeschriftungNach never appears. The error
// echo follows the label only in the PHP line of a required item.
TEST(CheckBoxFieldSimpleRows, ItemLinesShowTheLabelRightOfTheBox) {
    struct Case {
        bool css, required;
        std::string line, phpLine;
    };
    const std::string input = "<input type=\"Checkbox\" name=\"c1\" value=\"Rot\"";
    const std::string cls = " class=\"field\"";
    const std::vector<Case> cases = {
        {false, false, input + "> Rot<br>\r\n", input + " <?php echo $varc1;?>> Rot<br>\r\n"},
        {true, true, input + cls + "> Rot<br>\r\n", input + cls + " <?php echo $varc1;?>> Rot <?php echo $errc1;?><br>\r\n"},
    };
    const TGenContext ctx{FieldLang()};
    for (const auto& c : cases) {
        TCheckBoxFieldSimple item;
        item.Name = "c1";
        item.Beschriftung = "Rot";
        item.BeschriftungNach = "never shown";
        item.Vorgabewert = "Rot";
        item.Pflicht = c.required;
        EXPECT_SAME_TEXT(c.line, item.GenCode(c.css, ctx));
        EXPECT_SAME_TEXT(c.phpLine, item.GenCodePHP(c.css, ctx));
    }
}

// Written children follow this order, and a round trip must restore every member.
TEST(CheckBoxFieldXml, ChildrenInOrderRoundTripAndOlderElements) {
    auto f = Field();
    f.Meldung = "M";
    f.Cookie = true;
    pugi::xml_document doc;
    f.SetXMLNode(doc.append_child("forms"));
    const std::vector<std::string> order = {"typ", "name", "beschriftung", "beschriftungnach",
                                            "vorgabewert", "pflicht", "meldung", "Cookie"};
    EXPECT_EQ(order, ChildNames(doc.first_child()));
    const auto back = ThroughXml<TCheckBoxField>(f);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(std::make_tuple(f.Name, f.Beschriftung, f.BeschriftungNach, f.Vorgabewert, f.Pflicht, f.Meldung, f.Cookie),
              std::make_tuple(back->Name, back->Beschriftung, back->BeschriftungNach, back->Vorgabewert, back->Pflicht,
                              back->Meldung, back->Cookie));

    TCheckBoxFieldSimple item;
    item.Name = "c1";
    pugi::xml_document itemDoc;
    item.SetXMLNode(itemDoc.append_child("forms"));
    // The item writes the check-box field's typ, so it reads back as a TCheckBoxField.
    EXPECT_STREQ("TCheckBoxField", itemDoc.first_child().child("typ").text().get());

    // Only these five children are mandatory, and pflicht written as FALSE in capitals must still
    // parse.
    const std::vector<std::pair<std::string, std::string>> mandatory = {
        {"name", "x"}, {"beschriftung", "X"}, {"vorgabewert", "on"}, {"pflicht", "FALSE"}, {"meldung", ""}};
    ExpectAllMandatory("TCheckBoxField", mandatory);
    // An element with only the mandatory children reads with an empty BeschriftungNach and Cookie
    // off.
    const auto old = ReadElement(Element("TCheckBoxField", mandatory));
    EXPECT_EQ("", old->BeschriftungNach);
    EXPECT_FALSE(old->Cookie);
}
