/*
 * Drives the page generator from end to end. Each test builds a TFormDocument, writes a template
 * into a temporary copy of the shipped data folder and runs GeneratePage for the HTML or PHP kind.
 * It then compares the produced text, in which every line ends with CRLF. Other tests pin down the
 * helpers the generator relies on: block removal and piecewise replacement, LoadAppFile's line
 * endings, colour conversion, calendar assets, and page encoding and writing. A last test checks
 * that the shipped templates hold the placeholders they need. AppFolder is the shared fixture, and
 * because Html and Php rewrite the template file before each run, one folder serves many templates
 * in turn.
 */
#include "SampleForms.h"
#include "TestUtil.h"

#include "generate/CalendarAssets.h"
#include "generate/GenHTML.h"
#include "generate/GenPHP.h"
#include "generate/KvRGBToHTML.h"
#include "generate/PageExport.h"
#include "generate/TemplateText.h"
#include "support/TextEncoding.h"
#include "fields/EinzField.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace valdrin;
using valdrin::test::ReadFile;
using valdrin::test::TempDir;

namespace {

// An application folder with the shipped assets and a template of the test's own.
class AppFolder {
public:
    // dir_ is constructed before this body runs, so the recursive copy lands in an existing empty
    // folder. It brings along the templates and the cal and captcha subfolders that later tests
    // read, remove or rename.
    AppFolder() {
        std::filesystem::copy(VALDRIN_SOURCE_DIR "/data", dir_.Path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    std::string Path() const { return dir_.Path(); }
    void Write(const std::string& name, const std::string& text) const { dir_.Write(name, text); }

    // The generator reads the template from the folder and not from this argument, so the file is
    // overwritten first. The last template written stays in place for any direct GeneratePage call
    // that follows.
    std::string Html(const TFormDocument& doc, const std::string& templateText) const {
        Write("template.htm", templateText);
        return GeneratePage(doc, TPageKind::Html, {Path(), lang_});
    }
    // The PHP kind reads template_php.htm instead of template.htm, with the same folder and
    // language table.
    std::string Php(const TFormDocument& doc, const std::string& templateText) const {
        Write("template_php.htm", templateText);
        return GeneratePage(doc, TPageKind::Php, {Path(), lang_});
    }

private:
    TempDir dir_;
    // Passed to every generation made through this fixture; tests that need other texts call
    // GeneratePage themselves.
    TTableLangTexts lang_ = test::SampleLanguage();
};

// One row of the placeholder table. what labels the failure message, setup changes a default
// document, and expected carries the trailing CRLF that loading the one-line template adds.
struct PlaceholderCase {
    const char* what;
    std::function<void(TFormDocument&)> setup;
    std::string templateText;
    std::string expected;
};

}  // namespace

TEST(CodeExportSharedPlaceholders, EachReplacementAsSpecified) {
    // Each template is a single line, so every expected value ends in one CRLF unless the
    // replacement brings its own line ends. Matching is case-sensitive and exact: "<!-- title -->"
    // and the spaced "<!-- TARGET -->" stay as written, and only "<!--TARGET-->" is the target
    // placeholder.
    const PlaceholderCase cases[] = {
        {"title twice", [](TFormDocument& d) { d.FormSettings.edtTitel = "Kontakt"; },
         "<!-- TITLE -->|<!-- TITLE -->", "Kontakt|Kontakt\r\n"},
        {"lower-case placeholder stays", [](TFormDocument& d) { d.FormSettings.edtTitel = "Kontakt"; },
         "<!-- title -->", "<!-- title -->\r\n"},
        {"FORMTITLE block follows the page title, not the heading",
         [](TFormDocument& d) { d.FormSettings.edtFormTitel = "Heading"; },
         "a<!-- FORMTITLE_BEGIN --><h1><!-- FORMTITLE --></h1><!-- FORMTITLE_END -->b", "ab\r\n"},
        {"FORMTITLE block kept with a title", [](TFormDocument& d) {
             // The block's fate follows edtTitel alone. Here the title is set, so the markers stay
             // and FORMTITLE becomes the empty edtFormTitel; in the case above, edtTitel is empty
             // and the block vanishes even though a heading is given.
             d.FormSettings.edtTitel = "T";
             d.FormSettings.edtFormTitel = "";
         },
         "<!-- FORMTITLE_BEGIN --><h1><!-- FORMTITLE --></h1><!-- FORMTITLE_END -->",
         "<!-- FORMTITLE_BEGIN --><h1></h1><!-- FORMTITLE_END -->\r\n"},
        {"target, thanks, subject", [](TFormDocument& d) {
             d.FormSettings.cboTarget = "_blank";
             d.FormSettings.edtDanke = "http://x/danke.htm";
             d.FormSettings.edtBetreff = "Anfrage";
         },
         "<!--TARGET-->|<!-- TARGET -->|<!-- DANKE -->|<!-- SUBJECT -->",
         "_blank|<!-- TARGET -->|http://x/danke.htm|Anfrage\r\n"},
        {"flags as -1 and 0", [](TFormDocument& d) {
             // Booleans come out as -1 for true and 0 for false; IP is never set here, so it shows
             // its default as 0.
             d.ExtSettings.kopie_absender = true;
             d.ExtSettings.hide_empty_fields = true;
         },
         "<!-- COPYFIELDS -->|<!-- IP -->|<!-- HIDEEMPTYFIELDS -->", "-1|0|-1\r\n"},
        {"encoding and plain addresses", [](TFormDocument& d) {
             // With cbCryptAddr off, CRYPTMAIL is 0 and the addresses go in as typed. edtEMail
             // fills ADMIN, edtEMail2 fills ADMIN2, and ADMIN1 stays empty.
             d.ExtSettings.encoding = "utf-8";
             d.FormSettings.edtEMail = "a@b.c";
             d.FormSettings.edtEMail2 = "x@y.z";
         },
         "<!-- ENCODING -->|<!-- CRYPTMAIL -->|<!-- ADMIN -->|<!-- ADMIN1 -->|<!-- ADMIN2 -->",
         "utf-8|0|a@b.c||x@y.z\r\n"},
        {"scrambled addresses, empty one stays empty", [](TFormDocument& d) {
             // With scrambling on, CRYPTMAIL is 1 and ADMIN is the scrambled form. The unset
             // second address still yields empty text rather than a scrambled empty string.
             d.FormSettings.cbCryptAddr = true;
             d.FormSettings.edtEMail = "a@b.c";
         },
         "<!-- CRYPTMAIL -->|<!-- ADMIN -->|<!-- ADMIN1 -->", "1|dld1OXQ=|\r\n"},
        {"mail text: line breaks as #br#, always scrambled", [](TFormDocument& d) { d.FormSettings.memoMailtext = "a\r\nb"; },
         "<!-- EINLEITTEXT -->", "djR1ZTR1\r\n"},
        {"captcha setting scrambled (on)", [](TFormDocument& d) { d.FormSettings.chkCaptcha = true; },
         "<!-- SETTINGS -->", "Y2Vicg==\r\n"},
        {"captcha setting scrambled (off)", [](TFormDocument&) {}, "<!-- SETTINGS -->", "cXZ7ZHI=\r\n"},
        {"mail format, return to sender, width", [](TFormDocument& d) {
             // RETURNTOSENDER expands to a whole hidden input ending in its own CRLF, which is why
             // that field ends with two line breaks.
             d.FormSettings.cboMailFormat = "xml";
             d.FormSettings.chkAbsender = true;
             d.FormSettings.edtTabWidth = "80%";
         },
         "<!-- TYPEMAIL -->|<!-- RETURNTOSENDER -->|<!-- BEITE -->",
         "xml|<input type=\"hidden\" name=\"ReturnToSender\" value=\"-1\">\r\n|80%\r\n"},
        {"alignment 0", [](TFormDocument& d) { d.FormSettings.cboTabAusrichtung = 0; }, "<!-- AUSRICHTUNG -->", "center\r\n"},
        {"alignment 1", [](TFormDocument& d) { d.FormSettings.cboTabAusrichtung = 1; }, "<!-- AUSRICHTUNG -->", "right\r\n"},
        {"alignment 2", [](TFormDocument& d) { d.FormSettings.cboTabAusrichtung = 2; }, "<!-- AUSRICHTUNG -->", "left\r\n"},
        {"alignment out of range stays", [](TFormDocument& d) { d.FormSettings.cboTabAusrichtung = 5; },
         "<!-- AUSRICHTUNG -->", "<!-- AUSRICHTUNG -->\r\n"},
        {"introduction kept with its block markers", [](TFormDocument& d) { d.FormSettings.memoEinleitung = "Hi\r\nthere"; },
         "<!-- EINLEITUNGTEXT_BEGIN --><p><!-- EINLEITUNGTEXT --></p><!-- EINLEITUNGTEXT_END -->",
         "<!-- EINLEITUNGTEXT_BEGIN --><p>Hi\r\nthere</p><!-- EINLEITUNGTEXT_END -->\r\n"},
        {"empty introduction removes its block", [](TFormDocument&) {},
         "x<!-- EINLEITUNGTEXT_BEGIN --><p><!-- EINLEITUNGTEXT --></p><!-- EINLEITUNGTEXT_END -->y", "xy\r\n"},
        {"introduction block without END marker stays", [](TFormDocument&) {},
         "<!-- EINLEITUNGTEXT_BEGIN --><p><!-- EINLEITUNGTEXT --></p>", "<!-- EINLEITUNGTEXT_BEGIN --><p></p>\r\n"},
        {"closing text and send button", [](TFormDocument& d) {
             d.FormSettings.memoTextEnde = "Bye";
             d.FormSettings.edtSendenButton = "Senden";
         },
         "<!-- TEXTENDE -->|<!-- SENDBUTTON -->", "Bye|Senden\r\n"},
        {"reset button off stays", [](TFormDocument& d) { d.FormSettings.chkResetButton = false; },
         "<!-- RESETBUTTON -->", "<!-- RESETBUTTON -->\r\n"},
        {"reset button with standard design: space before >", [](TFormDocument& d) {
             // chkResetButton is left at its default here, which the test shows to be on. Under
             // the standard button design the input ends with " >" and carries no class.
             d.FormSettings.edtCancelButton = "Clear";
         },
         "<!-- RESETBUTTON -->", "<input type=\"reset\" name=\"next\" value=\"Clear\" >\r\n\r\n"},
        {"reset button and class with own design", [](TFormDocument& d) {
             // Turning off cboStandardButton puts class="button" on the reset input and also fills
             // CLASS with the same attribute.
             d.FormSettings.edtCancelButton = "Clear";
             d.FormSettings.cboStandardButton = false;
         },
         "<!-- RESETBUTTON -->|<!-- CLASS -->",
         "<input type=\"reset\" name=\"next\" value=\"Clear\" class=\"button\">\r\n|class=\"button\"\r\n"},
        {"print button always with class", [](TFormDocument& d) {
             // The print input carries class="button" even under the standard design, while CLASS
             // on the same page stays empty.
             d.FormSettings.chkPrintButton = true;
             d.FormSettings.edtPrint = "Print";
         },
         "<!-- PRINTBUTTON -->|<!-- CLASS -->",
         "<input type=\"button\" name=\"print\" value=\"Print\" onClick=\"javascript:window.print()\" "
         "class=\"button\">\r\n|\r\n"},
        {"print button off stays", [](TFormDocument&) {}, "<!-- PRINTBUTTON -->", "<!-- PRINTBUTTON -->\r\n"},
        {"no date field: calendar script stays", [](TFormDocument&) {}, "<!-- JSCAL -->", "<!-- JSCAL -->\r\n"},
        {"captcha off: refresh script stays", [](TFormDocument&) {}, "<!-- JSCAPTCHAREFRESH -->",
         "<!-- JSCAPTCHAREFRESH -->\r\n"},
        {"replacement value holding a later placeholder", [](TFormDocument& d) { d.FormSettings.edtTitel = "<!-- SUBJECT -->"; },
         "<!-- TITLE -->", "S\r\n"},
    };
    // One folder serves all cases because each Html call overwrites template.htm before
    // generating.
    const AppFolder app;
    for (const auto& c : cases) {
        TFormDocument doc;
        // Every case gets subject "S", so the last case can show that TITLE is replaced before
        // SUBJECT. A title of "<!-- SUBJECT -->" turns into the placeholder, which the later
        // SUBJECT step then replaces with "S".
        doc.FormSettings.edtBetreff = "S";
        c.setup(doc);
        // what is printed with any mismatch so the failing row can be found in the table.
        EXPECT_SAME_TEXT(c.expected, app.Html(doc, c.templateText)) << c.what;
    }
}

// Checks three things: FORMID is a fresh number on each generation, the captcha markup and refresh
// script both use it, and the refresh image path is derived from the mailer URL.
TEST(CodeExportSharedPlaceholders, FormIdIsDrawnAnewAndFeedsTheCaptchaLinks) {
    const AppFolder app;
    TFormDocument doc;
    doc.FormSettings.chkCaptcha = true;
    doc.FormSettings.cboFormMailer = "http://h/cgi/formmail.php";
    doc.FormSettings.edtCaptchaText1 = "Spam-Schutz";
    const std::string tpl = "<!-- FORMID -->\n<!-- CAPTCHA -->\n<!-- JSCAPTCHAREFRESH -->";
    const std::string first = app.Html(doc, tpl);
    // FORMID is alone on the template's first line, so the id is everything before that line's CR.
    const std::string id = first.substr(0, first.find('\r'));
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(std::string::npos, id.find_first_not_of("0123456789")) << id;
    // At most seven decimal digits.
    EXPECT_LE(std::stol(id), 9'999'999);
    // The captcha block keeps "&amp;"; the refresh script needs a plain "&".
    EXPECT_NE(std::string::npos, first.find("http://h/cgi/formmail.php?action=captcha&amp;id=" + id + "\""));
    EXPECT_NE(std::string::npos, first.find("\"http://h/cgi/formmail.php?action=captcha&id=" + id + "&refresh="));
    // The image path is the mailer URL with its "formmail.php" name swapped for
    // "captcha_refresh.png".
    EXPECT_NE(std::string::npos, first.find("src=\"http://h/cgi/captcha_refresh.png\""));
    EXPECT_NE(std::string::npos, first.find(">Spam-Schutz<"));
    bool changed = false;
    // Up to five more draws; the test passes as soon as one differs, so a single chance repeat of
    // the id does not fail it.
    for (int i = 0; i < 5 && !changed; ++i) changed = app.Html(doc, "<!-- FORMID -->") != id + "\r\n";
    EXPECT_TRUE(changed);
}

// When the mailer URL lacks "formmail.php", the image name is appended straight after the URL,
// with no slash added.
TEST(CodeExportSharedPlaceholders, CaptchaPathPassesOtherScriptNamesUnchanged) {
    const AppFolder app;
    TFormDocument doc;
    doc.FormSettings.chkCaptcha = true;
    doc.FormSettings.cboFormMailer = "http://h/mailer.php";
    EXPECT_NE(std::string::npos, app.Html(doc, "<!-- CAPTCHA -->").find("src=\"http://h/mailer.phpcaptcha_refresh.png\""));
}

// RemoveBlock drops only the first BEGIN…END pair, markers included. A BEGIN with no following
// END, or an END that comes before the BEGIN, leaves the text unchanged.
TEST(CodeExportTemplateText, RemoveBlockCases) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"a<!-- B_BEGIN -->x<!-- B_END -->b", "ab"},
        {"a<!-- B_BEGIN -->x", "a<!-- B_BEGIN -->x"},
        {"<!-- B_END -->a<!-- B_BEGIN -->x", "<!-- B_END -->a<!-- B_BEGIN -->x"},
        {"1<!-- B_BEGIN -->x<!-- B_END -->2<!-- B_BEGIN -->y<!-- B_END -->3", "12<!-- B_BEGIN -->y<!-- B_END -->3"},
        {"no block", "no block"},
    };
    // The block name is given bare; the "<!-- B_BEGIN -->" and "<!-- B_END -->" markers are built
    // from it.
    for (const auto& c : cases) EXPECT_EQ(c.expected, RemoveBlock("B", c.text)) << c.text;
}

