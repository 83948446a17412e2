/*
 * Tests the snippet builders BuildLinkSnippet and BuildPopUpSnippet and the script helpers
 * ColorDigits and ScriptLiteral using tables of cases. Each case gives an input and the exact
 * expected string, and results are compared as std::string so that a failure prints readable text.
 * Every pop-up case starts from one default link and applies a single change, so its expected
 * string differs from the defaults only where that change acts.
 */
#include "LinkSnippet.h"

#include "EditorScripts.h"

#include <QColor>

#include <functional>

#include <gtest/gtest.h>

namespace valdrin::htmledit {
namespace {

// Converting to std::string lets gtest print both sides of a failed comparison.
std::string S(const QString& text) { return text.toStdString(); }

TEST(LinkSnippetTest, OrdinaryLink) {
    const struct {
        const char* name;
        // Brace-initialised in declaration order: address, target, then content as {image flag,
        // text}.
        TLink link;
        QString expected;
    } cases[] = {
        {"text", {"http://example.org/", "_self", {false, "Beispiel"}},
         "<a href=\"http://example.org/\" target=\"_self\">Beispiel</a>"},
        {"markup in the text stays", {"http://example.org/", "_blank", {false, "<b>fett</b> &amp; mehr"}},
         "<a href=\"http://example.org/\" target=\"_blank\"><b>fett</b> &amp; mehr</a>"},
        {"custom target", {"seite.html", "rechts", {false, "x"}}, "<a href=\"seite.html\" target=\"rechts\">x</a>"},
        {"image", {"http://example.org/", "_top", {true, "bilder/logo.gif"}},
         "<a href=\"http://example.org/\" target=\"_top\"><img src=\"bilder/logo.gif\" border=\"0\"></a>"},
        {"empty content", {"http://", "_self", {false, ""}}, "<a href=\"http://\" target=\"_self\"></a>"},
        {"quotes in addresses cannot end the attribute",
         {"http://x/a\"b'c", "_self", {true, "http://x/\"logo'.gif"}},
         "<a href=\"http://x/a%22b%27c\" target=\"_self\"><img src=\"http://x/%22logo%27.gif\" border=\"0\"></a>"},
    };
    // Text content goes in unescaped, while image content becomes an img tag with border="0". In
    // both href and src, a double quote becomes %22 and an apostrophe becomes %27.
    for (const auto& c : cases) EXPECT_EQ(S(BuildLinkSnippet(c.link)), S(c.expected)) << c.name;
}

// Width, height and position are strings and are pasted into the script as typed; ownPosition and
// the five flags keep their default-constructed values.
TPopUpLink Defaults() {
    TPopUpLink link;
    link.url = "http://";
    link.content = {false, "Info"};
    link.width = "500";
    link.height = "400";
    link.left = "100";
    link.top = "100";
    return link;
}

TEST(LinkSnippetTest, PopUpLink) {
    const QString head = "<a href=\"#\" onclick=\"javascript:window.open('";
    const struct {
        const char* name;
        std::function<void(TPopUpLink&)> change;
        QString expected;
    } cases[] = {
        {"all defaults", [](TPopUpLink&) {},
         head + "http://','POPUP','width=500,height=400,hotkeys=0,menubar=0,locationbar=0,resizeable=0,status=0');"
                "return false;\">Info</a>"},
        {"all flags",
         [](TPopUpLink& l) { l.hotkeys = l.menuBar = l.locationBar = l.resizable = l.statusBar = true; },
         head + "http://','POPUP','width=500,height=400,hotkeys=1,menubar=1,locationbar=1,resizeable=1,status=1');"
                "return false;\">Info</a>"},
        {"hotkeys only", [](TPopUpLink& l) { l.hotkeys = true; },
         head + "http://','POPUP','width=500,height=400,hotkeys=1,menubar=0,locationbar=0,resizeable=0,status=0');"
                "return false;\">Info</a>"},
        {"status only", [](TPopUpLink& l) { l.statusBar = true; },
         head + "http://','POPUP','width=500,height=400,hotkeys=0,menubar=0,locationbar=0,resizeable=0,status=1');"
                "return false;\">Info</a>"},
        {"own position: left before top",
         [](TPopUpLink& l) {
             // With ownPosition set, left comes before top at the end of the option list.
             l.ownPosition = true;
             l.left = "40";
             l.top = "20";
         },
         head + "http://','POPUP','width=500,height=400,hotkeys=0,menubar=0,locationbar=0,resizeable=0,status=0,"
                "left=40,top=20');return false;\">Info</a>"},
        {"position ignored without own position",
         [](TPopUpLink& l) {
             // Without ownPosition, changed left and top values leave the snippet unchanged.
             l.left = "40";
             l.top = "20";
         },
         head + "http://','POPUP','width=500,height=400,hotkeys=0,menubar=0,locationbar=0,resizeable=0,status=0');"
                "return false;\">Info</a>"},
        {"numbers as typed, image content",
         [](TPopUpLink& l) {
             // Nothing is validated here: "50%" and an empty height give "width=50%,height=".
             l.url = "http://example.org/info.html";
             l.width = "50%";
             l.height = "";
             l.content = {true, "i.png"};
         },
         head + "http://example.org/info.html','POPUP','width=50%,height=,hotkeys=0,menubar=0,locationbar=0,"
                "resizeable=0,status=0');return false;\"><img src=\"i.png\" border=\"0\"></a>"},
        {"an apostrophe cannot end the script string", [](TPopUpLink& l) { l.url = "http://x/it's"; },
         head + "http://x/it%27s','POPUP','width=500,height=400,hotkeys=0,menubar=0,locationbar=0,resizeable=0,"
                "status=0');return false;\">Info</a>"},
    };
    // Each case starts from a fresh Defaults(), so changes from earlier cases never carry over.
    for (const auto& c : cases) {
        TPopUpLink link = Defaults();
        c.change(link);
        EXPECT_EQ(S(BuildPopUpSnippet(link)), S(c.expected)) << c.name;
    }
}

// Two uppercase hex digits per channel in red, green, blue order, zero-padded, for example (1,2,3)
// gives "010203".
TEST(EditorScriptsTest, ColourDigits) {
    const struct {
        QColor color;
        const char* expected;
    } cases[] = {
        {QColor(0, 0, 0), "000000"},
        {QColor(255, 255, 255), "FFFFFF"},
        {QColor(0x12, 0xAB, 0xEF), "12ABEF"},
        {QColor(1, 2, 3), "010203"},
    };
    for (const auto& c : cases) EXPECT_EQ(S(ColorDigits(c.color)), c.expected);
}

// The result is wrapped in double quotes, and double quotes, backslashes, CR, LF and tab are
// escaped. Apostrophes, "</script>" and non-ASCII letters pass through unchanged, and empty text
// gives a pair of quotes.
TEST(EditorScriptsTest, LiteralsKeepEveryCharacter) {
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {"", "\"\""},
        {"a\"b", "\"a\\\"b\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"Zeile\r\nTab\t", "\"Zeile\\r\\nTab\\t\""},
        {"'</script>", "\"'</script>\""},
        {"äöü€", "\"äöü€\""},
    };
    for (const auto& c : cases) EXPECT_EQ(S(ScriptLiteral(c.text)), S(c.expected)) << S(c.text);
}

}  // namespace
}  // namespace valdrin::htmledit
