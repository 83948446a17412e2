/*
 * Tests the file upload field: its HTML and PHP rows, the browser and server checks, its empty PHP
 * value and cookie output, and which children its XML element stores and requires. Field() gives
 * each test a required field with a size and a text after the input.
 */
#include "FieldTestUtil.h"

#include "fields/FileField.h"

using namespace valdrin;
using namespace valdrin::test;

namespace {

TFileField Field() {
    TFileField f;
    f.Name = "anhang";
    f.Beschriftung = "Anhang";
    f.BeschriftungNach = "(max. 1 MB)";
    f.Groesse = "30";
    f.Pflicht = true;
    return f;
}

}  // namespace

TEST(FileFieldRows, EmptyValueThenSizeOnBothPages) {
    struct Case {
        bool css, required;
        std::string tag, phpTail;
    };
    const std::string input = "<input type=\"file\" name=\"anhang\" value=\"\" size=\"30\"";
    // The PHP row appends the echo of the error variable only for a required field. The CSS case
    // adds class="field" to the input.
    const std::vector<Case> cases = {
        {false, true, input + ">", "<br><?php echo $erranhang;?>"},
        {true, false, input + " class=\"field\">", ""},
    };
    const TGenContext ctx{FieldLang()};
    for (const auto& c : cases) {
        auto f = Field();
        f.Pflicht = c.required;
        EXPECT_SAME_TEXT(RowStart("Anhang") + c.tag + " (max. 1 MB)</td></tr>\r\n", f.GenCode(c.css, ctx));
        EXPECT_SAME_TEXT(RowStart("Anhang") + c.tag + " (max. 1 MB)" + c.phpTail + "</td></tr>\r\n",
                         f.GenCodePHP(c.css, ctx));
    }
}

TEST(FileFieldChecks, ClientChoiceAndServerUploadChecks) {
    const TGenContext ctx{FieldLang(), "EE0000"};
    auto f = Field();
    // With no Meldung set, the alert is built from txtCalender3, the label and txtCalender4.
    EXPECT_SAME_TEXT(
        "if(document.QARLEN.anhang.value == \"\")  {\r\nalert(\"Bitte Anhang ausfuellen\");\r\n"
        "document.QARLEN.anhang.focus();\r\nreturn false;\r\n}\r\n",
        f.GenScript(ctx));
    const std::string span = "\"<span style=\\\"color:#EE0000;\\\">";
    // The server check fails on a missing upload, on any upload error code, or on a file named
    // .htaccess. It also fails, separately, on a size above $max_attach_size, and every failure
    // sets $bFormOK to false.
    EXPECT_SAME_TEXT(
        "if (!isset($_FILES['anhang']) or $_FILES['anhang']['error'] or ($_FILES['anhang']['name'] == '.htaccess'))\r\n"
        "    {\r\n    \t$erranhang = " + span + "Bitte Anhang ausfuellen</span>\";\r\n    \t$bFormOK = false;\r\n\t}\r\n\r\n"
        "    if ($_FILES['anhang']['size'] > $max_attach_size)\r\n    {\r\n\t    $erranhang = " + span +
            "Maximale Dateigröße überschritten!</span>\";\r\n\t  \t$bFormOK = false;\r\n\t}\r\n",
        f.GenFormCheckPHP(ctx));
    f.Meldung = "Datei \"fehlt\"";
    // Quotes in Meldung are escaped with backslashes inside the PHP double-quoted string.
    EXPECT_NE(std::string::npos, f.GenFormCheckPHP(ctx).find(span + "Datei \\\"fehlt\\\"</span>\";"));
}

TEST(FileFieldPhp, NoValueVariableAndNoCookies) {
    auto f = Field();
    f.Cookie = true;
    // Even with Cookie set, the field gives no cookie statements, and it has no value variable to
    // refill.
    EXPECT_EQ("", f.GenFormVarPHP());
    EXPECT_EQ("", f.GenSetCookie());
    EXPECT_EQ("", f.GenSetCookieValues());
    EXPECT_EQ("$erranhang = \"\";", f.GenErrorVarPHP());
}

TEST(FileFieldXml, NoDefaultValueOrCookieStored) {
    auto f = Field();
    f.Meldung = "M";
    pugi::xml_document doc;
    f.SetXMLNode(doc.append_child("forms"));
    // Neither vorgabewert nor Cookie is written, so after reading the element back Cookie is
    // false.
    EXPECT_EQ((std::vector<std::string>{"typ", "name", "beschriftung", "beschriftungnach", "groesse", "pflicht", "meldung"}),
              ChildNames(doc.first_child()));
    const auto back = ThroughXml<TFileField>(f);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(std::make_tuple(f.Name, f.Beschriftung, f.BeschriftungNach, f.Groesse, f.Pflicht, f.Meldung, false),
              std::make_tuple(back->Name, back->Beschriftung, back->BeschriftungNach, back->Groesse, back->Pflicht,
                              back->Meldung, back->Cookie));
    const std::vector<std::pair<std::string, std::string>> mandatory = {
        {"name", "f"}, {"beschriftung", "F"}, {"groesse", "15"}, {"pflicht", "0"}, {"meldung", ""}};
    ExpectAllMandatory("TFileField", mandatory);
    // beschriftungnach is optional and reads as empty when it is absent.
    EXPECT_EQ("", ReadElement(Element("TFileField", mandatory))->BeschriftungNach);
}
