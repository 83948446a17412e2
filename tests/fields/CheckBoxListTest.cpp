/*
 * Tests TCheckBoxList, a field that holds an ordered vector of TCheckBoxFieldSimple items and
 * builds most of its output by joining the items' output in order. The row tests check that the
 * items' rows sit between one row start and one closing cell. The check tests check that the
 * list's "something must be ticked" block comes before the checks of the required items. The PHP,
 * cookie and error-declaration outputs are compared with the items' own output. The XML tests
 * cover the nested ItemList child, which optional list children may be missing, and which bad
 * items make the whole load fail.
 */
#include "FieldTestUtil.h"

#include "fields/CheckBoxList.h"

using namespace valdrin;
using namespace valdrin::test;

namespace {

// Every text embeds the item's name, so a swapped or missing item shows in the compared output;
// Meldung is only filled when required, e.g. Item("gruen", true, false) gets "Need gruen" and no
// cookie.
TCheckBoxFieldSimple Item(const std::string& name, bool required, bool cookie) {
    TCheckBoxFieldSimple item;
    item.Name = name;
    item.Beschriftung = "Label " + name;
    item.BeschriftungNach = "after " + name;
    item.Vorgabewert = "value " + name;
    item.Pflicht = required;
    item.Meldung = required ? "Need " + name : "";
    item.Cookie = cookie;
    return item;
}

// The tests index items by this fixed order: item 0 is "rot" (optional, cookie on) and item 1 is
// "gruen" (required, cookie off).
TCheckBoxList List(bool required) {
    TCheckBoxList list;
    list.Name = "farben";
    list.Beschriftung = "Farben";
    list.Pflicht = required;
    list.ListCheckboxes = {Item("rot", false, true), Item("gruen", true, false)};
    return list;
}

// The second value is the colour used in the PHP error spans, as the expected "color:#FF0000" text
// in the check tests shows.
const TGenContext kCtx{FieldLang(), "FF0000"};

}  // namespace

// Runs all four combinations of css and the list's Pflicht; the static row ignores Pflicht, so the
// static expectation is the same for every combination.
TEST(CheckBoxListRows, ItemLinesBetweenTheRowsOpeningAndClosing) {
    for (const bool css : {false, true}) {
        for (const bool required : {false, true}) {
            const auto list = List(required);
            const auto& items = list.ListCheckboxes;
            EXPECT_SAME_TEXT(RowStart("Farben") + items[0].GenCode(css, kCtx) + items[1].GenCode(css, kCtx) +
                                 "</td></tr>\r\n",
                             list.GenCode(css, kCtx));
            // The PHP row echoes $errfarben, built from the list's Name, only when the list itself
            // is required; the items' own error echoes come from their rows.
            EXPECT_SAME_TEXT(RowStart("Farben") + items[0].GenCodePHP(css, kCtx) + items[1].GenCodePHP(css, kCtx) +
                                 (required ? "<?php echo $errfarben;?>" : "") + "</td></tr>\r\n",
                             list.GenCodePHP(css, kCtx));
        }
    }
    // A default list with no items still prints its row start and closing cell, so an empty
    // ListCheckboxes gives an empty row rather than no row.
    TCheckBoxList empty;
    empty.Beschriftung = "Leer";
    EXPECT_SAME_TEXT(RowStart("Leer") + "</td></tr>\r\n", empty.GenCode(false, kCtx));
}

