/*
 * Checks that a project holding every field type survives saving and loading. Each field must keep
 * its dynamic type and its stored attributes, which are compared as the raw XML text that
 * StoredForm produces. The command-line resave runs on a fixture and then on its own output, to
 * show that the written field list stays stable. It also runs on hand-written older elements, to
 * show that missing optional children get filled in. Each test starts with a temporary folder, a
 * key file protector inside it, and a project environment built from empty language texts, a
 * silent sink and that protector.
 */
#include "CliRunner.h"
#include "FieldTestUtil.h"

#include "EveryFieldForm.h"
#include "KeyFileProtector.h"


using namespace valdrin;
using namespace valdrin::test;

namespace {

// Every stored attribute of a field, as its element's text.
std::string StoredForm(const TFormField& field) {
    pugi::xml_document xml;
    field.SetXMLNode(xml.append_child("forms"));
    std::ostringstream out;
    // Saving with format_raw and no indent puts the whole element on one line, so two fields
    // compare equal only when every child and every value match exactly.
    xml.save(out, "", pugi::format_raw);
    return out.str();
}

class EveryFieldProject : public ::testing::Test {
protected:
    TempDir dir;
    TTableLangTexts lang{{}};
    TSilentSink sink;
    TKeyFileProtector secrets{dir.File("secret.key")};
    // env is built from lang, sink and secrets, which C++ initializes first because they are
    // declared above it.
    TProjectEnvironment env{lang, sink, secrets};
};

valdrin::test::CliRun Resave(const TempDir& home, const std::string& in, const std::string& out) {
    // Single quotes around both paths keep spaces in them intact for the shell. The result carries
    // the exit code and the error text that the tests print on failure.
    return valdrin::test::RunCli(home, "resave --out '" + out + "' '" + in + "'");
}

// The project's field list as written: from "<ItemList>" to "</ItemList>".
std::string ItemList(const std::string& project) {
    const auto start = project.find("<ItemList>");
    // rfind takes the last closing tag, so a nested ItemList such as a checkbox list's stays
    // inside the slice. The outer closing tag itself is left out of the result.
    const auto end = project.rfind("</ItemList>");
    if (start == std::string::npos || end == std::string::npos) return "(no ItemList)";
    return project.substr(start, end - start);
}

}  // namespace

TEST_F(EveryFieldProject, SaveAndLoadGiveBackEveryTypeWithEveryAttribute) {
    const TFormDocument original = EveryField();
    const std::string path = dir.File("every.vdf");
    ASSERT_TRUE(original.SaveProject(path, env));

    TFormDocument loaded;
    ASSERT_TRUE(loaded.LoadProject(path, env)) << ReadFile(path);
    ASSERT_EQ(original.ListField.size(), loaded.ListField.size());
    // Comparing index by index also checks that loading keeps the order of the fields.
    for (std::size_t i = 0; i < original.ListField.size(); ++i) {
        const auto& a = *original.ListField[i];
        const auto& b = *loaded.ListField[i];
        EXPECT_EQ(typeid(a), typeid(b)) << "field " << i;
        EXPECT_SAME_TEXT(StoredForm(a), StoredForm(b)) << "field " << i;
    }
    // In EveryField, index 8 is the checkbox list and index 2 is the multi-line field. A
    // dynamic_cast to a reference throws std::bad_cast if that order changes, which fails the
    // test.
    const auto& list = dynamic_cast<const TCheckBoxList&>(*loaded.ListField[8]);
    ASSERT_EQ(3u, list.ListCheckboxes.size());
    EXPECT_EQ("Grün fehlt", list.ListCheckboxes[1].Meldung);
    EXPECT_SAME_TEXT(kTwoLines, dynamic_cast<const TMehrzField&>(*loaded.ListField[2]).Vorgabewert);

    // A second save writes the same file.
    const std::string again = dir.File("again.vdf");
    ASSERT_TRUE(loaded.SaveProject(again, env));
    // Only the field lists are compared, leaving out everything else that the save writes around
    // them.
    EXPECT_SAME_TEXT(ItemList(ReadFile(path)), ItemList(ReadFile(again)));
}