// TPageText has to give the same result as ReplaceAll run over the whole string after each step,
// including when an inserted value combines with neighbouring text. For example, "<!-- A --> C
// -->" with A set to "<!--" becomes "<!-- C -->", which the next step turns into "ok". Markers can
// also be split across a value and the template, as in the X_END case. A value that contains its
// own placeholder, as with B, must not be replaced again within the same step.
TEST(CodeExportTemplateText, PiecewisePageGivesTheFlatReplacementResults) {
    using Step = std::pair<std::string, std::string>;  // placeholder, value; "!" + name removes a block
    const struct {
        std::string text;
        std::vector<Step> steps;
        std::string expected;
    } cases[] = {
        {"a<!-- A -->b<!-- A -->", {{"<!-- A -->", "1"}}, "a1b1"},
        {"<!-- A --> C -->", {{"<!-- A -->", "<!--"}, {"<!-- C -->", "ok"}}, "ok"},
        {"x<!-- A -->", {{"<!-- A -->", "<!-- "}, {"<!-- B -->", "no"}, {"<!-- A -->", "-"}}, "x<!-- "},
        {"<!-- T --><!-- T -->", {{"<!-- T -->", "<!-- U -->"}, {"<!-- U -->", ""}}, ""},
        {"p<!-- V -->q", {{"<!-- V -->", "<!-- X_BEGIN -->mid"}, {"<!-- W -->", ""}, {"!X", ""}}, "p<!-- X_BEGIN -->midq"},
        {"p<!-- V -->q<!-- X_END -->r", {{"<!-- V -->", "<!-- X_BEGIN -->mid"}, {"!X", ""}}, "pr"},
        {"<!-- V -->_END -->r", {{"<!-- V -->", "<!-- X_BEGIN --><!-- X"}, {"!X", ""}}, "r"},
        {"a<!-- B -->b", {{"<!-- B -->", "<!-- B -->"}, {"<!-- B -->", "!"}}, "a!b"},
    };
    for (const auto& c : cases) {
        // The piecewise page and the flat string start from the same text and run the same steps
        // side by side.
        TPageText page(c.text);
        std::string flat = c.text;
        for (const auto& [placeholder, value] : c.steps) {
            // A step whose placeholder starts with "!" removes the named block; the rest of the
            // name is the block name.
            if (placeholder[0] == '!') {
                page.RemoveBlock(placeholder.substr(1));
                flat = RemoveBlock(placeholder.substr(1), flat);
            } else {
                page.Replace(placeholder, value);
                ReplaceAll(flat, placeholder, value);
            }
        }
        // The flat result is checked too, so a wrong expectation is not mistaken for a TPageText
        // fault.
        EXPECT_EQ(c.expected, flat) << c.text;
        EXPECT_EQ(c.expected, page.Take()) << c.text;
    }
}

