/*
 * Tests TFieldTemplates, the XML library of field templates in one file. Templates are listed by
 * their labels; an index into that list picks one to insert as a new field at the end of a list,
 * or to delete. Adding writes a field's own XML as a new element. A file that cannot be read fails
 * every operation and is left as it was, while a missing file is created on the first add.
 * EnsureUserList copies a shipped list into the user's folder only when it is not already there.
 */
#include "TestUtil.h"

#include "document/FieldTemplates.h"
#include "document/StoredXml.h"
#include "fields/EinzField.h"
#include "fields/FieldRegistry.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace valdrin;
using valdrin::test::ReadFile;
using valdrin::test::TempDir;

namespace {

// The label holds '&' and markup, and the message holds a non-ASCII letter, so saving and
// reloading must keep them.
std::unique_ptr<TEinzField> Email() {
    auto f = std::make_unique<TEinzField>();
    f->Name = "email";
    f->Beschriftung = "E-Mail & <b>Adresse</b>";
    f->Vorgabewert = "du@example.org";
    f->Groesse = "30";
    f->maxLaenge = "80";
    f->Pflicht = true;
    f->PflichtFeldTyp = 1;
    f->Meldung = "Bitte eine gültige E-Mail-Adresse angeben";
    return f;
}

std::unique_ptr<TEinzField> Plain(const std::string& name) {
    // A field whose label is its name, so the listed label shows which field it is.
    auto f = std::make_unique<TEinzField>();
    f->Name = name;
    f->Beschriftung = name;
    return f;
}

// The element text a field writes for itself, to compare fields by content.
std::string XmlOf(const TFormField& field) {
    pugi::xml_document doc;
    // The whole document is serialized, so two fields compare equal only if they write the same
    // XML.
    field.SetXMLNode(doc.append_child("feld"));
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

class FieldTemplates : public ::testing::Test {
protected:
    TempDir dir;
    // dir is declared before templates, so the temp directory exists when its file name is taken.
    TFieldTemplates templates{dir.File("vorlagen.xml")};

    // Each test starts from an empty library file.
    void SetUp() override { dir.Write("vorlagen.xml", "<vorlagen/>"); }

    std::vector<std::string> Names() const {
        const auto names = templates.LoadTemplateNames();
        EXPECT_TRUE(names.error.empty()) << names.error;
        return names.names;
    }
};

}  // namespace

TEST_F(FieldTemplates, SameFieldTwiceGivesTwoEntriesEachUsableOnItsOwn) {
    const auto email = Email();
    ASSERT_TRUE(templates.AddTemplate(*Plain("vorname")));
    ASSERT_TRUE(templates.AddTemplate(*email));
    ASSERT_TRUE(templates.AddTemplate(*email));
    // Adding the same field twice gives two entries with the same label.
    EXPECT_EQ((std::vector<std::string>{"vorname", email->Beschriftung, email->Beschriftung}), Names());

    TFieldList fields;
    // Indices count list entries from 0, so 1 and 2 are the two email copies; each insert appends.
    ASSERT_TRUE(templates.InsertTemplate(1, fields));
    ASSERT_TRUE(templates.InsertTemplate(2, fields));
    ASSERT_EQ(2u, fields.size());
    EXPECT_EQ(XmlOf(*email), XmlOf(*fields[0]));
    EXPECT_EQ(XmlOf(*email), XmlOf(*fields[1]));

    ASSERT_TRUE(templates.DeleteTemplate(1));
    // Deleting index 1 removes the first email copy, and the second moves down to index 1.
    EXPECT_EQ((std::vector<std::string>{"vorname", email->Beschriftung}), Names());
    ASSERT_TRUE(templates.InsertTemplate(1, fields));
    EXPECT_EQ(XmlOf(*email), XmlOf(*fields[2]));

    // Deleting everything leaves the document element without children.
    ASSERT_TRUE(templates.DeleteTemplate(1));
    ASSERT_TRUE(templates.DeleteTemplate(0));
    EXPECT_TRUE(Names().empty());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(templates.FileName().c_str()));
    EXPECT_FALSE(doc.document_element().first_child());
    EXPECT_STREQ("vorlagen", doc.document_element().name());
}

TEST_F(FieldTemplates, InsertAppendsAnIndependentCopyAtTheEnd) {
    ASSERT_TRUE(templates.AddTemplate(*Email()));
    TFieldList fields;
    fields.push_back(Plain("a"));
    fields.push_back(Plain("b"));
    ASSERT_TRUE(templates.InsertTemplate(0, fields));
    ASSERT_EQ(3u, fields.size());
    EXPECT_EQ("email", fields[2]->Name);

    fields[2]->Name = "changed";
    fields[2]->Beschriftung = "changed";
    ASSERT_TRUE(templates.InsertTemplate(0, fields));
    // Changing the inserted field does not change the template; a fresh insert still matches the
    // original.
    EXPECT_EQ(XmlOf(*Email()), XmlOf(*fields[3]));
    EXPECT_EQ(std::vector<std::string>{Email()->Beschriftung}, Names());
}