TEST_F(EveryFieldProject, CommandLineResaveLeavesTheFieldsUnchanged) {
    const std::string fixture = VALDRIN_SOURCE_DIR "/tests/fields/fixtures/every_field.vdf";
    const std::string once = dir.File("once.vdf");
    const std::string twice = dir.File("twice.vdf");
    const auto first = Resave(dir, fixture, once);
    ASSERT_EQ(0, first.code) << first.err;
    const auto second = Resave(dir, once, twice);
    ASSERT_EQ(0, second.code) << second.err;

    // Resaving the first output must change nothing, so the writer is stable after one pass.
    EXPECT_SAME_TEXT(ReadFile(once), ReadFile(twice));
    // The fixture's field list is already in the written form, so the first
    // resave keeps it byte for byte (CR LF inside texts included).
    EXPECT_SAME_TEXT(ItemList(ReadFile(fixture)), ItemList(ReadFile(once)));

    TFormDocument fromFixture;
    ASSERT_TRUE(fromFixture.LoadProject(fixture, env));
    const TFormDocument built = EveryField();
    // The fixture must also load into the same fields that EveryField builds in code, compared one
    // by one by their stored text.
    ASSERT_EQ(built.ListField.size(), fromFixture.ListField.size());
    for (std::size_t i = 0; i < built.ListField.size(); ++i)
        EXPECT_SAME_TEXT(StoredForm(*built.ListField[i]), StoredForm(*fromFixture.ListField[i])) << "field " << i;
}

TEST_F(EveryFieldProject, OlderElementsWithoutOptionalChildrenUpgradeOnResave) {
    const std::string project =
        "<xml><FileInfo><Prog>Valdrin</Prog><Version>1</Version></FileInfo><FileContent><ItemList>"
        "<forms><typ>TPassField</typ><name>p</name><beschriftung>P</beschriftung><vorgabewert/><groesse>15</groesse>"
        "<pflicht>0</pflicht><maxLaenge>100</maxLaenge><meldung/></forms>"
        "<forms><typ>TMehrzField</typ><name>m</name><beschriftung>M</beschriftung><vorgabewert>a\r\nb</vorgabewert>"
        "<hoehe>5</hoehe><breite>40</breite><pflicht>True</pflicht><meldung/></forms>"
        "<forms><typ>TCheckBoxList</typ><beschriftung>L</beschriftung><ItemList>"
        "<forms><typ>TCheckBoxField</typ><name>c</name><beschriftung>C</beschriftung><vorgabewert>on</vorgabewert>"
        "<pflicht>0</pflicht><meldung/></forms></ItemList></forms>"
        "</ItemList></FileContent></xml>";
    const std::string in = dir.Write("old.vdf", project);
    const std::string out = dir.File("new.vdf");
    // The upgrade and the write both happen in the command-line process, so the test only sees the
    // output file.
    const auto run = Resave(dir, in, out);
    ASSERT_EQ(0, run.code) << run.err;
    const std::string written = ItemList(ReadFile(out));
    // Each snippet pins a missing optional child that is now written with its empty or zero
    // default, in its place and with the writer's indentation. The CR LF inside the multi-line
    // default must also survive the rewrite.
    for (const std::string expected : {
             "<beschriftungnach />\n        <vorgabewert />\n        <groesse>15</groesse>",
             "<vorgabeloeschen>0</vorgabeloeschen>\n        <Cookie>0</Cookie>",
             "<vorgabewert>a\r\nb</vorgabewert>",
             "<maxLaenge />\n        <zeichenAnzeige>0</zeichenAnzeige>\n        <zeichenAnzeigeText />",
             "<pflicht>0</pflicht>\n        <meldung />\n        <name />\n        <ItemList>",
             "<name>c</name>\n            <beschriftung>C</beschriftung>\n            <beschriftungnach />",
         })
        EXPECT_NE(std::string::npos, written.find(expected)) << Visible(expected) << "\nin\n" << Visible(written);
}