// LoadAppFile rewrites each line end, whether a lone LF, a lone CR or an existing CRLF, to CRLF
// and adds one after a last line that lacks it. Empty content stays empty, a leading UTF-8 byte
// order mark is dropped and blank lines survive; for example "a\nb\n" becomes "a\r\nb\r\n".
TEST(CodeExportTemplateText, LoadAppFileEndsEveryLineWithCrLf) {
    TempDir dir;
    const struct {
        std::string content;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"a", "a\r\n"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\r\nb\rc", "a\r\nb\r\nc\r\n"},
        {"\xEF\xBB\xBFx\n\ny", "x\r\n\r\ny\r\n"},
    };
    for (const auto& c : cases) {
        // The same file name is rewritten for each case, so no content from a previous case can
        // leak into the next.
        dir.Write("f.txt", c.content);
        EXPECT_SAME_TEXT(c.expected, LoadAppFile(dir.Path(), "f.txt"));
    }
    // A missing file raises TGenerateError rather than returning empty text.
    EXPECT_THROW(LoadAppFile(dir.Path(), "missing.txt"), TGenerateError);
}

TEST(CodeExportFailures, MissingTemplateOrKeyEndsTheGeneration) {
    const AppFolder app;
    // An empty language table is enough here, since each expected failure comes from a missing
    // file or a bad ini key.
    const TTableLangTexts lang({});
    TFormDocument doc;
    // The PHP kind cannot run without its template file.
    std::filesystem::remove(app.Path() + "/template_php.htm");
    EXPECT_THROW(GeneratePage(doc, TPageKind::Php, {app.Path(), lang}), TGenerateError);
    doc.FormSettings.chkCaptcha = true;
    // With the captcha on, HTML generation needs captcha/captcha_html.html, so removing it makes
    // generation throw.
    std::filesystem::remove(app.Path() + "/captcha/captcha_html.html");
    EXPECT_THROW(GeneratePage(doc, TPageKind::Html, {app.Path(), lang}), TGenerateError);
    // An empty ini, a key of 300 and a non-numeric key each end generation with TGenerateError.
    for (const char* bad : {"", "[FormMailer]\nScrambleKey=300\n", "[FormMailer]\nScrambleKey=x\n"}) {
        app.Write("formmailer.ini", bad);
        // A fresh document has the captcha off, so the removed captcha file plays no part and only
        // the ini causes the failure.
        EXPECT_THROW(GeneratePage(TFormDocument(), TPageKind::Html, {app.Path(), lang}), TGenerateError) << bad;
    }
}