TEST_F(FieldTemplates, AnyElementNameIsATemplateAndTheAddedOnesAreFeld) {
    // The root and entry element names can be anything, and the XML declaration and comment do not
    // count as entries.
    dir.Write("vorlagen.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root><!-- shipped -->"
              "<template><typ>TEinzField</typ><name>plz</name><beschriftung>PLZ</beschriftung><groesse>5</groesse>"
              "<vorgabewert/><maxLaenge>5</maxLaenge><pflicht>0</pflicht><meldung/></template></root>");
    ASSERT_TRUE(templates.AddTemplate(*Plain("ort")));
    EXPECT_EQ((std::vector<std::string>{"PLZ", "ort"}), Names());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(templates.FileName().c_str()));
    // A newly added entry is written as a "feld" element under the existing root.
    EXPECT_TRUE(doc.child("root").child("feld"));
    TFieldList fields;
    ASSERT_TRUE(templates.InsertTemplate(0, fields));
    EXPECT_EQ("plz", fields[0]->Name);
}

TEST_F(FieldTemplates, UnreadableFileIsReportedAndNeverReplaced) {
    // A cut-off document, an empty file and plain text are each unreadable.
    const std::vector<std::string> damaged = {"<vorlagen><feld><typ>TEinzField</typ>", "", "plain text"};
    for (const auto& content : damaged) {
        SCOPED_TRACE(content);
        dir.Write("vorlagen.xml", content);
        const auto names = templates.LoadTemplateNames();
        EXPECT_TRUE(names.names.empty());
        EXPECT_NE(std::string::npos, names.error.find(templates.FileName())) << names.error;
        TFieldList fields;
        EXPECT_FALSE(templates.InsertTemplate(0, fields));
        EXPECT_TRUE(fields.empty());
        EXPECT_FALSE(templates.AddTemplate(*Email()));
        EXPECT_FALSE(templates.DeleteTemplate(0));
        // After every failed operation the file still holds its old bytes.
        EXPECT_EQ(content, ReadFile(templates.FileName()));
    }
}

TEST_F(FieldTemplates, TemplateWithoutLabelStopsTheListAfterTheNamesReadBefore) {
    dir.Write("vorlagen.xml",
              "<v><feld><typ>TEinzField</typ><beschriftung>eins</beschriftung></feld><feld><typ>TEinzField</typ>"
              "</feld><feld><beschriftung>drei</beschriftung></feld></v>");
    // The second entry has no label, so listing stops there; "drei" is never reached even though
    // its label is present.
    const auto names = templates.LoadTemplateNames();
    EXPECT_EQ(std::vector<std::string>{"eins"}, names.names);
    EXPECT_NE(std::string::npos, names.error.find("beschriftung")) << names.error;
}

TEST_F(FieldTemplates, TemplateOfAnUnknownTypeInsertsNothing) {
    dir.Write("vorlagen.xml", "<v><feld><typ>TNoSuchField</typ><beschriftung>x</beschriftung></feld></v>");
    EXPECT_EQ(std::vector<std::string>{"x"}, Names());
    TFieldList fields;
    fields.push_back(Plain("a"));
    // The entry is listed by its label, but inserting fails because no field type has that name.
    const auto inserted = templates.InsertTemplate(0, fields);
    EXPECT_NE(std::string::npos, inserted.error.find("TNoSuchField")) << inserted.error;
    EXPECT_EQ(1u, fields.size());
    // Index 1 is past the one entry, so both insert and delete refuse it.
    EXPECT_FALSE(templates.InsertTemplate(1, fields));
    EXPECT_FALSE(templates.DeleteTemplate(1));
    EXPECT_EQ(std::vector<std::string>{"x"}, Names());
}

TEST_F(FieldTemplates, AddingToAMissingLibraryStartsIt) {
    std::filesystem::remove(templates.FileName());
    EXPECT_FALSE(templates.LoadTemplateNames().error.empty());
    // Adding to a missing file creates it with that one entry.
    ASSERT_TRUE(templates.AddTemplate(*Email()));
    EXPECT_EQ(std::vector<std::string>{Email()->Beschriftung}, Names());
}

TEST(FieldTemplatesShipped, EveryShippedTemplateInserts) {
    const std::string shipped = std::string(VALDRIN_SOURCE_DIR) + "/data/vorlagen.xml";
    // The test is skipped, not failed, when the data folder has no template file.
    if (!std::filesystem::exists(shipped)) GTEST_SKIP() << "no shipped vorlagen.xml yet";
    TFieldTemplates templates(shipped);
    const auto names = templates.LoadTemplateNames();
    ASSERT_TRUE(names.error.empty()) << names.error;
    TFieldList fields;
    for (std::size_t i = 0; i < names.names.size(); ++i) {
        const auto inserted = templates.InsertTemplate(i, fields);
        EXPECT_TRUE(inserted) << inserted.error;
    }
}

TEST(UserLists, ShippedCopyIsCopiedOnceAndNeverOverwritten) {
    TempDir app;
    TempDir data;
    const std::string userData = data.File("Valdrin");
    app.Write("vorlagen.xml", "<shipped/>");
    // The first call copies the shipped file into the user data folder, creating the folder.
    ASSERT_TRUE(EnsureUserList("vorlagen.xml", app.Path(), userData));
    EXPECT_EQ("<shipped/>", ReadFile(userData + "/vorlagen.xml"));
    app.Write("vorlagen.xml", "<shipped version=\"2\"/>");
    data.Write("Valdrin/vorlagen.xml", "<mine/>");
    ASSERT_TRUE(EnsureUserList("vorlagen.xml", app.Path(), userData));
    // Once a user copy exists, it stays even when the shipped file changes.
    EXPECT_EQ("<mine/>", ReadFile(userData + "/vorlagen.xml"));
    // The app folder has no formmailers.xml, so there is nothing to copy and the call fails.
    EXPECT_FALSE(EnsureUserList("formmailers.xml", app.Path(), userData));
}