TEST(CheckBoxListChecks, ListBlockFirstThenRequiredItems) {
    // The client block starts with $check false, sets it true for each ticked item in list order,
    // and alerts with the default sentence naming the Beschriftung when none is ticked.
    const std::string listScript =
        "{\r\n\t  $check = false;\r\n\tif (document.QARLEN.rot.checked) $check = true;\r\n"
        "\tif (document.QARLEN.gruen.checked) $check = true;\r\n\tif ($check==false)\r\n\t{\r\n"
        "\t\talert(\"Im Feld \\\"Farben\\\" bitte etwas ankreuzen\");\r\n\t\treturn false;\r\n\t}\r\n}\r\n\r\n";
    // The server block does the same test with isset on each item's POST key; on failure it stores
    // a coloured span in $errfarben and clears $bFormOK.
    const std::string listPhp =
        "{\r\n\t  $check = false;\r\n  if (isset($_POST[\"rot\"])) $check = true;\r\n"
        "  if (isset($_POST[\"gruen\"])) $check = true;\r\n    if ($check == false)\r\n    {\r\n"
        "\t    $errfarben = \"<span style=\\\"color:#FF0000;\\\">Im Feld \\\"Farben\\\" bitte etwas ankreuzen</span>\";\r\n"
        "\t\t  $bFormOK = false;\r\n\t  }\r\n}\r\n";
    // Item 1 ("gruen") is required by Item, so its own GenScript and GenFormCheckPHP give the
    // expected per-item part.
    const auto requiredItem = List(false).ListCheckboxes[1];
    struct Case {
        bool listRequired;
        bool itemRequired;
        std::string script, php;
    };
    // The list block leads when the list is required, the item check follows only when the item is
    // required, and with neither both outputs are empty; "rot" is never required, so it never adds
    // a check.
    const std::vector<Case> cases = {
        {true, true, listScript + requiredItem.GenScript(kCtx), listPhp + requiredItem.GenFormCheckPHP(kCtx)},
        {false, true, requiredItem.GenScript(kCtx), requiredItem.GenFormCheckPHP(kCtx)},
        {true, false, listScript, listPhp},
        {false, false, "", ""},
    };
    for (const auto& c : cases) {
        auto list = List(c.listRequired);
        // Only item 1's flag is varied, overriding the value Item gave it.
        list.ListCheckboxes[1].Pflicht = c.itemRequired;
        EXPECT_SAME_TEXT(c.script, list.GenScript(kCtx)) << c.listRequired << c.itemRequired;
        EXPECT_SAME_TEXT(c.php, list.GenFormCheckPHP(kCtx)) << c.listRequired << c.itemRequired;
    }
}

TEST(CheckBoxListChecks, OwnMessageAndSpecialCharactersInTheLabel) {
    auto list = List(true);
    // For the label a"b$c, the alert escapes only the quote, while the PHP text also escapes $ as
    // \$ because the message sits inside a double-quoted PHP string.
    list.Beschriftung = "a\"b$c";
    const std::string script = list.GenScript(kCtx);
    EXPECT_NE(std::string::npos, script.find("alert(\"Im Feld \\\"a\\\"b$c\\\" bitte etwas ankreuzen\");")) << script;
    EXPECT_NE(std::string::npos, list.GenFormCheckPHP(kCtx).find(">Im Feld \\\"a\\\"b\\$c\\\" bitte etwas ankreuzen<"));
    // A non-empty Meldung replaces the whole default sentence on both sides, without the "Im Feld"
    // wrapping.
    list.Meldung = "Mindestens eine Farbe";
    EXPECT_NE(std::string::npos, list.GenScript(kCtx).find("alert(\"Mindestens eine Farbe\");"));
    EXPECT_NE(std::string::npos, list.GenFormCheckPHP(kCtx).find(">Mindestens eine Farbe</span>"));
}

// With no items, no ticked-item lines are emitted, so $check stays false and a required list
// always alerts; the empty Beschriftung leaves empty escaped quotes in the message.
TEST(CheckBoxListChecks, RequiredListWithoutItemsAlwaysFails) {
    TCheckBoxList list;
    list.Name = "l";
    list.Pflicht = true;
    EXPECT_SAME_TEXT(
        "{\r\n\t  $check = false;\r\n\tif ($check==false)\r\n\t{\r\n\t\talert(\"Im Feld \\\"\\\" bitte etwas "
        "ankreuzen\");\r\n\t\treturn false;\r\n\t}\r\n}\r\n\r\n",
        list.GenScript(kCtx));
}

