/*
 * Checks TPassField: its password rows on static and PHP pages, and that these equal TEinzField's
 * rows apart from the input type. It also covers the not-empty checks, the escaping of the PHP
 * default, the missing cookie code, and the XML children and defaults.
 */
#include "FieldTestUtil.h"

#include "fields/EinzField.h"
#include "fields/PassField.h"

using namespace valdrin;
using namespace valdrin::test;

namespace {

// Groesse "12" becomes size and maxLaenge "20" becomes maxlength, as kInput shows.
TPassField Field() {
    TPassField f;
    f.Name = "pw";
    f.Beschriftung = "Passwort";
    f.BeschriftungNach = "(geheim)";
    f.Vorgabewert = "abc";
    f.Groesse = "12";
    f.maxLaenge = "20";
    f.Pflicht = true;
    f.Meldung = "Passwort fehlt";
    return f;
}

// The static row writes the default "abc" straight into the value attribute.
const std::string kInput = "<input type=\"password\" name=\"pw\" value=\"abc\" size=\"12\" maxlength=\"20\"";
// The PHP row replaces the literal default with the escaped $varpw.
const std::string kPhpInput =
    "<input type=\"password\" name=\"pw\" value=\"<?php echo htmlspecialchars((string)$varpw, ENT_QUOTES, "
    "'ISO-8859-1');?>\" size=\"12\" maxlength=\"20\"";

}  // namespace

// The class comes before the onfocus handler. The error echo appears only on the PHP page and only
// for a required field.
TEST(PassFieldRows, StaticAndPhpRowsForStyleClearingAndRequired) {
    struct Case {
        bool css, clear, required;
        std::string row, phpRow;
    };
    const std::string cls = " class=\"field\"";
    const std::string focus = " onfocus=\"this.value = '';\"";
    const std::string err = "<br><?php echo $errpw;?>";
    const std::string end = "</td></tr>\r\n";
    const std::vector<Case> cases = {
        {false, false, true, kInput + "> (geheim)" + end, kPhpInput + "> (geheim)" + err + end},
        {true, false, false, kInput + cls + "> (geheim)" + end, kPhpInput + cls + "> (geheim)" + end},
        {true, true, true, kInput + cls + focus + "> (geheim)" + end, kPhpInput + cls + focus + "> (geheim)" + err + end},
        {false, true, false, kInput + focus + "> (geheim)" + end, kPhpInput + focus + "> (geheim)" + end},
    };
    const TGenContext ctx{FieldLang()};
    for (const auto& c : cases) {
        auto f = Field();
        f.VorgabeLoeschen = c.clear;
        f.Pflicht = c.required;
        EXPECT_SAME_TEXT(RowStart("Passwort") + c.row, f.GenCode(c.css, ctx)) << c.css << c.clear << c.required;
        EXPECT_SAME_TEXT(RowStart("Passwort") + c.phpRow, f.GenCodePHP(c.css, ctx)) << c.css << c.clear << c.required;
    }
}

// TEinzField is given the same members, and its rows are taken as the template for the expected
// password rows.
TEST(PassFieldRows, DiffersFromTheSingleLineRowOnlyInTheInputType) {
    auto p = Field();
    p.VorgabeLoeschen = true;
    TEinzField e;
    e.Name = p.Name;
    e.Beschriftung = p.Beschriftung;
    e.BeschriftungNach = p.BeschriftungNach;
    e.Pflicht = p.Pflicht;
    e.VorgabeLoeschen = true;
    e.Vorgabewert = p.Vorgabewert;
    e.Groesse = p.Groesse;
    e.maxLaenge = p.maxLaenge;
    const TGenContext ctx{FieldLang()};
    for (const bool css : {false, true}) {
        std::string row = e.GenCode(css, ctx);
        // The 11 characters replaced are exactly the length of type="text". If the attribute were
        // absent, find would return npos and replace would throw std::out_of_range, which fails
        // the test.
        row.replace(row.find("type=\"text\""), 11, "type=\"password\"");
        EXPECT_SAME_TEXT(row, p.GenCode(css, ctx));
        std::string phpRow = e.GenCodePHP(css, ctx);
        phpRow.replace(phpRow.find("type=\"text\""), 11, "type=\"password\"");
        EXPECT_SAME_TEXT(phpRow, p.GenCodePHP(css, ctx));
    }
}

