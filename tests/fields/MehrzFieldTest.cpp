/*
 * Checks TMehrzField's generated output: the static and PHP textarea rows, the length script, the
 * client and server not-empty checks, the PHP value variable, the cookie lines and the XML
 * element. Each test starts from Field() and overrides only the members under test, then compares
 * the whole generated text with EXPECT_SAME_TEXT. The XML tests write the field with SetXMLNode
 * and read it back with CreateFieldFromNode or ReadElement. This pins both the order of the
 * children and the values that missing optional children load as.
 */
#include "FieldTestUtil.h"

#include "fields/MehrzField.h"

using namespace valdrin;
using namespace valdrin::test;

namespace {

// Every text member is set to a distinct value so each expected string shows where it lands:
// Breite "40" becomes cols, Hoehe "5" becomes rows, and Vorgabewert "Hallo" becomes the static
// textarea content.
TMehrzField Field() {
    TMehrzField f;
    f.Name = "msg";
    f.Beschriftung = "Nachricht";
    f.BeschriftungNach = "(frei)";
    f.Vorgabewert = "Hallo";
    f.Hoehe = "5";
    f.Breite = "40";
    f.Pflicht = true;
    f.Meldung = "Text fehlt";
    f.zeichenAnzeigeText = "Zeichen frei";
    return f;
}

// The fixed start of the opening tag; cols comes before rows, and any class or handler attributes
// follow it.
const std::string kArea = "<textarea name=\"msg\" cols=\"40\" rows=\"5\"";
// On the PHP page the textarea holds the escaped $varmsg instead of the literal default, so a
// posted value reappears after a failed check.
const std::string kEcho = "<?php echo htmlspecialchars((string)$varmsg, ENT_QUOTES, 'ISO-8859-1');?>";

}  // namespace

// The handler attributes depend on maxLaenge, not on the counter. In case five the counter is on
// but the limit is empty, so there is no onkeyup, yet the counter input still appears with value
// "". In case four the counter input's value is the limit "200", and it takes the class only when
// css is on.
TEST(MehrzFieldRows, AreaCounterAndKeyHandlerCombinations) {
    struct Case {
        bool css, clear, counter, required;
        std::string maxLaenge;
        std::string tagTail;  // after the textarea's fixed attributes, up to ">"
        std::string counterText;
    };
    const std::string cls = " class=\"field\"";
    const std::string focus = " onfocus=\"this.value = '';\"";
    // The trailing blank after the handler is part of the generated tag and must stay in the
    // expected text.
    const std::string keys = " onkeyup=\"javascript:zaehle_msg()\" ";
    const std::vector<Case> cases = {
        {false, false, false, true, "", "", ""},
        {true, false, false, false, "", cls, ""},
        {false, true, false, true, "200", focus + keys, ""},
        {true, true, true, false, "200", cls + focus + keys,
         "<br><input name=\"anzeige_msg\" type=\"text\" size=\"8\" readonly value=\"200\"" + cls + "> Zeichen frei"},
        {false, false, true, true, "",
         "", "<br><input name=\"anzeige_msg\" type=\"text\" size=\"8\" readonly value=\"\"> Zeichen frei"},
    };
    const TGenContext ctx{FieldLang()};
    for (const auto& c : cases) {
        auto f = Field();
        f.VorgabeLoeschen = c.clear;
        f.zeichenAnzeige = c.counter;
        f.maxLaenge = c.maxLaenge;
        f.Pflicht = c.required;
        // Both pages share this opening tag; they differ only in the textarea content and in the
        // error echo.
        const std::string open = RowStart("Nachricht") + kArea + c.tagTail + ">";
        // Streaming the flags after the check names the failing case in the failure message.
        EXPECT_SAME_TEXT(open + "Hallo</textarea> (frei)" + c.counterText + "</td></tr>\r\n", f.GenCode(c.css, ctx))
            << c.css << c.clear << c.counter << c.maxLaenge;
        // The error echo comes after the counter text, and only for a required field.
        EXPECT_SAME_TEXT(open + kEcho + "</textarea> (frei)" + c.counterText +
                             (c.required ? "<br><?php echo $errmsg;?>" : "") + "</td></tr>\r\n",
                         f.GenCodePHP(c.css, ctx))
            << c.css << c.clear << c.counter << c.maxLaenge;
    }
}