// The HTML string is RRGGBB while the integer holds red in the lowest byte: "a0a0a4" reads as
// 0xA4A0A0, and 0x0000FF writes as "FF0000". Strings that are not six hex digits leave the
// previous colour untouched. FHTMLColor returns a string set through SetHTMLColor unchanged,
// including lower case, whereas ColorToHTML always writes upper case.
TEST(KvRGBToHTMLTest, Conversions) {
    TKvRGBToHTML c;
    EXPECT_EQ("000000", c.FHTMLColor());
    c.SetHTMLColor("00FF00");
    EXPECT_EQ(65280, c.FRGBColor());
    for (const char* bad : {"GGHHII", "00FF0", "00FF000", ""}) {
        c.SetHTMLColor(bad);
        EXPECT_EQ(65280, c.FRGBColor()) << bad;
        EXPECT_EQ("00FF00", c.FHTMLColor()) << bad;
    }
    c.SetHTMLColor("a0a0a4");
    EXPECT_EQ("a0a0a4", c.FHTMLColor());
    EXPECT_EQ(0xA4A0A0, c.FRGBColor());
    c.SetRGBColor(0x0000FF);
    EXPECT_EQ("FF0000", c.FHTMLColor());
    EXPECT_EQ("ABCDEF", ColorToHTML(HTMLToColor("abcdef")));
    EXPECT_EQ(0, HTMLToColor("red"));
    EXPECT_EQ("FFFFFF", ColorToHTML(static_cast<std::int32_t>(0x80000005)));  // window colour
}

