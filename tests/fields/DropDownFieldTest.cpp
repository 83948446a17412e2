/*
 * Tests TDropDownField, which splits its '#'-separated Felder text into select options. On the PHP
 * page each option echoes a variable $lst<name>_<index>, and GenFormVarPHP declares and sets those
 * variables, so both must number options from 0 in the same order. The required checks depend on
 * Groesse: "1" or "0" treats the first option as a placeholder, and any other text is checked as a
 * list box where nothing may be selected. Vorgabewert is stored in XML but printed by none of the
 * generators.
 */
#include "FieldTestUtil.h"

#include "fields/DropDownField.h"

using namespace valdrin;
using namespace valdrin::test;

namespace {

// Three options with the placeholder first, size "1" and required; the size parameter lets the
// check tests vary Groesse.
TDropDownField Field(const std::string& size = "1") {
    TDropDownField f;
    f.Name = "land";
    f.Beschriftung = "Land";
    f.BeschriftungNach = "(Pflicht)";
    f.Felder = "Bitte waehlen#Deutschland#Schweiz";
    f.Groesse = size;
    f.Pflicht = true;
    return f;
}

}  // namespace

TEST(DropDownFieldRows, SelectWithEntriesOnBothPages) {
    struct Case {
        bool css, required;
        std::string openTag, phpTail;
    };
    // css adds class="field" to the select tag; a required field adds a <br> and the error echo
    // after BeschriftungNach on the PHP page only.
    const std::vector<Case> cases = {
        {false, true, "<select name=\"land\" size=\"1\">", "<br><?php echo $errland;?>"},
        {true, false, "<select name=\"land\" size=\"1\" class=\"field\">", ""},
    };
    const TGenContext ctx{FieldLang()};
    for (const auto& c : cases) {
        auto f = Field();
        f.Pflicht = c.required;
        EXPECT_SAME_TEXT(RowStart("Land") + c.openTag +
                             "<option>Bitte waehlen</option>\r\n<option>Deutschland</option>\r\n"
                             "<option>Schweiz</option>\r\n</select> (Pflicht)</td></tr>\r\n",
                         f.GenCode(c.css, ctx));
        // Each option's attribute slot echoes $lstland_N, where N is its 0-based position in
        // Felder.
        EXPECT_SAME_TEXT(RowStart("Land") + c.openTag +
                             "<option <?php echo $lstland_0;?>>Bitte waehlen</option>\r\n"
                             "<option <?php echo $lstland_1;?>>Deutschland</option>\r\n"
                             "<option <?php echo $lstland_2;?>>Schweiz</option>\r\n</select> (Pflicht)" +
                             c.phpTail + "</td></tr>\r\n",
                         f.GenCodePHP(c.css, ctx));
    }
    // Empty Felder gives a select with no options and no line break inside it.
    auto empty = Field();
    empty.Felder.clear();
    EXPECT_SAME_TEXT(RowStart("Land") + "<select name=\"land\" size=\"1\"></select> (Pflicht)</td></tr>\r\n",
                     empty.GenCode(false, ctx));
}

// All option variables are cleared first, then the posted value is compared with each option's
// text, and every equal text sets its variable to "selected".
TEST(DropDownFieldPhp, VariableSectionPerOption) {
    EXPECT_SAME_TEXT(
        "$lstland_0 = \"\";\r\n$lstland_1 = \"\";\r\n$lstland_2 = \"\";\r\nif (isset($_POST[\"land\"]))\r\n{\r\n"
        "\tif ($_POST[\"land\"] == \"Bitte waehlen\") $lstland_0 = \"selected\";\r\n"
        "\tif ($_POST[\"land\"] == \"Deutschland\") $lstland_1 = \"selected\";\r\n"
        "\tif ($_POST[\"land\"] == \"Schweiz\") $lstland_2 = \"selected\";\r\n}\r\n",
        Field().GenFormVarPHP());
}