// A non-empty Meldung is used verbatim. An empty one gives "Bitte Passwort ausfuellen", built from
// the language texts and the label. The error colour comes from the context as 123ABC.
TEST(PassFieldChecks, AlwaysTheNotEmptyChecksWithOwnOrDefaultMessage) {
    const TGenContext ctx{FieldLang(), "123ABC"};
    struct Case {
        std::string meldung, message;
    };
    for (const auto& c : std::vector<Case>{{"Passwort fehlt", "Passwort fehlt"}, {"", "Bitte Passwort ausfuellen"}}) {
        auto f = Field();
        f.Meldung = c.meldung;
        EXPECT_SAME_TEXT("if(document.QARLEN.pw.value == \"\")  {\r\nalert(\"" + c.message +
                             "\");\r\ndocument.QARLEN.pw.focus();\r\nreturn false;\r\n}\r\n",
                         f.GenScript(ctx));
        EXPECT_SAME_TEXT("if ($_POST[\"pw\"] == \"\")\r\n{\r\n  $errpw = \"<span style=\\\"color:#123ABC;\\\">" +
                             c.message + "</span>\";\r\n\t$bFormOK = false;\r\n}\r\n\r\n",
                         f.GenFormCheckPHP(ctx));
    }
}

// The default is escaped for a double-quoted PHP string. a"$b becomes a\"\$b, so the quote cannot
// end the string and $b is not read as a variable.
TEST(PassFieldPhp, ValueVariableKeepsTheDefaultSafeInsidePhp) {
    auto f = Field();
    EXPECT_SAME_TEXT("if (isset($_POST[\"pw\"])) $varpw = $_POST[\"pw\"]; else $varpw = \"abc\";\r\n", f.GenFormVarPHP());
    f.Vorgabewert = "a\"$b";
    EXPECT_SAME_TEXT("if (isset($_POST[\"pw\"])) $varpw = $_POST[\"pw\"]; else $varpw = \"a\\\"\\$b\";\r\n",
                     f.GenFormVarPHP());
    // GenErrorVarPHP starts the error variable empty, so the echo in the row prints nothing until
    // a check fails.
    EXPECT_EQ("$errpw = \"\";", f.GenErrorVarPHP());
}

// Even with the Cookie flag set, both cookie generators return empty strings.
TEST(PassFieldCookies, NeverStoredEvenWithCookieOn) {
    auto f = Field();
    f.Cookie = true;
    EXPECT_EQ("", f.GenSetCookie());
    EXPECT_EQ("", f.GenSetCookieValues());
}

TEST(PassFieldXml, ChildrenInOrderAndRoundTrip) {
    auto f = Field();
    f.VorgabeLoeschen = true;
    f.Cookie = true;
    pugi::xml_document doc;
    f.SetXMLNode(doc.append_child("forms"));
    const std::vector<std::string> order = {"typ",     "name",      "beschriftung", "beschriftungnach",
                                            "vorgabewert", "groesse", "maxLaenge",  "pflicht",
                                            "meldung", "vorgabeloeschen", "Cookie"};
    EXPECT_EQ(order, ChildNames(doc.first_child()));
    // The typ child holds the class name that reading uses to pick the field type.
    EXPECT_STREQ("TPassField", doc.first_child().child("typ").text().get());

    // ThroughXml returns the reread field as TPassField; a null result fails the next assertion.
    const auto back = ThroughXml<TPassField>(f);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(std::make_tuple(f.Name, f.Beschriftung, f.BeschriftungNach, f.Vorgabewert, f.Groesse, f.maxLaenge,
                              f.Pflicht, f.Meldung, f.VorgabeLoeschen, f.Cookie),
              std::make_tuple(back->Name, back->Beschriftung, back->BeschriftungNach, back->Vorgabewert, back->Groesse,
                              back->maxLaenge, back->Pflicht, back->Meldung, back->VorgabeLoeschen, back->Cookie));
}

// Optional children with unusual values: vorgabeloeschen "ja" reads as false, Cookie "1" reads as
// true, and a missing beschriftungnach reads as empty. The mandatory pflicht "true" reads as true.
TEST(PassFieldXml, OlderElementsAndMandatoryChildren) {
    const std::vector<std::pair<std::string, std::string>> mandatory = {
        {"name", "pw"}, {"beschriftung", "P"}, {"vorgabewert", ""},  {"groesse", "15"},
        {"pflicht", "true"}, {"maxLaenge", "100"}, {"meldung", ""}};
    ExpectAllMandatory("TPassField", mandatory);
    auto withBadOptionals = mandatory;
    withBadOptionals.push_back({"vorgabeloeschen", "ja"});
    withBadOptionals.push_back({"Cookie", "1"});
    const auto f = ReadElement(Element("TPassField", withBadOptionals));
    const auto* p = dynamic_cast<const TPassField*>(f.get());
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(p->Pflicht);
    EXPECT_FALSE(p->VorgabeLoeschen);
    EXPECT_TRUE(p->Cookie);
    EXPECT_EQ("", p->BeschriftungNach);
}