// Colours in the stylesheet are upper-cased and prefixed with "#". The invalid table colour "bad"
// comes out as #000000.
TEST(CodeExportStyleSheet, StandardDesignAndOwnDesign) {
    const AppFolder app;
    TFormDocument doc;
    TFormSettings& s = doc.FormSettings;
    s.edtHGColor = "ffffff";
    s.edtHeaderColor = "00ff00";
    s.cboFontHeader = "Verdana";
    s.edtSizeHeader = "14";
    s.edtTextColor = "000080";
    s.cboFontForm = "Arial";
    s.edtSizeForm = "10";
    s.edtTabColor = "bad";
    const std::string common =
        "h1 { color:#00FF00; font-family:Verdana; font-size:14pt; }\r\n"
        "p,li { color:#000080; font-family:Arial; font-size:10pt; }\r\n"
        "TD   { color:#000080; font-family:Arial; font-size:10pt; }\r\n"
        "td.my { background-color:#000000}\r\n";
    // Under the standard design the body rule has no background image, which leaves two spaces
    // before its closing brace.
    EXPECT_SAME_TEXT("<style type=\"text/css\">\r\n<!--\r\nbody { background-color:#FFFFFF;  }\r\n" + common +
                         "-->\r\n</style>\r\n\r\n",
                     app.Html(doc, "<!-- CSS -->"));

    // Own button and field designs add input.button and .field rules, and a set edtBGPicture adds
    // background-image to body. The button colours keep the case they were typed in ("#a0a0a4"),
    // unlike the body and text colours.
    s.edtBGPicture = "bg.png";
    s.cboStandardButton = false;
    s.edtHintergrundButton = "a0a0a4";
    s.edtFarbeButton = "000000";
    s.cboRahmenButton = "solid";
    s.edtStaerkeButton = "1";
    s.cboStaerkeRahmen = "px";
    s.cboStandardFeld = false;
    s.edtHGFormField = "FFFFEE";
    s.edtColorFormField = "333333";
    s.edtRahmenFormField = "dotted";
    s.edtStaerkeFormField = "2";
    s.cboRahmenFormField = "px";
    s.cboFontFormField = "Tahoma";
    s.edtSizeFormField = "9";
    s.cboSchriftFormEinheit = "pt";
    s.edtFontColorFormField = "111111";
    EXPECT_SAME_TEXT("<style type=\"text/css\">\r\n<!--\r\nbody { background-color:#FFFFFF; background-image:url(bg.png); }\r\n" +
                         common +
                         "input.button {background-color: #a0a0a4;border-color: #000000;\r\nborder-style:solid;\r\n"
                         "border-width:1px;\r\ncolor: #000000;}\r\n"
                         ".field {background-color: #FFFFEE;\r\nborder-color: #333333;\r\nborder-style:dotted;\r\n"
                         "border-width:2px;\r\nfont-Family:Tahoma;\r\nfont-Size:9pt;\r\ncolor: #111111;\r\n}\r\n"
                         "-->\r\n</style>\r\n\r\n",
                     app.Html(doc, "<!-- CSS -->"));
}

// The calendar script and style are produced only when the document has a date field. Their
// placeholders are filled from the language table and the calendar design.
TEST(CalendarAssetsTest, ScriptAndStyleOnlyWithADateField) {
    const AppFolder app;
    app.Write("cal/cal.js", "{#calJan#}|{#calOkt#}|{#calDez#}|{#calMo#}|{#calSu#}|{#calMay#}|{#calDateFormat#}");
    app.Write("cal/cal.css", "{#cboFont#};{#edtFontSize#};{#edtTextColorHeader#};{#edtBGColorHeader#};{#edtTextColor#};"
                             "{#edtBGColorDay#};{#edtBGColorCal#};{#edtBorderSize#};{#edtBorderType#};{#edtBorderColor#}");
    TFormDocument doc;
    // Without a date field the cal folder is never read.
    std::filesystem::rename(app.Path() + "/cal", app.Path() + "/cal-away");
    EXPECT_SAME_TEXT("<!-- JSCAL -->\r\n", app.Html(doc, "<!-- JSCAL -->"));
    // ";10;" would appear only if the cal.css written above had been filled in with the default
    // design, so its absence shows no calendar style was added.
    EXPECT_EQ(std::string::npos, app.Html(doc, "<!-- CSS -->").find(";10;"));
    // The folder is restored before date fields are added, because from then on generation must
    // read it.
    std::filesystem::rename(app.Path() + "/cal-away", app.Path() + "/cal");

    // Two date fields: script and style go in once.
    test::Add<TCalField>(doc, "d1", "D1", false);
    test::Add<TCalField>(doc, "d2", "D2", false);
    // Formats 0 to 4 each choose their own date expression; an out-of-range value such as 7 falls
    // back to the expression of format 0.
    const struct {
        unsigned format;
        const char* expression;
    } formats[] = {
        {0, "day + \".\" + month + \".\" + year"}, {1, "day + \"-\" + month + \"-\" + year"},
        {2, "month + \"/\" + day + \"/\" + year"}, {3, "day + \"/\" + month + \"/\" + year"},
        {4, "year + \"-\" + month + \"-\" + day"}, {7, "day + \".\" + month + \".\" + year"},
    };
    // The language lacks "calMay": the lookup's empty text goes in.
    const TTableLangTexts noMay({{"calJan", "January"}, {"calOkt", "October"}, {"calDez", "December"},
                                 {"calMo", "Mo"}, {"calSu", "Su"}});
    // Written directly because this loop calls GeneratePage with its own language table instead of
    // going through AppFolder::Html.
    app.Write("template.htm", "<!-- JSCAL -->");
    for (const auto& f : formats) {
        doc.ExtSettings.CalendarDesign.cboDateFormat = f.format;
        // The first CRLF ends the loaded cal.js and the second ends the template line. The script
        // appears once even though there are two date fields.
        EXPECT_SAME_TEXT(std::string("January|October|December|Mo|Su||") + f.expression + "\r\n\r\n",
                         GeneratePage(doc, TPageKind::Html, {app.Path(), noMay}))
            << f.format;
    }
    // A default design with only the font and border colour changed, so its output can be compared
    // with the defaults in the page CSS.
    TCalendarDesign design;
    design.cboFont = "Verdana";
    design.edtBorderColor = "123456";
    const std::string css = app.Html(doc, "<!-- CSS -->");
    // The calendar style, filled from the document's default design, is appended after the td.my
    // rule and before the closing "-->".
    EXPECT_NE(std::string::npos, css.find("td.my { background-color:#000000}\r\nArial,Helvetica,Geneva;10;000000;CCCCCC;"
                                          "000000;B6CDE9;EEEEEE;1;solid;000000\r\n-->"))
        << test::Visible(css);
    // GenerateCalendarCSS fills cal.css straight from a design. Only the two overridden values
    // differ from the defaults in the page CSS.
    EXPECT_SAME_TEXT("Verdana;10;000000;CCCCCC;000000;B6CDE9;EEEEEE;1;solid;123456\r\n",
                     GenerateCalendarCSS(design, app.Path()));
}

