/*
 * Runs the PHP that the fields generate for the server page through the php command line and
 * checks what it prints. PhpPage assembles a page with a fake $_POST and $_FILES, the fields'
 * variable declarations, error variables and checks ahead of the rows, and a final FORM-OK or
 * FORM-FAILED marker. RunPhp writes that page to a file, runs it, and collects the output, the
 * exit code and the warnings. One test posts valid values with and without CSS and looks for the
 * refilled controls; the other breaks one value at a time and looks for the matching message.
 */
#include "FieldTestUtil.h"

#include "EveryFieldForm.h"
#include "fields/FieldText.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

using namespace valdrin;
using namespace valdrin::test;

namespace {

using TValues = std::vector<std::pair<std::string, std::string>>;

// Only backslash and single quote are escaped, the two escapes a PHP single-quoted string knows;
// for example, it's becomes 'it\'s'.
std::string PhpQuoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\\' || c == '\'') out += '\\';
        out += c;
    }
    return out + "'";
}

std::string PhpArray(const TValues& values) {
    std::string out = "array(";
    for (const auto& [key, value] : values) out += PhpQuoted(key) + " => " + PhpQuoted(value) + ", ";
    // PHP accepts the trailing comma that is left after the last pair.
    return out + ")";
}

// The fields' PHP fragments put together the way the PHP page does: value
// variables, error variables, the checks of required fields and of checkbox
// lists, then the rows; the page tells whether the post passed.
std::string PhpPage(const TFormDocument& doc, const TValues& post, const std::string& files, bool bCSS) {
    // FF0000 is the colour that the error spans are written with.
    const TGenContext ctx{FieldLang(), "FF0000"};
    std::string vars, errors, checks, rows;
    for (const auto& field : doc.ListField) {
        vars += field->GenFormVarPHP() + CRLF;
        errors += field->GenErrorVarPHP(bCSS) + CRLF;
        if (field->Pflicht || field->AlwaysChecked()) checks += field->GenFormCheckPHP(ctx) + CRLF;
        rows += field->GenCodePHP(bCSS, ctx) + CRLF;
    }
    // Declarations and checks come before the rows, so every variable a row echoes already exists.
    // $max_attach_size of 1000 lets the 10-byte upload pass and makes the 5000-byte one fail.
    return std::string("<?php") + CRLF + "error_reporting(E_ALL);" + CRLF + "$_POST = " + PhpArray(post) + ";" + CRLF +
           "$_FILES = " + files + ";" + CRLF + "$max_attach_size = 1000;" + CRLF + "$bFormOK = true;" + CRLF + vars +
           errors + checks + "?>" + CRLF + "<form name=\"QARLEN\"><table>" + CRLF + rows + "</table></form>" + CRLF +
           "<?php echo $bFormOK ? \"FORM-OK\" : \"FORM-FAILED\"; ?>" + CRLF;
}

struct PhpRun {
    int code;
    std::string out, err;
};

PhpRun RunPhp(const TempDir& dir, const std::string& page) {
    const std::string script = dir.Write("page.php", page);
    // -n skips any php.ini, and display_errors=stderr sends warnings to err.txt, so stdout holds
    // only the page.
    const std::string cmd = "php -n -d display_errors=stderr -f '" + script + "' 2>'" + dir.File("err.txt") + "'";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (const auto n = std::fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    // A run stopped by a signal reports -1 as its code.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, ReadFile(dir.File("err.txt"))};
}

// A post that passes every check. Of the list, only gruen is checked, the box it needs; mehrz
// holds markup and a CR LF, to show how the text is escaped on refill.
const TValues kValidPost = {
    {"einz", "abcd"}, {"pass", "pw"},        {"mehrz", "<b>Hi</b>\r\nZeile"}, {"check", "ja"},
    {"drop", "eins"}, {"radio", "b"},        {"gruen", "gruen"},             {"datum", "01.01.2027"},
};
// One small upload for the file field, with no error code.
const std::string kSmallFile = "array('datei' => array('name' => 'a.txt', 'size' => 10, 'error' => 0))";

}  // namespace