TEST(CheckBoxListPhp, VariablesCookiesAndErrorDeclarations) {
    auto list = List(true);
    const auto& items = list.ListCheckboxes;
    // The variable section is just the items' sections joined in order.
    EXPECT_SAME_TEXT(items[0].GenFormVarPHP() + items[1].GenFormVarPHP(), list.GenFormVarPHP());
    // Only the item with its cookie on contributes, whatever the list's flag.
    EXPECT_SAME_TEXT(items[0].GenSetCookie(), list.GenSetCookie());
    EXPECT_SAME_TEXT(items[0].GenSetCookieValues(), list.GenSetCookieValues());
    // The list reports AlwaysChecked as true for this fixture.
    EXPECT_TRUE(list.AlwaysChecked());

    // The required item echoes $errgruen, so the page declares it too.
    EXPECT_SAME_TEXT("$errfarben = \"\";\r\n$errgruen = \"\";", list.GenErrorVarPHP());
    // Clearing the list's flag leaves only the declaration for the still-required item.
    list.Pflicht = false;
    EXPECT_SAME_TEXT("$errgruen = \"\";", list.GenErrorVarPHP());
    list.ListCheckboxes[1].Pflicht = false;
    EXPECT_EQ("", list.GenErrorVarPHP());
    // The same empty result must come back when called through a TFormField reference.
    const TFormField& asBase = list;
    EXPECT_EQ("", asBase.GenErrorVarPHP());
}

// ContainsName matches the items' names ("gruen") but not the list's own Name ("farben") or a name
// that is absent.
TEST(CheckBoxListNames, MembersShareTheDocumentsNameSpace) {
    const auto list = List(false);
    EXPECT_TRUE(list.ContainsName("gruen"));
    EXPECT_FALSE(list.ContainsName("farben"));
    EXPECT_FALSE(list.ContainsName("blau"));
}

TEST(CheckBoxListXml, NestedItemListRoundTripKeepsOrderAndEveryItemAttribute) {
    auto list = List(true);
    list.Meldung = "Meldung";
    // A third item, required and with its cookie on, makes the order check cover more than two
    // items.
    list.ListCheckboxes.push_back(Item("blau", true, true));
    pugi::xml_document doc;
    list.SetXMLNode(doc.append_child("forms"));
    const auto node = doc.first_child();
    // The list writes no beschriftungnach, vorgabewert or Cookie child, and ItemList comes last.
    EXPECT_EQ((std::vector<std::string>{"typ", "beschriftung", "pflicht", "meldung", "name", "ItemList"}),
              ChildNames(node));
    // Each item is written as a "forms" element whose typ is TCheckBoxField; FindFieldType returns
    // null for the C++ type name TCheckBoxFieldSimple.
    for (const auto& item : node.child("ItemList").children()) {
        EXPECT_STREQ("forms", item.name());
        EXPECT_STREQ("TCheckBoxField", item.child("typ").text().get());
    }

    const auto back = ThroughXml<TCheckBoxList>(list);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(std::make_tuple(list.Name, list.Beschriftung, list.Pflicht, list.Meldung),
              std::make_tuple(back->Name, back->Beschriftung, back->Pflicht, back->Meldung));
    ASSERT_EQ(list.ListCheckboxes.size(), back->ListCheckboxes.size());
    for (std::size_t i = 0; i < list.ListCheckboxes.size(); ++i) {
        const auto& a = list.ListCheckboxes[i];
        const auto& b = back->ListCheckboxes[i];
        EXPECT_EQ(std::make_tuple(a.Name, a.Beschriftung, a.BeschriftungNach, a.Vorgabewert, a.Pflicht, a.Meldung,
                                  a.Cookie),
                  std::make_tuple(b.Name, b.Beschriftung, b.BeschriftungNach, b.Vorgabewert, b.Pflicht, b.Meldung,
                                  b.Cookie))
            << "item " << i;
    }
}

