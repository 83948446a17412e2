/*
 * Tests TEinzField, a single-line text input, together with the registry lookup and the
 * stored-value parsers used by all field readers. The static and PHP rows vary with css,
 * VorgabeLoeschen and Pflicht. The client and server checks are chosen by PflichtFeldTyp: 1 tests
 * an address pattern, 2 a number with comma allowed, and 3 a minimum length of MinPflichtLaenge.
 * Every other kind tests that the value is not empty. Without a Meldung, the message is built from
 * two language texts around the Beschriftung. XML goes through CreateFieldFromNode, which picks
 * the type by its exact typ text.
 */
#include "TestUtil.h"

#include "fields/EinzField.h"
#include "fields/FieldRegistry.h"
#include "fields/FieldXml.h"

#include <gtest/gtest.h>

using namespace valdrin;

namespace {

// Only the two texts used for the default message: "Bitte" before the Beschriftung and
// "ausfuellen" after it.
const TTableLangTexts kLang({{"txtCalender3", "Bitte"}, {"txtCalender4", "ausfuellen"}});

// kind becomes PflichtFeldTyp; MinPflichtLaenge 5 is what the kind-3 checks compare against.
TEinzField Field(int kind = 0) {
    TEinzField f;
    f.Name = "email";
    f.Beschriftung = "E-Mail";
    f.BeschriftungNach = "(required)";
    f.Vorgabewert = "a@b.de";
    f.Groesse = "20";
    f.maxLaenge = "80";
    f.Pflicht = true;
    f.Meldung = "Enter an address";
    f.PflichtFeldTyp = kind;
    f.MinPflichtLaenge = 5;
    return f;
}

// The expected start of every row for Beschriftung "E-Mail", including the double blank before
// valign.
const char* kRowStart = "<tr><td align=\"right\"  valign=\"top\" class=\"my\" nowrap>E-Mail</td>\r\n<td class=\"my\">\r\n";

}  // namespace

TEST(EinzFieldRows, StaticRowWithAndWithoutStyleAndClearing) {
    struct Case {
        bool css;
        bool clear;
        std::string expected;
    };
    const std::string input = "<input type=\"text\" name=\"email\" value=\"a@b.de\" size=\"20\" maxlength=\"80\"";
    // css and clearing are independent: class="field" comes first, then the onfocus handler that
    // empties the input.
    const std::vector<Case> cases = {
        {false, false, kRowStart + input + "> (required)</td></tr>\r\n"},
        {true, false, kRowStart + input + " class=\"field\"> (required)</td></tr>\r\n"},
        {true, true, kRowStart + input + " class=\"field\" onfocus=\"this.value = '';\"> (required)</td></tr>\r\n"},
        {false, true, kRowStart + input + " onfocus=\"this.value = '';\"> (required)</td></tr>\r\n"},
    };
    const TGenContext ctx{kLang};
    for (const auto& c : cases) {
        auto f = Field();
        f.VorgabeLoeschen = c.clear;
        EXPECT_SAME_TEXT(c.expected, f.GenCode(c.css, ctx)) << "css=" << c.css << " clear=" << c.clear;
    }
}

TEST(EinzFieldRows, PhpRowPrintsEscapedValueAndErrorOnlyWhenRequired) {
    const TGenContext ctx{kLang};
    auto f = Field();
    // The PHP value comes from $var<name>, passed through htmlspecialchars with ENT_QUOTES and
    // ISO-8859-1 so quotes in the value cannot end the attribute.
    const std::string input = "<input type=\"text\" name=\"email\" value=\"<?php echo htmlspecialchars((string)$varemail, "
                              "ENT_QUOTES, 'ISO-8859-1');?>\" size=\"20\" maxlength=\"80\"";
    EXPECT_SAME_TEXT(kRowStart + input + " class=\"field\"> (required)<br><?php echo $erremail;?></td></tr>\r\n",
                     f.GenCodePHP(true, ctx));
    f.Pflicht = false;
    EXPECT_SAME_TEXT(kRowStart + input + "> (required)</td></tr>\r\n", f.GenCodePHP(false, ctx));
}

