/*
 * Checks TRadioField. Each option split from Felder becomes one radio input, followed by a line
 * break unless singleline is set. The PHP page marks the posted option through per-option
 * variables. The tests also cover the client and server checks, the cookies that store the checked
 * index, and the XML element. Vorgabewert is written to XML but never to any generated text.
 */
#include "FieldTestUtil.h"

#include "fields/RadioField.h"

using namespace valdrin;
using namespace valdrin::test;

namespace {

// Felder "Herr#Frau#Divers" gives three buttons with the indexes 0, 1 and 2.
TRadioField Field() {
    TRadioField f;
    f.Name = "anrede";
    f.Beschriftung = "Anrede";
    f.BeschriftungNach = "(bitte)";
    f.Felder = "Herr#Frau#Divers";
    f.Vorgabewert = "Frau";
    f.Pflicht = true;
    return f;
}

}  // namespace

TEST(RadioFieldRows, ButtonsPerOptionWithStyleLineBreaksAndErrorEcho) {
    struct Case {
        bool css, single, required;
        std::string row, phpRow;
    };
    auto button = [](const std::string& option, const std::string& cls) {
        return "<input type=\"radio\" name=\"anrede\" value=\"" + option + "\"" + cls;
    };
    // On the PHP page each button echoes $radanrede_ plus its zero-based index inside the tag.
    // GenFormVarPHP sets that variable to "checked" or leaves it empty.
    auto phpButton = [&](const std::string& option, int i, const std::string& cls) {
        return button(option, cls) + " <?php echo $radanrede_" + std::to_string(i) + ";?>>" + option;
    };
    const std::string cls = " class=\"field\"";
    const std::string err = "<?php echo $erranrede;?>";
    const std::string end = "(bitte)</td></tr>\r\n";
    // Without singleline each button ends with "<br>" plus CR LF; with it, only CR LF. The error
    // echo comes before the trailing text, only on the PHP page and only when required.
    const std::vector<Case> cases = {
        {false, false, true,
         button("Herr", "") + ">Herr<br>\r\n" + button("Frau", "") + ">Frau<br>\r\n" + button("Divers", "") +
             ">Divers<br>\r\n" + end,
         phpButton("Herr", 0, "") + "<br>\r\n" + phpButton("Frau", 1, "") + "<br>\r\n" + phpButton("Divers", 2, "") +
             "<br>\r\n" + err + end},
        {true, true, false,
         button("Herr", cls) + ">Herr\r\n" + button("Frau", cls) + ">Frau\r\n" + button("Divers", cls) + ">Divers\r\n" +
             end,
         phpButton("Herr", 0, cls) + "\r\n" + phpButton("Frau", 1, cls) + "\r\n" + phpButton("Divers", 2, cls) +
             "\r\n" + end},
    };
    const TGenContext ctx{FieldLang()};
    for (const auto& c : cases) {
        auto f = Field();
        f.singleline = c.single;
        f.Pflicht = c.required;
        EXPECT_SAME_TEXT(RowStart("Anrede") + c.row, f.GenCode(c.css, ctx));
        EXPECT_SAME_TEXT(RowStart("Anrede") + c.phpRow, f.GenCodePHP(c.css, ctx));
    }
}

// An empty Felder gives no buttons and an isset block with nothing inside.
TEST(RadioFieldRows, EmptyOptionListAndSpacesKeptInOptions) {
    const TGenContext ctx{FieldLang()};
    auto f = Field();
    f.Felder = "";
    EXPECT_SAME_TEXT(RowStart("Anrede") + "(bitte)</td></tr>\r\n", f.GenCode(false, ctx));
    EXPECT_SAME_TEXT("if (isset($_POST[\"anrede\"]))\r\n{\r\n}\r\n", f.GenFormVarPHP());

    // " Herr " loses its leading blank but keeps the trailing one. "Herr " is then used unchanged
    // in the value, the label and the PHP comparison.
    f.Felder = " Herr #Frau";
    const std::string row = f.GenCode(false, ctx);
    EXPECT_NE(std::string::npos, row.find("value=\"Herr \">Herr <br>")) << row;
    EXPECT_NE(std::string::npos, f.GenFormVarPHP().find("== \"Herr \") $radanrede_0")) << f.GenFormVarPHP();
}

// The quoted part keeps '#' from splitting the option. In the value attribute the quotes become
// &quot;, the visible label keeps them raw, and the PHP comparison escapes them with backslashes.
TEST(RadioFieldRows, QuotesInAnOptionCannotEndTheValueAttribute) {
    auto f = Field();
    f.Felder = "\"5#6\"#x";
    const std::string row = f.GenCode(false, TGenContext{FieldLang()});
    EXPECT_NE(std::string::npos, row.find("value=\"&quot;5#6&quot;\">\"5#6\"<br>")) << row;
    EXPECT_NE(std::string::npos, f.GenFormVarPHP().find("if ($_POST[\"anrede\"] == \"\\\"5#6\\\"\") $radanrede_0"))
        << f.GenFormVarPHP();
}