// GenScriptLength returns an empty string whenever maxLaenge is empty, whatever the counter flag.
// With a limit it writes zaehle_msg. The counter line is added only when the counter is on.
TEST(MehrzFieldLengthScript, OnlyWithALimitAndCounterLineOnlyWithTheCounter) {
    // Past the limit the script puts back the last accepted value held in formfeld, rather than
    // cutting the text; otherwise it records the current value as accepted.
    const std::string head =
        "<script type=\"text/javascript\">\r\n<!--\r\nfunction zaehle_msg()\r\n{\r\n"
        "\tif (window.document.QARLEN.msg.value.length>200)\r\n\t{\r\n\t\twindow.document.QARLEN.msg.value=formfeld;\r\n"
        " \t\treturn;\r\n\t}\r\n \telse\r\n\t{\r\n\t\tformfeld = window.document.QARLEN.msg.value;\r\n";
    // The display shows the limit minus the current length. With 150 characters typed, 200 - 150
    // leaves 50.
    const std::string counter =
        " \t\twindow.document.QARLEN.anzeige_msg.value = 200-window.document.QARLEN.msg.value.length;\r\n";
    const std::string tail = "\t}\r\n}\r\n//--></script>\r\n";
    struct Case {
        std::string maxLaenge;
        bool counter;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"", false, ""},
        {"", true, ""},
        {"200", false, head + tail},
        {"200", true, head + counter + tail},
    };
    for (const auto& c : cases) {
        auto f = Field();
        f.maxLaenge = c.maxLaenge;
        f.zeichenAnzeige = c.counter;
        EXPECT_SAME_TEXT(c.expected, f.GenScriptLength()) << c.maxLaenge << c.counter;
    }
}

// With Meldung cleared, both the alert and the PHP error use the default message built from the
// language texts and the label "Nachricht".
TEST(MehrzFieldChecks, NotEmptyChecksAndTextCookies) {
    // The context's second value is the error colour; it appears in the PHP span as color:#00AA00.
    const TGenContext ctx{FieldLang(), "00AA00"};
    auto f = Field();
    f.Meldung.clear();
    EXPECT_SAME_TEXT(
        "if(document.QARLEN.msg.value == \"\")  {\r\nalert(\"Bitte Nachricht ausfuellen\");\r\n"
        "document.QARLEN.msg.focus();\r\nreturn false;\r\n}\r\n",
        f.GenScript(ctx));
    // The server check stores the message in $errmsg, named "err" plus the field name, and clears
    // $bFormOK so the form is shown again.
    EXPECT_SAME_TEXT(
        "if ($_POST[\"msg\"] == \"\")\r\n{\r\n  $errmsg = \"<span style=\\\"color:#00AA00;\\\">Bitte Nachricht "
        "ausfuellen</span>\";\r\n\t$bFormOK = false;\r\n}\r\n\r\n",
        f.GenFormCheckPHP(ctx));
    // When nothing was posted, the PHP variable falls back to the Vorgabewert "Hallo".
    EXPECT_SAME_TEXT("if (isset($_POST[\"msg\"])) $varmsg = $_POST[\"msg\"]; else $varmsg = \"Hallo\";\r\n",
                     f.GenFormVarPHP());
    // The refill line reads the cookie named after the field back into the textarea; the store
    // line below writes it with escape().
    EXPECT_SAME_TEXT("   document.QARLEN.msg.value = GetCookie(\"msg\");\r\n\r\n", f.GenSetCookieValues());
    EXPECT_SAME_TEXT(
        "   cookie_msg = 'msg=' + escape(document.QARLEN.msg.value);\r\n   document.cookie = cookie_msg;\r\n\r\n",
        f.GenSetCookie());
}