TEST(EinzFieldRows, EmptySizeStaysEmpty) {
    auto f = Field();
    f.Groesse.clear();
    // An empty Groesse is printed as size="" rather than being dropped or replaced by a default.
    EXPECT_NE(f.GenCode(false, TGenContext{kLang}).find("size=\"\""), std::string::npos);
}

TEST(EinzFieldChecks, ClientCheckPerKind) {
    const std::string tail =
        "alert(\"Enter an address\");\r\ndocument.QARLEN.email.focus();\r\nreturn false;\r\n}\r\n";
    // Kinds 0, -1 and 7 all fall back to the empty test. Kind 2 replaces commas by dots before
    // isNaN and also tests for empty text, because isNaN of an empty string is false in
    // JavaScript.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "if(document.QARLEN.email.value == \"\")  {\r\n"},
        {-1, "if(document.QARLEN.email.value == \"\")  {\r\n"},
        {7, "if(document.QARLEN.email.value == \"\")  {\r\n"},
        {1, "if(!document.QARLEN.email.value.match(/^[A-Z0-9._%-]+@[A-Z0-9.-]+\\.[A-Z]{2,6}$/i))  {\r\n"},
        {2, "if((isNaN(str_replace(\",\",\".\",document.QARLEN.email.value))) || (document.QARLEN.email.value == "
            "\"\"))  {\r\n"},
        {3, "if(document.QARLEN.email.value.length < 5)  {\r\n"},
    };
    for (const auto& [kind, first] : cases)
        EXPECT_SAME_TEXT(first + tail, Field(kind).GenScript(TGenContext{kLang})) << "kind " << kind;
}

TEST(EinzFieldChecks, ServerCheckPerKind) {
    const std::string tail =
        "{\r\n  $erremail = \"<span style=\\\"color:#00FF00;\\\">Enter an address</span>\";\r\n\t$bFormOK = "
        "false;\r\n}\r\n\r\n";
    // The server address pattern differs from the client one: it requires a letter or digit first
    // and lists both letter cases instead of using /i. Kind 2 needs no empty test here because
    // is_numeric rejects an empty string.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "if ($_POST[\"email\"] == \"\")\r\n"},
        {-1, "if ($_POST[\"email\"] == \"\")\r\n"},
        {1, "if (preg_match(\"|^[a-zA-Z0-9][a-zA-Z0-9._-]*@[a-zA-Z0-9._-]+\\.[a-zA-Z]{2,6}$|\",$_POST[\"email\"]) == "
            "false)\r\n"},
        {2, "if (!is_numeric(str_replace(\",\",\".\",$_POST[\"email\"])))\r\n"},
        {3, "if (strlen($_POST[\"email\"]) < 5)\r\n"},
    };
    for (const auto& [kind, first] : cases) {
        // The context colour "00FF00" appears in the error span.
        TGenContext ctx{kLang, "00FF00"};
        EXPECT_SAME_TEXT(first + tail, Field(kind).GenFormCheckPHP(ctx)) << "kind " << kind;
    }
}

// The default message is "Bitte " + Beschriftung + " ausfuellen", so an empty Beschriftung leaves
// two blanks.
TEST(EinzFieldChecks, DefaultMessageFromLabelAndLanguage) {
    auto f = Field();
    f.Meldung.clear();
    EXPECT_NE(f.GenScript(TGenContext{kLang}).find("alert(\"Bitte E-Mail ausfuellen\");"), std::string::npos);
    f.Beschriftung.clear();
    EXPECT_NE(f.GenScript(TGenContext{kLang}).find("alert(\"Bitte  ausfuellen\");"), std::string::npos);
}