// Copies cal.png next to the output page only when a date field exists. A file already there is
// kept unless the fourth argument asks for overwriting.
TEST(CalendarAssetsTest, CopyAdditionalFilesKeepsAnExistingImage) {
    const AppFolder app;
    TempDir out;
    TFormDocument doc;
    CopyAdditionalFiles(doc, app.Path(), out.File("page.htm"));
    // With no date field nothing is copied.
    EXPECT_FALSE(std::filesystem::exists(out.File("cal.png")));
    test::Add<TCalField>(doc, "d", "D", false);
    CopyAdditionalFiles(doc, app.Path(), out.File("page.htm"));
    EXPECT_EQ(ReadFile(app.Path() + "/cal/cal.png"), ReadFile(out.File("cal.png")));
    out.Write("cal.png", "mine");
    CopyAdditionalFiles(doc, app.Path(), out.File("page.htm"));
    EXPECT_EQ("mine", ReadFile(out.File("cal.png")));
    // With the overwrite flag the shipped image replaces the page folder's own file.
    CopyAdditionalFiles(doc, app.Path(), out.File("page.htm"), true);
    EXPECT_EQ(ReadFile(app.Path() + "/cal/cal.png"), ReadFile(out.File("cal.png")));
    // A folder that cannot take the file: silently nothing.
    CopyAdditionalFiles(doc, app.Path(), out.File("no/such/folder/page.htm"));
    // No file appears and no exception escapes when the target folder does not exist.
    EXPECT_FALSE(std::filesystem::exists(out.File("no/such/folder/cal.png")));
}

// Covers the HTML side: one FIELDS row per field, a chkFormular function that checks only required
// fields, hidden inputs for error pages, and the CAPTCHA placeholder left as is while the captcha
// is off.
TEST(HtmlGenerator, CheckFunctionRowsAndErrorPages) {
    const AppFolder app;
    const std::string tpl = "<!-- FIELDS -->|<!-- JSCRIPT -->|<!-- FORMMAIL -->|<!-- ERRORPAGES -->|<!-- CAPTCHA -->";
    TFormDocument doc;
    doc.FormSettings.cboFormMailer = "http://h/formmail.php";
    // With no required fields, chkFormular only returns true.
    const std::string emptyCheck =
        "<script type=\"text/javascript\">\r\n<!--\r\nfunction chkFormular()\r\n{\r\n return(true); }\r\n//-->\r\n</script>\r\n";
    // Without fields FIELDS is empty, FORMMAIL is the mailer URL as given, and ERRORPAGES is
    // empty.
    EXPECT_SAME_TEXT("|" + emptyCheck + "|http://h/formmail.php||<!-- CAPTCHA -->\r\n", app.Html(doc, tpl));

    auto& optional = test::Add<TEinzField>(doc, "a", "A", false);
    optional.Groesse = "10";
    const TTableLangTexts lang = test::SampleLanguage();
    // A context built like the generator's, so the field methods produce the same text that lands
    // in the page.
    const TGenContext ctx{lang, "FF0000"};
    std::string page = app.Html(doc, tpl);
    // Each field's row is its GenCode output followed by CRLF. The flag is false while
    // cboStandardFeld is on.
    EXPECT_SAME_TEXT(optional.GenCode(false, ctx) + "\r\n|" + emptyCheck + "|http://h/formmail.php||<!-- CAPTCHA -->\r\n", page);

    auto& required = test::Add<TEinzField>(doc, "b", "B", true);
    // Turning off the standard field design flips GenCode's flag to true for every field, the
    // optional one included.
    doc.FormSettings.cboStandardFeld = false;
    doc.ExtSettings.ErrorPages.FileErrorPage = "http://x/err.htm";
    page = app.Html(doc, tpl);
    // Only the required field contributes a GenScript check to chkFormular, placed before the
    // final return.
    EXPECT_SAME_TEXT(optional.GenCode(true, ctx) + "\r\n" + required.GenCode(true, ctx) + "\r\n|" +
                         "<script type=\"text/javascript\">\r\n<!--\r\nfunction chkFormular()\r\n{\r\n" +
                         required.GenScript(ctx) + "\r\n return(true); }\r\n//-->\r\n</script>\r\n" +
                         "|http://h/formmail.php|  <input type=\"hidden\" name=\"settings_error_fileerror\" "
                         "value=\"aHR0cDovL3gvZXJyLmh0bQ==\">\r\n|<!-- CAPTCHA -->\r\n",
                     page);

    // The error-page inputs always come in the order iplock, fileerror, captcha, whatever order
    // they were set in, and each value is an encoded form of the address.
    doc.ExtSettings.ErrorPages.IPErrorPage = "i";
    doc.ExtSettings.ErrorPages.CaptchaErrorPage = "c";
    page = app.Html(doc, "<!-- ERRORPAGES -->");
    EXPECT_SAME_TEXT("  <input type=\"hidden\" name=\"settings_error_iplock\" value=\"aQ==\">\r\n"
                     "  <input type=\"hidden\" name=\"settings_error_fileerror\" value=\"aHR0cDovL3gvZXJyLmh0bQ==\">\r\n"
                     "  <input type=\"hidden\" name=\"settings_error_captcha\" value=\"Yw==\">\r\n\r\n",
                     page);
}