TEST(MehrzFieldXml, ChildrenInOrderAndMultiLineDefaultSurvivesRepeatedSaves) {
    auto f = Field();
    // The default holds CR LF pairs and an empty line; the reread must give back exactly these
    // line ends.
    f.Vorgabewert = "Zeile 1\r\nZeile 2\r\n\r\nZeile 4";
    f.maxLaenge = "300";
    f.zeichenAnzeige = true;
    f.VorgabeLoeschen = true;
    f.Cookie = true;
    pugi::xml_document doc;
    f.SetXMLNode(doc.append_child("forms"));
    // The expected children in the exact order that SetXMLNode writes them.
    const std::vector<std::string> order = {"typ",     "name",      "beschriftung",   "beschriftungnach",
                                            "vorgabewert", "hoehe", "breite",         "pflicht",
                                            "meldung", "maxLaenge", "zeichenAnzeige", "zeichenAnzeigeText",
                                            "vorgabeloeschen", "Cookie"};
    EXPECT_EQ(order, ChildNames(doc.first_child()));

    // Through real XML text twice, with the reader's end-of-line handling.
    auto copy = std::make_unique<TMehrzField>(f);
    // Each round writes the previous round's result, so a line-end change that only builds up over
    // repeated saves would still show.
    for (int round = 0; round < 2; ++round) {
        pugi::xml_document out;
        copy->SetXMLNode(out.append_child("forms"));
        std::ostringstream text;
        out.save(text);
        pugi::xml_document in;
        // Loading the saved text puts the value through the XML reader's end-of-line handling,
        // which an in-memory node would skip.
        ASSERT_TRUE(in.load_string(text.str().c_str()));
        auto read = CreateFieldFromNode(in.first_child());
        // release hands ownership to copy; if the created field is of another type, the cast gives
        // null and the next assertion stops the test.
        copy.reset(dynamic_cast<TMehrzField*>(read.release()));
        ASSERT_NE(nullptr, copy);
    }
    // The default gets its own comparison so that a line-end difference is printed in readable
    // form.
    EXPECT_SAME_TEXT(f.Vorgabewert, copy->Vorgabewert);
    EXPECT_EQ(std::make_tuple(f.Name, f.Beschriftung, f.BeschriftungNach, f.Hoehe, f.Breite, f.Pflicht, f.Meldung,
                              f.maxLaenge, f.zeichenAnzeige, f.zeichenAnzeigeText, f.VorgabeLoeschen, f.Cookie),
              std::make_tuple(copy->Name, copy->Beschriftung, copy->BeschriftungNach, copy->Hoehe, copy->Breite,
                              copy->Pflicht, copy->Meldung, copy->maxLaenge, copy->zeichenAnzeige,
                              copy->zeichenAnzeigeText, copy->VorgabeLoeschen, copy->Cookie));
}

// An element holding only the mandatory children loads with an empty limit, an empty counter text
// and the counter off, so neither the length script nor the key handler is produced.
TEST(MehrzFieldXml, ElementFromBeforeTheCounterLoadsWithoutLimit) {
    const std::vector<std::pair<std::string, std::string>> mandatory = {
        {"name", "m"},   {"beschriftung", "M"}, {"vorgabewert", "x"}, {"hoehe", "5"},
        {"breite", "40"}, {"pflicht", "0"},     {"meldung", ""}};
    // The same list given to ExpectAllMandatory also forms the smallest element that is read
    // below.
    ExpectAllMandatory("TMehrzField", mandatory);
    const auto f = ReadElement(Element("TMehrzField", mandatory));
    const auto* m = dynamic_cast<const TMehrzField*>(f.get());
    ASSERT_NE(nullptr, m);
    EXPECT_EQ("", m->maxLaenge);
    EXPECT_FALSE(m->zeichenAnzeige);
    EXPECT_EQ("", m->zeichenAnzeigeText);
    EXPECT_EQ("", m->GenScriptLength());
    // npos means the row holds no onkeyup attribute.
    EXPECT_EQ(std::string::npos, m->GenCode(false, TGenContext{FieldLang()}).find("onkeyup"));
}