// The alert escapes only the quotes; the PHP string also escapes $ as \$ so $x is not read as a
// variable.
TEST(EinzFieldChecks, QuotesInMessagesCannotBreakTheScriptOrPhp) {
    auto f = Field();
    f.Meldung = "Say \"hi\" $x";
    EXPECT_NE(f.GenScript(TGenContext{kLang}).find("alert(\"Say \\\"hi\\\" $x\");"), std::string::npos);
    EXPECT_NE(f.GenFormCheckPHP(TGenContext{kLang}).find(">Say \\\"hi\\\" \\$x</span>\";"), std::string::npos);
}

// The value variable falls back to Vorgabewert when nothing was posted; the error variable is
// declared only for a required field.
TEST(EinzFieldPhp, ValueVariableAndErrorVariable) {
    auto f = Field();
    EXPECT_SAME_TEXT(
        "if (isset($_POST[\"email\"])) $varemail = $_POST[\"email\"]; else $varemail = \"a@b.de\";\r\n",
        f.GenFormVarPHP());
    EXPECT_EQ("$erremail = \"\";", f.GenErrorVarPHP());
    f.Pflicht = false;
    EXPECT_EQ("", f.GenErrorVarPHP());
}

// Storing wraps the value in escape(); restoring assigns GetCookie's result directly.
TEST(EinzFieldCookies, SetAndRestoreStatements) {
    const auto f = Field();
    EXPECT_SAME_TEXT("   document.QARLEN.email.value = GetCookie(\"email\");\r\n\r\n", f.GenSetCookieValues());
    EXPECT_SAME_TEXT(
        "   cookie_email = 'email=' + escape(document.QARLEN.email.value);\r\n   document.cookie = "
        "cookie_email;\r\n\r\n",
        f.GenSetCookie());
}

TEST(EinzFieldXml, WritesChildrenInOrderAndReadsThemBack) {
    auto f = Field(3);
    f.VorgabeLoeschen = true;
    f.Cookie = true;
    pugi::xml_document doc;
    auto node = doc.append_child("forms");
    f.SetXMLNode(node);
    std::vector<std::string> names;
    for (const auto& c : node.children()) names.push_back(c.name());
    const std::vector<std::string> expected = {"typ",     "name",   "beschriftung", "beschriftungnach", "vorgabewert",
                                               "groesse", "maxLaenge", "pflicht", "meldung", "vorgabeloeschen",
                                               "pflichttyp", "mindestLaenge", "Cookie"};
    EXPECT_EQ(expected, names);
    // A true Pflicht is written as "-1".
    EXPECT_STREQ("-1", node.child("pflicht").text().get());

    auto back = CreateFieldFromNode(node);
    auto* e = dynamic_cast<TEinzField*>(back.get());
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(f.Name, e->Name);
    EXPECT_EQ(f.Beschriftung, e->Beschriftung);
    EXPECT_EQ(f.BeschriftungNach, e->BeschriftungNach);
    EXPECT_EQ(f.Vorgabewert, e->Vorgabewert);
    EXPECT_EQ(f.Groesse, e->Groesse);
    EXPECT_EQ(f.maxLaenge, e->maxLaenge);
    EXPECT_EQ(f.Meldung, e->Meldung);
    EXPECT_TRUE(e->Pflicht && e->VorgabeLoeschen && e->Cookie);
    EXPECT_EQ(3, e->PflichtFeldTyp);
    EXPECT_EQ(5, e->MinPflichtLaenge);
}

// This element places pflicht before maxLaenge and Cookie before pflichttyp, which differs from
// the written order, and it still loads. "True" reads as true, the unreadable "yes" leaves Cookie
// false, "$2" is hex for 2, and the missing children give an empty BeschriftungNach and
// MinPflichtLaenge 0.
TEST(EinzFieldXml, OlderElementWithoutOptionalChildrenAndBadOptionalValues) {
    pugi::xml_document doc;
    doc.load_string(
        "<forms><typ>TEinzField</typ><name>n</name><beschriftung>L</beschriftung><vorgabewert/>"
        "<groesse>15</groesse><pflicht>True</pflicht><maxLaenge>100</maxLaenge><meldung/>"
        "<Cookie>yes</Cookie><pflichttyp>$2</pflichttyp></forms>");
    auto f = CreateFieldFromNode(doc.first_child());
    auto* e = dynamic_cast<TEinzField*>(f.get());
    ASSERT_NE(nullptr, e);
    EXPECT_TRUE(e->Pflicht);
    EXPECT_FALSE(e->Cookie);  // unreadable optional value takes its default
    EXPECT_EQ(2, e->PflichtFeldTyp);
    EXPECT_EQ(0, e->MinPflichtLaenge);
    EXPECT_EQ("", e->BeschriftungNach);
}