// Covers the PHP side: field rows, form variables, error variables, the server-side checks, and
// the captcha row and check.
TEST(PhpGenerator, RowsVariablesChecksAndCaptcha) {
    const AppFolder app;
    const std::string tpl =
        "<!-- FIELDS -->|<!-- FORMVAR -->|<!-- ERRORVAR -->|<!-- FORMCHECK -->|<!-- CAPTCHA -->|<!-- CAPTCHACHECK -->|"
        "<!-- FORMMAIL -->";
    // In the PHP page the form posts back to itself with action=send and the session id, instead
    // of to a mailer URL.
    const std::string action =
        "<?php echo htmlspecialchars($_SERVER['PHP_SELF'], ENT_QUOTES);?>?action=send&PHPSESSID=<?php echo session_id();?>";
    TFormDocument doc;
    // Even with no fields and the captcha off, ERRORVAR still declares $errCaptcha.
    EXPECT_SAME_TEXT("||$errCaptcha = \"\";\r\n||<!-- CAPTCHA -->||" + action + "\r\n", app.Php(doc, tpl));

    const TTableLangTexts lang = test::SampleLanguage();
    const TGenContext ctx{lang, "00AA00"};
    doc.FormSettings.edtErrorColor = "00AA00";
    auto& optional = test::Add<TEinzField>(doc, "a", "A", false);
    test::Add<TZwField>(doc, "z", "Between", false);
    auto& required = test::Add<TEinzField>(doc, "b", "B", true);
    required.Meldung = "B fehlt";
    // FIELDS and FORMVAR have one entry per field, in list order. Only the required field gets an
    // $err variable and a FORMCHECK entry.
    EXPECT_SAME_TEXT(optional.GenCodePHP(false, ctx) + "\r\n" + doc.ListField[1]->GenCodePHP(false, ctx) + "\r\n" +
                         required.GenCodePHP(false, ctx) + "\r\n|" + optional.GenFormVarPHP() + "\r\n" +
                         doc.ListField[1]->GenFormVarPHP() + "\r\n" + required.GenFormVarPHP() + "\r\n|" +
                         "\r\n\r\n$errb = \"\";\r\n$errCaptcha = \"\";\r\n|" + required.GenFormCheckPHP(ctx) + "\r\n" +
                         "|<!-- CAPTCHA -->||" + action + "\r\n",
                     app.Php(doc, tpl));

    // Fields are removed so that the captcha row and check can be compared on their own.
    doc.ListField.clear();
    doc.FormSettings.chkCaptcha = true;
    doc.FormSettings.cboStandardFeld = false;
    doc.FormSettings.edtCaptchaText1 = "Spam-Schutz";
    doc.ExtSettings.ErrorMessages.CaptchaError = "Falscher \"Code\"";
    // The captcha image is served by the same PHP page with action=captcha, and the check compares
    // the posted captcha_input with the session value. Quotes in the error message end up escaped
    // inside the PHP string, and the colour is still the 00AA00 set above.
    EXPECT_SAME_TEXT(
        "<tr>\r\n  <td class=\"my\" align=\"right\" valign=\"middle\"><p class=\"my\">Spam-Schutz</p></td>\r\n"
        "  <td class=\"my\" valign=\"middle\">\r\n"
        " <table width=\"100%\"  border=\"0\" cellspacing=\"0\" cellpadding=\"00\">\r\n<tr valign=\"middle\">\r\n"
        " <td width=\"20%\"><input type=\"text\" name=\"captcha_input\" size=\"10\" maxlength=\"5\"  class=\"field\"></td>\r\n"
        " <td width=\"80%\">&nbsp;<img src=\"<?php echo htmlspecialchars($_SERVER['PHP_SELF'], ENT_QUOTES);?>"
        "?action=captcha&PHPSESSID=<?php echo session_id();?>\" border=\"1\" alt=\"captcha\"></td>\r\n"
        "</tr>\r\n</table>\r\n<?php echo $errCaptcha;?>\r\n</td>\r\n"
        "|if ($_POST[\"captcha_input\"] != $_SESSION[\"captcha\"])\r\n\t{\r\n"
        "\t\t$errCaptcha = \"<span style=\\\"color:#00AA00;\\\">Falscher \\\"Code\\\"</span>\";\r\n"
        "\t\t$bFormOK = false;\r\n\t}\r\n\r\n",
        app.Php(doc, "<!-- CAPTCHA -->|<!-- CAPTCHACHECK -->"));
}

// Only the exact lower-case "utf-8" yields a byte order mark and UTF-8 bytes. Every other name,
// including "UTF-8", yields single-byte output in which é is 0xE9 and € is 0x80. Line ends become
// CRLF and a final CRLF is added either way.
TEST(PageEncoding, Utf8WithMarkOnlyForExactlyUtf8) {
    const std::string text = "caf\xC3\xA9 \xE2\x82\xAC\nend";  // café €
    const TEncodedPage utf8 = EncodePage(text, "utf-8");
    EXPECT_EQ("\xEF\xBB\xBF" "caf\xC3\xA9 \xE2\x82\xAC\r\nend\r\n", utf8.bytes);
    EXPECT_EQ("", utf8.unrepresentable);
    for (const char* other : {"UTF-8", "iso-8859-1", "windows-1252"}) {
        const TEncodedPage ansi = EncodePage(text, other);
        EXPECT_EQ("caf\xE9 \x80\r\nend\r\n", ansi.bytes) << other;
        EXPECT_EQ("", ansi.unrepresentable);
    }
    // Greek omega twice and a snowman: reported once each, kept as references.
    const TEncodedPage lossy = EncodePage("\xCE\xA9\xCE\xA9\xE2\x98\x83\r\n", "iso-8859-1");
    EXPECT_EQ("&#937;&#937;&#9731;\r\n", lossy.bytes);
    // Each unrepresentable character is listed once, in the order first seen, as UTF-8. Every
    // occurrence in the page becomes a decimal character reference.
    EXPECT_EQ("\xCE\xA9\xE2\x98\x83", lossy.unrepresentable);
}

// Text that starts with PHP code gets no byte order mark even for utf-8, though the rest stays
// UTF-8.
TEST(PageEncoding, PhpPageGetsNoMarkBeforeItsCode) {
    EXPECT_EQ("<?php session_start(); ?>\r\n<p>\xC3\xA9</p>\r\n",
              EncodePage("<?php session_start(); ?>\n<p>\xC3\xA9</p>", "utf-8").bytes);
}

// WritePage returns empty text on success and non-empty text when the file cannot be written. The
// old content is gone, not appended to.
TEST(PageEncoding, WritePageReplacesTheFileWhole) {
    TempDir dir;
    dir.Write("p.htm", "old");
    EXPECT_EQ("", WritePage(dir.File("p.htm"), EncodePage("new", "iso-8859-1")));
    EXPECT_EQ("new\r\n", ReadFile(dir.File("p.htm")));
    EXPECT_NE("", WritePage(dir.File("missing/p.htm"), EncodePage("x", "utf-8")));
}