TEST(DropDownFieldChecks, DropDownOrListBoxBySize) {
    struct Case {
        std::string size, felder;
        std::string threshold;
        std::string serverCondition;
    };
    const std::string listBox = "if (!isset($_POST[\"land\"]))";
    // With size "1" or "0", the client fails below index 1 and the server fails when the posted
    // text equals the raw text before the first "#". With any other size, including "01" and "",
    // the client fails below index 0 and the server fails when nothing was posted. In "\"$x#y" the
    // placeholder text is "$x, escaped for PHP as \"\$x.
    const std::vector<Case> cases = {
        {"1", "Bitte waehlen#Deutschland", "1", "if ($_POST[\"land\"] == \"Bitte waehlen\")"},
        {"0", "Bitte waehlen#Deutschland", "1", "if ($_POST[\"land\"] == \"Bitte waehlen\")"},
        // the raw text before the first "#": leading blanks stay
        {"1", "  -- #a", "1", "if ($_POST[\"land\"] == \"  -- \")"},
        // no "#" at all: compared with the empty text
        {"1", "Einzig", "1", "if ($_POST[\"land\"] == \"\")"},
        {"1", "\"$x#y", "1", "if ($_POST[\"land\"] == \"\\\"\\$x\")"},
        {"5", "a#b", "0", listBox},
        {"2", "a#b", "0", listBox},
        {"01", "a#b", "0", listBox},
        {"", "a#b", "0", listBox},
    };
    const TGenContext ctx{FieldLang(), "112233"};
    for (const auto& c : cases) {
        auto f = Field(c.size);
        f.Felder = c.felder;
        // The client alert text does not depend on the case and differs from the server message,
        // which reads "Bitte auswaehlen: Land!".
        EXPECT_SAME_TEXT("if (document.QARLEN.land.selectedIndex < " + c.threshold +
                             ")\r\n{\r\nalert(\"Bitte wählen Sie etwas im Feld Land aus!\");\r\n"
                             "document.QARLEN.land.focus();\r\nreturn (false);\r\n}\r\n",
                         f.GenScript(ctx))
            << "size \"" << c.size << "\"";
        EXPECT_SAME_TEXT(c.serverCondition +
                             "\r\n\t{\r\n\t\t$errland = \"<span style=\\\"color:#112233;\\\">Bitte auswaehlen: "
                             "Land!</span>\";\r\n\t\t$bFormOK = false;\r\n\t}\r\n",
                         f.GenFormCheckPHP(ctx))
            << "size \"" << c.size << "\" options " << c.felder;
    }
}

// A custom Meldung replaces both messages; the server text gets a "!" appended after it and the
// alert does not.
TEST(DropDownFieldChecks, OwnMessageKeepsTheExclamationMarkOnTheServer) {
    auto f = Field();
    f.Meldung = "Land \"fehlt\"";
    const TGenContext ctx{FieldLang()};
    EXPECT_NE(std::string::npos, f.GenScript(ctx).find("alert(\"Land \\\"fehlt\\\"\");"));
    EXPECT_NE(std::string::npos, f.GenFormCheckPHP(ctx).find(">Land \\\"fehlt\\\"!</span>\";"));
}

// The cookie stores selectedIndex, not the option text, and without escape(); restoring assigns
// the stored index back.
TEST(DropDownFieldCookies, SelectedIndexStoredAndRestored) {
    const auto f = Field();
    EXPECT_SAME_TEXT(
        "   cookie_land = 'land=' + document.QARLEN.land.selectedIndex;\r\n   document.cookie = cookie_land;\r\n\r\n",
        f.GenSetCookie());
    EXPECT_SAME_TEXT("   document.QARLEN.land.selectedIndex = GetCookie(\"land\");\r\n\r\n", f.GenSetCookieValues());
}

TEST(DropDownFieldXml, ChildrenInOrderRoundTripAndOlderElements) {
    auto f = Field("5");
    // A marker value that must survive the XML round trip yet appear in none of the five generated
    // texts.
    f.Vorgabewert = "STORED-ONLY";
    f.Meldung = "M";
    f.Cookie = true;
    pugi::xml_document doc;
    f.SetXMLNode(doc.append_child("forms"));
    // Child order as written; beschriftungnach and Cookie are absent from the mandatory set below.
    const std::vector<std::string> order = {"typ",     "name",    "beschriftung", "beschriftungnach", "vorgabewert",
                                            "felder",  "groesse", "pflicht",      "meldung",          "Cookie"};
    EXPECT_EQ(order, ChildNames(doc.first_child()));
    const auto back = ThroughXml<TDropDownField>(f);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(std::make_tuple(f.Name, f.Beschriftung, f.BeschriftungNach, f.Vorgabewert, f.Felder, f.Groesse, f.Pflicht,
                              f.Meldung, f.Cookie),
              std::make_tuple(back->Name, back->Beschriftung, back->BeschriftungNach, back->Vorgabewert, back->Felder,
                              back->Groesse, back->Pflicht, back->Meldung, back->Cookie));
    const TGenContext ctx{FieldLang()};
    for (const std::string& text : {f.GenCode(true, ctx), f.GenCodePHP(true, ctx), f.GenFormVarPHP(),
                                    f.GenScript(ctx), f.GenFormCheckPHP(ctx)})
        EXPECT_EQ(std::string::npos, text.find("STORED-ONLY")) << text;

    const std::vector<std::pair<std::string, std::string>> mandatory = {
        {"name", "d"},      {"beschriftung", "D"}, {"vorgabewert", ""}, {"felder", "a#b"},
        {"groesse", "1"}, {"pflicht", "-1"},     {"meldung", ""}};
    ExpectAllMandatory("TDropDownField", mandatory);
    // An element without beschriftungnach or Cookie loads with an empty BeschriftungNach and
    // Cookie false.
    const auto old = ReadElement(Element("TDropDownField", mandatory));
    EXPECT_EQ(std::make_tuple(std::string(), false), std::make_tuple(old->BeschriftungNach, old->Cookie));
}