TEST(EinzFieldXml, MissingOrBadMandatoryChildFails) {
    const std::vector<std::pair<std::string, std::string>> children = {
        {"name", "n"},         {"beschriftung", "L"}, {"vorgabewert", ""}, {"groesse", "15"},
        {"pflicht", "0"}, {"maxLaenge", "100"},  {"meldung", ""}};
    // Builds the element leaving out the child named skip, and replaces the pflicht text when
    // badPflicht is non-empty.
    auto element = [&](const std::string& skip, const std::string& badPflicht) {
        std::string xml = "<forms><typ>TEinzField</typ>";
        for (const auto& [name, value] : children) {
            if (name == skip) continue;
            xml += "<" + name + ">" + (name == "pflicht" && !badPflicht.empty() ? badPflicht : value) + "</" + name + ">";
        }
        return xml + "</forms>";
    };
    pugi::xml_document ok;
    ok.load_string(element("", "").c_str());
    EXPECT_NO_THROW(CreateFieldFromNode(ok.first_child()));
    // Each mandatory child in turn is left out, and every such element must fail with
    // TFieldReadError.
    for (const auto& [name, value] : children) {
        pugi::xml_document doc;
        doc.load_string(element(name, "").c_str());
        EXPECT_THROW(CreateFieldFromNode(doc.first_child()), TFieldReadError) << name;
    }
    pugi::xml_document bad;
    bad.load_string(element("", "yes").c_str());
    EXPECT_THROW(CreateFieldFromNode(bad.first_child()), TFieldReadError);
}

// The typ lookup is case-sensitive, and TCheckBoxFieldSimple is not a registered type.
TEST(FieldRegistry, TypTextMustMatchExactly) {
    pugi::xml_document doc;
    doc.load_string("<forms><typ>teinzfield</typ><name>n</name></forms>");
    EXPECT_THROW(CreateFieldFromNode(doc.first_child()), TFieldReadError);
    EXPECT_EQ(nullptr, FindFieldType("TCheckBoxFieldSimple"));
}

TEST(StoredValues, BooleanAndIntegerReadings) {
    // Any integer reads as a boolean with only 0 false, so "42" is true and "0.0" is false; true
    // and false match in any case; empty text, a leading blank or trailing characters give no
    // value.
    const std::vector<std::pair<std::string, std::optional<bool>>> bools = {
        {"-1", true}, {"0", false}, {"1", true}, {"42", true}, {"TRUE", true}, {"true", true}, {"False", false},
        {"0.0", false}, {"yes", std::nullopt}, {"", std::nullopt}, {" 1", std::nullopt}, {"1x", std::nullopt}};
    for (const auto& [text, value] : bools) EXPECT_EQ(value, ParseStoredBool(text)) << "\"" << text << "\"";
    // "$" marks hex and may follow a minus sign ("-$10" is -16); "$FFFFFFFF" wraps to -1 as 32
    // bits, while decimal 2147483648 is out of range and gives no value, as do "$" alone and
    // "--1".
    const std::vector<std::pair<std::string, std::optional<int>>> ints = {
        {"0", 0}, {"-1", -1}, {"17", 17}, {"$1F", 31}, {"-$10", -16}, {"$FFFFFFFF", -1}, {"2147483648", std::nullopt},
        {"", std::nullopt}, {"1.5", std::nullopt}, {"abc", std::nullopt}, {"$", std::nullopt}, {"--1", std::nullopt}};
    for (const auto& [text, value] : ints) EXPECT_EQ(value, ParseStoredInt(text)) << "\"" << text << "\"";
}