// pflicht, meldung and name are read in that order after beschriftung, and reading stops at the
// first one that is missing or unreadable. Values read before the stop are kept and later ones
// keep their defaults. For example, pflicht "vielleicht" is not a stored boolean, so meldung "M"
// and name "n" are ignored. ItemList is still read in every case.
TEST(CheckBoxListXml, OptionalGroupStopsAtTheFirstMissingOrBadChild) {
    const std::string items =
        "<forms><typ>TCheckBoxField</typ><name>a</name><beschriftung>A</beschriftung><vorgabewert>on</vorgabewert>"
        "<pflicht>0</pflicht><meldung/></forms>";
    struct Case {
        std::vector<std::pair<std::string, std::string>> children;
        bool pflicht;
        std::string meldung, name;
    };
    const std::vector<Case> cases = {
        {{{"beschriftung", "L"}, {"pflicht", "-1"}, {"meldung", "M"}, {"name", "n"}}, true, "M", "n"},
        {{{"beschriftung", "L"}, {"meldung", "M"}, {"name", "n"}}, false, "", ""},
        {{{"beschriftung", "L"}, {"pflicht", "vielleicht"}, {"meldung", "M"}, {"name", "n"}}, false, "", ""},
        {{{"beschriftung", "L"}, {"pflicht", "true"}, {"name", "n"}}, true, "", ""},
        {{{"beschriftung", "L"}, {"pflicht", "1"}, {"meldung", "M"}}, true, "M", ""},
    };
    for (const auto& c : cases) {
        auto children = c.children;
        // ItemList is appended after the optional children in every case.
        children.push_back({"ItemList", items});
        const auto read = ReadElement(Element("TCheckBoxList", children));
        const auto* list = dynamic_cast<const TCheckBoxList*>(read.get());
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(std::make_tuple(c.pflicht, c.meldung, c.name), std::make_tuple(list->Pflicht, list->Meldung, list->Name));
        ASSERT_EQ(1u, list->ListCheckboxes.size());
        EXPECT_EQ("a", list->ListCheckboxes[0].Name);
    }
}

TEST(CheckBoxListXml, MissingLabelOrItemListOrBadItemFailsTheLoad) {
    const std::string itemChildren =
        "<typ>TCheckBoxField</typ><name>a</name><beschriftung>A</beschriftung><vorgabewert>on</vorgabewert>"
        "<pflicht>0</pflicht><meldung/>";
    const std::string goodItem = "<forms>" + itemChildren + "</forms>";
    // beschriftung and ItemList are the children given to ExpectAllMandatory for this type.
    ExpectAllMandatory("TCheckBoxList", {{"beschriftung", "L"}, {"ItemList", goodItem}});
    const std::vector<std::string> badItems = {
        // an item of another type
        "<forms><typ>TEinzField</typ><name>a</name><beschriftung>A</beschriftung><vorgabewert/><groesse/>"
        "<pflicht>0</pflicht><maxLaenge/><meldung/></forms>",
        // an item without its mandatory "vorgabewert"
        "<forms><typ>TCheckBoxField</typ><name>a</name><beschriftung>A</beschriftung><pflicht>0</pflicht>"
        "<meldung/></forms>",
    };
    // A good item followed by one bad item must make the whole read throw TFieldReadError, so no
    // list with only some of its items is returned.
    for (const auto& bad : badItems)
        EXPECT_THROW(ReadElement(Element("TCheckBoxList", {{"beschriftung", "L"}, {"ItemList", goodItem + bad}})),
                     TFieldReadError)
            << bad;
    // Any element name is accepted for an item; comments are not items.
    const auto read = ReadElement(Element(
        "TCheckBoxList", {{"beschriftung", "L"}, {"ItemList", "<!-- x -->" + goodItem + "<item>" + itemChildren + "</item>"}}));
    // Both the "forms" item and the "item" item are read and the comment is skipped, giving two
    // items.
    EXPECT_EQ(2u, dynamic_cast<const TCheckBoxList&>(*read).ListCheckboxes.size());
}