// Every shipped template must hold the shared placeholders and its own ones. After generation,
// none may remain when every feature is on, and only the listed optional ones may remain when
// features are off.
TEST(ShippedTemplates, HoldEveryPlaceholderAndLeaveOnlyTheOptionalOnes) {
    const std::vector<std::string> shared = {
        "<!-- CSS -->", "<!-- JSCRIPT2 -->", "<!-- SETCOOKIEVALUES -->", "<!-- SETCOOKIES -->", "<!-- FORMID -->",
        "<!-- TITLE -->", "<!-- FORMTITLE_BEGIN -->", "<!-- FORMTITLE_END -->", "<!--TARGET-->", "<!-- DANKE -->",
        "<!-- SUBJECT -->", "<!-- IP -->", "<!-- HIDEEMPTYFIELDS -->", "<!-- ENCODING -->",
        "<!-- CRYPTMAIL -->", "<!-- ADMIN -->", "<!-- ADMIN1 -->", "<!-- ADMIN2 -->", "<!-- EINLEITTEXT -->",
        "<!-- TYPEMAIL -->", "<!-- BEITE -->", "<!-- AUSRICHTUNG -->", "<!-- FORMTITLE -->", "<!-- EINLEITUNGTEXT -->",
        "<!-- EINLEITUNGTEXT_BEGIN -->", "<!-- EINLEITUNGTEXT_END -->", "<!-- TEXTENDE -->", "<!-- SENDBUTTON -->",
        "<!-- RESETBUTTON -->", "<!-- PRINTBUTTON -->", "<!-- CLASS -->", "<!-- JSCAL -->", "<!-- FIELDS -->",
        "<!-- CAPTCHA -->", "<!-- FORMMAIL -->", "<!-- QARLENJSBEGIN -->", "<!-- QARLENJSEND -->"};
    const struct {
        const char* file;
        TPageKind kind;
        std::vector<std::string> own;
        std::vector<std::string> optional;  // left in place when the feature is off
    } templates[] = {
        {"template.htm", TPageKind::Html,
         {"<!-- SETTINGS -->", "<!-- COPYFIELDS -->", "<!-- RETURNTOSENDER -->", "<!-- JSCRIPT -->", "<!-- ERRORPAGES -->",
          "<!-- JSCAPTCHAREFRESH -->", "name=\"QARLEN\"", "enctype=\"multipart/form-data\"", "chkFormular()",
          "function str_replace(", "function GetCookie("},
         {"<!-- RESETBUTTON -->", "<!-- PRINTBUTTON -->", "<!-- JSCAL -->", "<!-- CAPTCHA -->",
          "<!-- JSCAPTCHAREFRESH -->"}},
        {"template_php.htm", TPageKind::Php,
         {"<!-- FORMVAR -->", "<!-- ERRORVAR -->", "<!-- FORMCHECK -->", "<!-- CAPTCHACHECK -->", "session_start();",
          "$bFormOK = true;", "$max_attach_size =", "name=\"QARLEN\"", "enctype=\"multipart/form-data\"",
          "function GetCookie("},
         {"<!-- RESETBUTTON -->", "<!-- PRINTBUTTON -->", "<!-- JSCAL -->", "<!-- CAPTCHA -->"}},
    };
    const TTableLangTexts lang = test::SampleLanguage();
    for (const auto& t : templates) {
        // The presence check reads the templates straight from the source data folder.
        const std::string text = ReadFile(VALDRIN_SOURCE_DIR "/data/" + std::string(t.file));
        for (const auto& placeholders : {shared, t.own})
            for (const auto& p : placeholders) EXPECT_NE(std::string::npos, text.find(p)) << t.file << ": " << p;

        // Everything on: no placeholder is left; everything off: only the optional ones.
        TFormDocument on = test::EveryFieldTypeDocument();
        on.FormSettings.chkCaptcha = true;
        on.FormSettings.chkPrintButton = true;
        TFormDocument off;
        off.FormSettings.chkResetButton = false;
        off.FormSettings.edtTitel = "T";
        off.FormSettings.memoEinleitung = "I";
        for (const TFormDocument* doc : {&on, &off}) {
            // Generation reads its files from VALDRIN_BIN_DIR here, so the data files must also be
            // present in the build folder.
            const std::string page = GeneratePage(*doc, t.kind, {VALDRIN_BIN_DIR, lang});
            for (const auto& placeholders : {shared, t.own}) {
                for (const auto& p : placeholders) {
                    // Only real placeholders are checked after generation; plain code snippets,
                    // block markers and the QARLENJS markers are skipped.
                    if (p.rfind("<!--", 0) != 0 || p.find("_BEGIN") != std::string::npos ||
                        p.find("_END") != std::string::npos || p.find("QARLENJS") != std::string::npos)
                        continue;
                    // For the document with everything on, nothing may remain. For the one with
                    // everything off, exactly the optional placeholders must remain.
                    const bool optional = doc == &off && std::find(t.optional.begin(), t.optional.end(), p) != t.optional.end();
                    EXPECT_EQ(optional, page.find(p) != std::string::npos) << t.file << ": " << p;
                }
            }
        }
    }
}

// Characters Windows-1252 cannot hold become decimal references, such as &#128512; for the emoji,
// and are reported. A malformed byte or an overlong form becomes U+FFFD (&#65533;), reported as
// its UTF-8 bytes.
TEST(TextEncodingTest, Windows1252BothWays) {
    const struct {
        std::string utf8;
        std::string cp1252;
        std::string unrepresentable;
    } cases[] = {
        {"plain", "plain", ""},
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "\xE4\xF6\xFC\xDF", ""},                 // äöüß
        {"\xE2\x82\xAC \xE2\x80\x9E\xE2\x80\x9C \xC5\xA0", "\x80 \x84\x93 \x8A", ""},  // € „“ Š
        {"\xF0\x9F\x98\x80!", "&#128512;!", "\xF0\x9F\x98\x80"},                       // emoji
        {"a\xFF" "b", "a&#65533;b", "\xEF\xBF\xBD"},                                   // malformed byte
        {"\xC0\xAF", "&#65533;", "\xEF\xBF\xBD"},                                        // overlong form
    };
    for (const auto& c : cases) {
        std::string missing;
        EXPECT_EQ(c.cp1252, Utf8ToWindows1252(c.utf8, missing)) << c.utf8;
        EXPECT_EQ(c.unrepresentable, missing) << c.utf8;
        // The round trip back to UTF-8 is checked only for rows that lost nothing.
        if (c.unrepresentable.empty()) EXPECT_EQ(c.utf8, Windows1252ToUtf8(c.cp1252));
    }
    // A character beyond the 16-bit range becomes a surrogate pair in UTF-16.
    EXPECT_EQ(u"\U0001F600x", Utf8ToUtf16("\xF0\x9F\x98\x80x"));
}
