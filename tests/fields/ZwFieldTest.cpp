/*
 * Checks TZwField, which produces one row spanning both columns and holding the label as given.
 * The row is the same on static and PHP pages and with or without style. The field produces no
 * script, PHP variable, check or error variable. Only typ and beschriftung are written to XML.
 */
#include "FieldTestUtil.h"

#include "fields/ZwField.h"

using namespace valdrin;
using namespace valdrin::test;

// The label is inserted without escaping, so "<b>Adresse</b>" stays markup. An empty label gives
// an empty cell.
TEST(ZwFieldRows, SameSpanningRowOnBothPagesWhateverTheStyle) {
    const TGenContext ctx{FieldLang()};
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<b>Adresse</b>",
         "<tr>\r\n<td colspan=\"2\" align=\"left\" height=\"40px\" valign=\"bottom\"><b>Adresse</b></td>\r\n</tr>\r\n"},
        {"", "<tr>\r\n<td colspan=\"2\" align=\"left\" height=\"40px\" valign=\"bottom\"></td>\r\n</tr>\r\n"},
    };
    for (const auto& [label, row] : cases) {
        TZwField f;
        f.Beschriftung = label;
        for (const bool css : {false, true}) {
            EXPECT_SAME_TEXT(row, f.GenCode(css, ctx));
            EXPECT_SAME_TEXT(row, f.GenCodePHP(css, ctx));
        }
        EXPECT_EQ("", f.GenScript(ctx));
        EXPECT_EQ("", f.GenFormVarPHP());
        EXPECT_EQ("", f.GenFormCheckPHP(ctx));
        EXPECT_EQ("", f.GenErrorVarPHP());
    }
}

TEST(ZwFieldXml, OnlyTheLabelIsStoredAndExtraChildrenAreIgnored) {
    TZwField f;
    f.Beschriftung = "Zwei\r\nZeilen";
    pugi::xml_document doc;
    f.SetXMLNode(doc.append_child("forms"));
    EXPECT_EQ((std::vector<std::string>{"typ", "beschriftung"}), ChildNames(doc.first_child()));
    EXPECT_SAME_TEXT("Zwei\r\nZeilen", ThroughXml<TZwField>(f)->Beschriftung);

    // The name and pflicht children are ignored on reading: the name stays empty and "-1" does not
    // set Pflicht.
    const auto read = ReadElement(Element("TZwField", {{"name", "x"}, {"beschriftung", "Kopf"}, {"pflicht", "-1"}}));
    ASSERT_NE(nullptr, dynamic_cast<const TZwField*>(read.get()));
    EXPECT_EQ("Kopf", read->Beschriftung);
    EXPECT_EQ("", read->Name);
    EXPECT_FALSE(read->Pflicht);
    // Only beschriftung is listed as mandatory for this type.
    ExpectAllMandatory("TZwField", {{"beschriftung", "Kopf"}});
}