// Every option's variable is reset to "" before the isset block; then one comparison per option
// sets "checked" on a match.
TEST(RadioFieldPhp, VariableSectionPerOption) {
    EXPECT_SAME_TEXT(
        "$radanrede_0 = \"\";\r\n$radanrede_1 = \"\";\r\n$radanrede_2 = \"\";\r\n"
        "if (isset($_POST[\"anrede\"]))\r\n{\r\n"
        "if ($_POST[\"anrede\"] == \"Herr\") $radanrede_0 = \"checked\";\r\n"
        "if ($_POST[\"anrede\"] == \"Frau\") $radanrede_1 = \"checked\";\r\n"
        "if ($_POST[\"anrede\"] == \"Divers\") $radanrede_2 = \"checked\";\r\n}\r\n",
        Field().GenFormVarPHP());
    auto f = Field();
    // In the PHP string, "1$" becomes "1\$" and "a\b" becomes "a\\b", so neither is read as a
    // variable or an escape.
    f.Felder = "1$#a\\b";
    EXPECT_NE(std::string::npos, f.GenFormVarPHP().find("== \"1\\$\") $radanrede_0"));
    EXPECT_NE(std::string::npos, f.GenFormVarPHP().find("== \"a\\\\b\") $radanrede_1"));
}

// The default alert and the default server message differ, and the alert keeps a trailing blank.
// Both are replaced by Meldung when it is set.
TEST(RadioFieldChecks, ClientAndServerChecksWithOwnOrDefaultMessages) {
    struct Case {
        std::string meldung, alert, serverMessage;
    };
    const std::vector<Case> cases = {
        {"", "Bitte waehlen: Anrede ", "Bitte bestaetigen Anrede!"},
        {"Anrede fehlt", "Anrede fehlt", "Anrede fehlt"},
    };
    const TGenContext ctx{FieldLang(), "ABCDEF"};
    for (const auto& c : cases) {
        auto f = Field();
        f.Meldung = c.meldung;
        EXPECT_SAME_TEXT(
            "var Option = false;\r\nfor (i = 0;  i < document.QARLEN.anrede.length;  i++)\r\n  {\r\n"
            "    if (document.QARLEN.anrede[ i ].checked)\r\n        Option = true;\r\n  }\r\n  if (!Option)\r\n  {\r\n"
            "alert(\"" + c.alert + "\");\r\n    return (false);\r\n  }\r\n",
            f.GenScript(ctx));
        // The server check uses !isset, because a radio group with no button checked posts nothing
        // under its name.
        EXPECT_SAME_TEXT("\tif (!isset($_POST[\"anrede\"]))\r\n\t{\r\n\t\t$erranrede = \"<span style=\\\"color:#ABCDEF;\\\">" +
                             c.serverMessage + "</span>\";\r\n\t\t$bFormOK = false;\r\n\t}\r\n",
                         f.GenFormCheckPHP(ctx));
    }
}

// The store code writes the index of the checked button, not its value. On refill, a non-empty
// cookie checks the button at that index.
TEST(RadioFieldCookies, IndexOfTheCheckedButton) {
    const auto f = Field();
    EXPECT_SAME_TEXT(
        "    for (i = 0;  i < document.QARLEN.anrede.length;  i++)\r\n\t\t{\r\n"
        "\t\t  if (document.QARLEN.anrede[i].checked)\r\n\t\t  {\r\n"
        "\t\t      cookie_anrede = 'anrede=' + i;\r\n\t\t      document.cookie = cookie_anrede;\r\n"
        "\t\t  }\r\n\t\t}\r\n\r\n",
        f.GenSetCookie());
    EXPECT_SAME_TEXT(
        "    ianrede = GetCookie(\"anrede\");\r\n"
        "if (ianrede != \"\")   document.QARLEN.anrede[ianrede].checked = true;\r\n\r\n",
        f.GenSetCookieValues());
}

TEST(RadioFieldXml, ChildrenInOrderRoundTripAndOlderElements) {
    auto f = Field();
    f.singleline = true;
    f.Cookie = true;
    f.Meldung = "M";
    // The CR LF inside Felder must survive the XML round trip unchanged.
    f.Felder = "a\r\nb#c";
    pugi::xml_document doc;
    f.SetXMLNode(doc.append_child("forms"));
    // beschriftungnach is written near the end here, unlike in the other field types.
    const std::vector<std::string> order = {"typ",     "name",       "beschriftung", "vorgabewert",      "felder",
                                            "pflicht", "singleline", "meldung",      "beschriftungnach", "Cookie"};
    EXPECT_EQ(order, ChildNames(doc.first_child()));
    const auto back = ThroughXml<TRadioField>(f);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(std::make_tuple(f.Name, f.Beschriftung, f.Vorgabewert, f.Felder, f.Pflicht, f.singleline, f.Meldung,
                              f.BeschriftungNach, f.Cookie),
              std::make_tuple(back->Name, back->Beschriftung, back->Vorgabewert, back->Felder, back->Pflicht,
                              back->singleline, back->Meldung, back->BeschriftungNach, back->Cookie));
    // The default value is stored but never part of a page.
    f.Vorgabewert = "STORED-ONLY";
    const TGenContext ctx{FieldLang()};
    // Every generator's output is searched for the stored default.
    for (const std::string& text : {f.GenCode(true, ctx), f.GenCodePHP(true, ctx), f.GenFormVarPHP(),
                                    f.GenScript(ctx), f.GenFormCheckPHP(ctx), f.GenSetCookie(), f.GenSetCookieValues()})
        EXPECT_EQ(std::string::npos, text.find("STORED-ONLY")) << text;

    // An element without beschriftungnach, Cookie or singleline loads with an empty text and both
    // flags false.
    const std::vector<std::pair<std::string, std::string>> mandatory = {
        {"name", "r"}, {"beschriftung", "R"}, {"vorgabewert", ""}, {"felder", "a#b"}, {"pflicht", "0"}, {"meldung", ""}};
    ExpectAllMandatory("TRadioField", mandatory);
    const auto old = ReadElement(Element("TRadioField", mandatory));
    const auto* r = dynamic_cast<const TRadioField*>(old.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(std::make_tuple(std::string(), false, false), std::make_tuple(r->BeschriftungNach, r->Cookie, r->singleline));
}