TEST(FieldPhp, ValidPostPassesAndRefillsEveryControl) {
    TempDir dir;
    // Both layouts are checked, and with CSS every control carries class="field".
    for (const bool css : {false, true}) {
        const std::string cls = css ? " class=\"field\"" : "";
        const auto run = RunPhp(dir, PhpPage(EveryField(), kValidPost, kSmallFile, css));
        ASSERT_EQ(0, run.code) << run.err;
        EXPECT_EQ("", run.err);  // no warning: every variable the rows echo is declared
        for (const std::string& expected : std::vector<std::string>{
                 "FORM-OK",
                 "name=\"einz\" value=\"abcd\"",
                 "&lt;b&gt;Hi&lt;/b&gt;\r\nZeile</textarea>",
                 "name=\"check\" value=\"ja\"" + cls + " checked>",
                 "<option selected>eins</option>",
                 "<option >\"zwei#drei\"</option>",
                 "value=\"b\"" + cls + " checked>b",
                 "value=\"a\"" + cls + " >a",
                 "name=\"gruen\" value=\"gruen\"" + cls + " checked> Farbe gruen",
                 "name=\"rot\" value=\"rot\"" + cls + " > Farbe rot",
                 "name=\"datum\" value=\"01.01.2027\"",
             })
            EXPECT_NE(std::string::npos, run.out.find(expected)) << Visible(expected) << "\nin\n" << run.out;
        // No error span may appear when every check passed.
        EXPECT_EQ(std::string::npos, run.out.find("<span")) << run.out;
    }
}

TEST(FieldPhp, FailedChecksShowTheirMessagesNextToTheFields) {
    struct Case {
        std::string what;
        TValues post;
        std::string files;
        std::vector<std::string> messages;
    };
    // without drops a key, as an unchecked box or an unselected radio would. with replaces the
    // value of a key.
    auto without = [](const std::string& key) {
        TValues post;
        for (const auto& kv : kValidPost)
            if (kv.first != key) post.push_back(kv);
        return post;
    };
    auto with = [](const std::string& key, const std::string& value) {
        TValues post = kValidPost;
        for (auto& kv : post)
            if (kv.first == key) kv.second = value;
        return post;
    };
    const std::string span = "<span style=\"color:#FF0000;\">";
    // Each case differs from the valid post in one place. Posting the prompt text of the drop-down
    // counts as no choice, and a missing gruen yields both the list's message and the box's own.
    const std::vector<Case> cases = {
        {"too short", with("einz", "abc"), kSmallFile, {span + "Message einz</span>"}},
        {"no password", with("pass", ""), kSmallFile, {span + "Message pass</span>"}},
        {"empty text", with("mehrz", ""), kSmallFile, {span + "Message mehrz</span>"}},
        {"box unchecked", without("check"), kSmallFile, {span + "Message check</span>"}},
        {"prompt chosen", with("drop", " Bitte wählen "), kSmallFile, {span + "Message drop!</span>"}},
        {"no radio", without("radio"), kSmallFile, {span + "Message radio</span>"}},
        {"no upload", kValidPost, "array()", {span + "Message datei</span>"}},
        {"upload failed", kValidPost, "array('datei' => array('name' => 'a', 'size' => 1, 'error' => 4))",
         {span + "Message datei</span>"}},
        {".htaccess", kValidPost, "array('datei' => array('name' => '.htaccess', 'size' => 1, 'error' => 0))",
         {span + "Message datei</span>"}},
        {"too large", kValidPost, "array('datei' => array('name' => 'a', 'size' => 5000, 'error' => 0))",
         {span + "Maximale Dateigröße überschritten!</span>"}},
        {"no box of the list", without("gruen"),
         kSmallFile,
         {span + "Message liste</span>", span + "Grün fehlt</span>"}},
        {"no date", with("datum", ""), kSmallFile, {span + "Message datum</span>"}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const auto run = RunPhp(dir, PhpPage(EveryField(), c.post, c.files, false));
        ASSERT_EQ(0, run.code) << c.what << "\n" << run.err;
        EXPECT_NE(std::string::npos, run.out.find("FORM-FAILED")) << c.what;
        for (const auto& message : c.messages)
            EXPECT_NE(std::string::npos, run.out.find(message)) << c.what << ": " << message << "\n" << run.out;
        // An "Undefined variable" warning would show that a row or check uses a variable no
        // fragment declared.
        EXPECT_EQ(std::string::npos, run.err.find("Undefined variable")) << c.what << "\n" << run.err;
    }
}
