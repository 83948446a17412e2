// The generated PHP page in real PHP: syntax, server checks, escaping, mail
// and captcha, served by php -S on 127.0.0.1.
#include "LocalPeers.h"
#include "SampleForms.h"
#include "TestUtil.h"

#include "generate/PageExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

using namespace valdrin;
using namespace valdrin::test;

namespace {

// Each test gets a fresh fixture and temporary directory: the exported page goes under site/,
// every mail PHP sends lands as an .eml file under mail/, and session files sit in the directory
// root.
class PhpPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping inside SetUp ends the test before its body runs, so every test below can assume
        // the php binary exists.
        if (!ProgramExists("php")) GTEST_SKIP() << "php-cli is not installed";
        // The placeholder file creates the mail directory that the sendmail script writes into and
        // Mails() walks; directory_iterator throws on a missing directory.
        dir_.Write("mail/.keep", "");
        // The script passed to PHP as sendmail_path copies the message from stdin into
        // mail/mail-<shell pid>.eml, so each send becomes one separate file.
        sendmail_ = dir_.Write("sendmail.sh", "#!/bin/sh\ncat > \"" + dir_.File("mail") + "/mail-$$.eml\"\n");
        // owner_all gives the owner read, write and execute, which PHP needs to run the script.
        std::filesystem::permissions(sendmail_, std::filesystem::perms::owner_all);
    }

    // Exports the page as the designer does and returns its path.
    std::string Export(const TFormDocument& doc, const std::string& name = "form.php") const {
        // Every export overwrites the page of the same name, so tests that try several variants
        // reuse form.php; the text is encoded in the document's chosen encoding before it is
        // written.
        const std::string path = dir_.File("site/" + name);
        std::filesystem::create_directories(dir_.File("site"));
        const std::string text = GeneratePage(doc, TPageKind::Php, {VALDRIN_BIN_DIR, lang_});
        // WritePage reports success with an empty string, so any message here fails the test but
        // still returns the path.
        EXPECT_EQ("", WritePage(path, EncodePage(text, doc.ExtSettings.encoding)));
        return path;
    }

    // Starts php -S rooted at site/ with the sendmail script and session directory as ini
    // settings; a server that is not ready is reported but still returned, so the test goes on and
    // fails on its requests.
    std::unique_ptr<PhpServer> Serve() const {
        auto server = std::make_unique<PhpServer>(
            dir_.File("site"), std::vector<std::string>{"sendmail_path=" + sendmail_, "session.save_path=" + dir_.Path()});
        EXPECT_TRUE(server->Ready());
        return server;
    }

    // Only .eml files count, which leaves out mail/.keep; directory order is unspecified, so
    // callers rely only on the count or on a single mail.
    std::vector<std::string> Mails() const {
        std::vector<std::string> mails;
        for (const auto& e : std::filesystem::directory_iterator(dir_.File("mail")))
            if (e.path().extension() == ".eml") mails.push_back(ReadFile(e.path().string()));
        return mails;
    }

    // What a browser sends for the untouched form.
    static std::vector<std::pair<std::string, std::string>> UntouchedForm() {
        // Checkboxes, radio buttons and the file field are absent, as a browser sends nothing for
        // them when unset; the drop-down sends its first entry, which the page must treat as no
        // choice.
        return {{"name", ""}, {"email", ""}, {"age", ""}, {"secret", ""}, {"message", ""},
                {"country", "Please choose"}, {"date", ""}, {"send", "Send"}};
    }
    // One valid value per required field: 'terms' posts the checkbox's value, only 'news' of the
    // topics boxes is ticked, and the date is dd.mm.yyyy.
    static std::vector<std::pair<std::string, std::string>> FilledForm() {
        return {{"name", "Anna Example"}, {"email", "anna@example.com"}, {"age", "42"}, {"secret", "pw"},
                {"message", "Hello there"}, {"terms", "yes"}, {"news", "on"}, {"colour", "green"},
                {"country", "Austria"}, {"date", "01.02.2024"}, {"send", "Send"}};
    }

    TempDir dir_;
    std::string sendmail_;
    TTableLangTexts lang_ = SampleLanguage();
};

// The Meldung texts of the ten required fields of EveryFieldTypeDocument, in field order.
const char* const kRequiredMessages[] = {"Name missing",  "E-Mail missing", "Age missing",    "Password missing",
                                         "Message missing", "Terms missing", "Topics missing", "Colour missing",
                                         "Country missing", "Date missing"};

}  // namespace

// Each variant is exported over the same form.php and run through php -l, which only parses the
// file and exits 0 when it parses.
TEST_F(PhpPageTest, EveryVariantPassesTheSyntaxCheck) {
    const TFormDocument base = EveryFieldTypeDocument();
    // An empty set means every registered field type is present, so the syntax check covers the
    // code generated for each of them.
    EXPECT_EQ(std::set<std::string>{}, MissingFieldTypes(base));
    const struct {
        const char* what;
        void (*change)(TFormDocument&);
    } variants[] = {
        {"plain", [](TFormDocument&) {}},
        {"captcha, own field design, utf-8", [](TFormDocument& d) {
             d.FormSettings.chkCaptcha = true;
             d.FormSettings.cboStandardFeld = false;
             d.FormSettings.cboStandardButton = false;
             d.ExtSettings.encoding = "utf-8";
         }},
        {"scrambled recipients, quotes and dollars in texts", [](TFormDocument& d) {
             d.FormSettings.cbCryptAddr = true;
             // Quotes, a dollar sign and a statement terminator in the subject make any unescaped
             // embedding into PHP source either fail to parse or turn into code.
             d.FormSettings.edtBetreff = "It's \"$fun\" '; phpinfo(); //";
             d.FormSettings.edtDanke = "thanks.htm?a='b'";
             d.FormSettings.cboMailFormat = "plain";
             d.ExtSettings.ErrorMessages.CaptchaError = "Wrong \"$code\"";
             d.FormSettings.chkCaptcha = true;
         }},
        {"empty form", [](TFormDocument& d) { d.ListField.clear(); }},
    };
    for (const auto& v : variants) {
        TFormDocument doc = base;
        v.change(doc);
        const auto lint = RunCommand("php -l '" + Export(doc) + "'");
        EXPECT_EQ(0, lint.code) << v.what << "\n" << lint.output;
    }
}

// A first GET shows no messages. Posting the empty form shows each one in red, with no PHP
// warning, no thanks and no mail.
TEST_F(PhpPageTest, UntouchedFormShowsEveryRequiredMessageAndSendsNothing) {
    Export(EveryFieldTypeDocument());
    const auto server = Serve();
    const HttpResponse get = HttpRequest(server->Port(), "GET", "/form.php");
    ASSERT_EQ(200, get.status) << get.headers;
    for (const char* message : kRequiredMessages) EXPECT_EQ(std::string::npos, get.body.find(message)) << message;

    // Every submission in these tests posts to form.php with action=send in the query string.
    const HttpResponse post = HttpRequest(server->Port(), "POST", "/form.php?action=send", FormBody(UntouchedForm()));
    ASSERT_EQ(200, post.status);
    for (const char* message : kRequiredMessages)
        EXPECT_NE(std::string::npos, post.body.find(std::string("<span style=\"color:#FF0000;\">") + message))
            << message;
    // PHP prints its warnings into the body, so the absent checkbox, radio and file entries must
    // be read without complaint.
    EXPECT_EQ(std::string::npos, post.body.find("Warning")) << post.body;
    EXPECT_EQ(std::string::npos, post.body.find("Thank you, your message has been sent."));
    EXPECT_TRUE(Mails().empty());
}

TEST_F(PhpPageTest, ValidPostSendsOneMailToTheConfiguredRecipients) {
    TFormDocument doc = EveryFieldTypeDocument();
    doc.FormSettings.cbCryptAddr = true;  // the page undoes the scramble itself
    doc.FormSettings.cboMailFormat = "plain";
    Export(doc);
    const auto server = Serve();
    auto form = FilledForm();
    // Nothing from the request may become a recipient or a header line.
    form.push_back({"recipient", "attacker@example.net"});
    // Index 4 is 'message'; the CRLF followed by a header line must stay in the body text and
    // never reach the headers.
    form[4].second = "Hi\r\nBcc: victim@example.net";
    const HttpResponse post = HttpRequest(server->Port(), "POST", "/form.php?action=send", FormBody(form));
    ASSERT_EQ(200, post.status);
    for (const char* message : kRequiredMessages) EXPECT_EQ(std::string::npos, post.body.find(message)) << message;
    EXPECT_NE(std::string::npos, post.body.find("Thank you, your message has been sent.")) << post.body;

    const auto mails = Mails();
    ASSERT_EQ(1u, mails.size());
    const std::string& mail = mails[0];
    // The header block ends at the first blank line. CRLF is tried first and LF as the fallback;
    // if neither is found, npos makes the whole mail count as headers.
    const std::string headers = mail.substr(0, mail.find("\r\n\r\n") == std::string::npos ? mail.find("\n\n")
                                                                                          : mail.find("\r\n\r\n"));
    // Both recipients come from edtEMail and edtEMail1, and with cbCryptAddr set they still arrive
    // readable.
    EXPECT_NE(std::string::npos, headers.find("To: office@example.org, sales@example.org")) << mail;
    EXPECT_NE(std::string::npos, headers.find("Subject: Web form")) << mail;
    // Reply-To is taken from the visitor's e-mail field.
    EXPECT_NE(std::string::npos, headers.find("Reply-To: anna@example.com")) << mail;
    EXPECT_EQ(std::string::npos, headers.find("attacker")) << mail;
    EXPECT_EQ(std::string::npos, headers.find("victim")) << mail;
    // The {#name#} placeholder in memoMailtext is filled with the posted name, and its CRLF
    // arrives as a single LF in the plain-text mail.
    EXPECT_NE(std::string::npos, mail.find("New message from Anna Example\nPlease answer.")) << mail;
    EXPECT_NE(std::string::npos, mail.find("country: Austria")) << mail;
}

TEST_F(PhpPageTest, PostedMarkupComesBackOnlyEscaped) {
    Export(EveryFieldTypeDocument());
    const auto server = Serve();
    auto form = UntouchedForm();
    // Index 0 is 'name'; the leading quote would close the value attribute unless it is escaped.
    form[0].second = "\"><script>alert(1)</script>";
    // Index 4 is 'message', a textarea whose content would end early at a raw closing tag.
    form[4].second = "</textarea><script>alert(2)</script>";
    const HttpResponse post = HttpRequest(server->Port(), "POST", "/form.php?action=send", FormBody(form));
    ASSERT_EQ(200, post.status);
    EXPECT_EQ(std::string::npos, post.body.find("<script>alert(")) << post.body;
    // The entries come back HTML-escaped in place, so the re-shown form keeps exactly what was
    // typed.
    EXPECT_NE(std::string::npos, post.body.find("value=\"&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;\""));
    EXPECT_NE(std::string::npos, post.body.find("&lt;/textarea&gt;&lt;script&gt;alert(2)&lt;/script&gt;</textarea>"));
    // The page's own address is escaped in the form's action too.
    const HttpResponse pathAttack = HttpRequest(server->Port(), "GET", "/form.php/%22%3E%3Cscript%3Ealert(3)%3C/script%3E");
    // The URL-encoded markup after form.php must not come back unescaped anywhere in the page.
    EXPECT_EQ(std::string::npos, pathAttack.body.find("<script>alert(3)"));
}

TEST_F(PhpPageTest, CaptchaIsCheckedAgainstTheSessionWithAndWithoutGD) {
    TFormDocument doc = EveryFieldTypeDocument();
    doc.FormSettings.chkCaptcha = true;
    doc.FormSettings.edtCaptchaText1 = "Spam protection";
    Export(doc);
    // The same php binary is probed: imagepng exists only when the GD extension is loaded.
    const bool haveGD = RunCommand("php -r 'exit(function_exists(\"imagepng\") ? 0 : 1);'").code == 0;
    // The second round starts PHP without its ini file (third PhpServer argument), which the test
    // takes to mean no GD, so the page must serve an SVG image instead.
    for (const bool withoutIni : {false, true}) {
        const bool gd = haveGD && !withoutIni;
        SCOPED_TRACE(gd ? "with GD" : "without GD");
        // mail/ is emptied each round so Mails() counts only this round's sends.
        std::filesystem::remove_all(dir_.File("mail"));
        std::filesystem::create_directories(dir_.File("mail"));
        const PhpServer server(dir_.File("site"), {"sendmail_path=" + sendmail_, "session.save_path=" + dir_.Path()},
                               withoutIni);
        ASSERT_TRUE(server.Ready());
        const HttpResponse page = HttpRequest(server.Port(), "GET", "/form.php");
        const std::string setCookie = page.Header("Set-Cookie");
        ASSERT_NE(std::string::npos, setCookie.find("PHPSESSID=")) << page.headers;
        // Only the name=value part of Set-Cookie is sent back, as a complete Cookie header line
        // ending in CRLF.
        const std::string cookie = "Cookie: " + setCookie.substr(0, setCookie.find(';')) + "\r\n";
        // The input accepts five characters, matching the five letters read from the SVG below.
        EXPECT_NE(std::string::npos, page.body.find("name=\"captcha_input\" size=\"10\" maxlength=\"5\" >"));
        EXPECT_NE(std::string::npos, page.body.find("Spam protection"));

        // No image asked for yet in a fresh session: an empty entry must not pass.
        const HttpResponse fresh = HttpRequest(server.Port(), "POST", "/form.php?action=send", FormBody(FilledForm()));
        // No cookie is sent, so this post runs in another new session with no code stored.
        EXPECT_NE(std::string::npos, fresh.body.find("Wrong security code"));

        // Fetching the image stores a code in the session; the image itself is not used.
        HttpRequest(server.Port(), "GET", "/form.php?action=captcha", {}, cookie);
        auto wrongForm = FilledForm();
        wrongForm.push_back({"captcha_input", "WRONG"});
        const HttpResponse wrong = HttpRequest(server.Port(), "POST", "/form.php?action=send", FormBody(wrongForm), cookie);
        EXPECT_NE(std::string::npos, wrong.body.find("<span style=\"color:#FF0000;\">Wrong security code</span>"));
        EXPECT_TRUE(Mails().empty());

        // A new image is fetched after the wrong try, and the right answer below uses its letters.
        const HttpResponse image = HttpRequest(server.Port(), "GET", "/form.php?action=captcha", {}, cookie);
        ASSERT_EQ(200, image.status);
        if (gd) {
            EXPECT_NE(std::string::npos, image.Header("Content-Type").find("image/png"));
            // rfind with position 0 only checks the prefix: it returns 0 just when the body starts
            // with the PNG signature.
            EXPECT_EQ(0u, image.body.rfind("\x89PNG", 0));
            continue;  // the letters are pixels
        }
        EXPECT_NE(std::string::npos, image.Header("Content-Type").find("image/svg+xml"));
        std::string code;
        // Each letter of the SVG is the text of its own text element, one capital letter; joined
        // in document order they give the code.
        const std::regex letter(">([A-Z])</text>");
        for (auto it = std::sregex_iterator(image.body.begin(), image.body.end(), letter); it != std::sregex_iterator(); ++it)
            code += (*it)[1].str();
        ASSERT_EQ(5u, code.size()) << image.body;
        auto form = FilledForm();
        std::string lower = code;
        // The answer is sent in lower case, so the page must compare without regard to case.
        for (char& c : lower) c = static_cast<char>(std::tolower(c));
        form.push_back({"captcha_input", lower});
        const HttpResponse right = HttpRequest(server.Port(), "POST", "/form.php?action=send", FormBody(form), cookie);
        EXPECT_EQ(std::string::npos, right.body.find("Wrong security code")) << right.body;
        // Exactly one mail this round, since mail/ was emptied at its start.
        EXPECT_EQ(1u, Mails().size());
        // A code is good for one try only.
        const HttpResponse replay = HttpRequest(server.Port(), "POST", "/form.php?action=send", FormBody(form), cookie);
        EXPECT_NE(std::string::npos, replay.body.find("Wrong security code"));
    }
}

TEST_F(PhpPageTest, UploadedFilesGoIntoTheMailExceptHtaccess) {
    Export(EveryFieldTypeDocument());
    const auto server = Serve();
    const struct {
        const char* fileName;
        bool attached;
    } cases[] = {{"notes.txt", true}, {".htaccess", false}};
    for (const auto& c : cases) {
        // The multipart body is built by hand: each FilledForm entry as a plain part, then the
        // file part, then the closing boundary with two trailing dashes.
        const std::string boundary = "----valdrin-test-boundary";
        std::string body;
        for (const auto& [name, value] : FilledForm())
            body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"" + c.fileName +
                "\"\r\nContent-Type: text/plain\r\n\r\nhello attachment\r\n--" + boundary + "--\r\n";
        std::filesystem::remove_all(dir_.File("mail"));
        std::filesystem::create_directories(dir_.File("mail"));
        // The fifth argument is the empty cookie; the sixth sets the multipart Content-Type with
        // the same boundary.
        const HttpResponse post = HttpRequest(server->Port(), "POST", "/form.php?action=send", body, {},
                                              "multipart/form-data; boundary=" + boundary);
        ASSERT_EQ(200, post.status);
        const auto mails = Mails();
        ASSERT_EQ(1u, mails.size()) << post.body;
        // A .txt upload must be attached under its name with its content encoded; an .htaccess
        // upload must leave no trace of name or content while the rest of the mail is still sent.
        EXPECT_EQ(c.attached, mails[0].find("filename=\"notes.txt\"") != std::string::npos) << c.fileName;
        EXPECT_EQ(c.attached, mails[0].find("aGVsbG8gYXR0YWNobWVudA==") != std::string::npos) << c.fileName;
        EXPECT_EQ(std::string::npos, mails[0].find("htaccess")) << c.fileName;
    }
}

TEST_F(PhpPageTest, AMailTheSystemRefusesIsReportedNotThanked) {
    Export(EveryFieldTypeDocument());
    // /bin/false exits non-zero at once, so every send through it fails.
    PhpServer server(dir_.File("site"), {"sendmail_path=/bin/false", "session.save_path=" + dir_.Path()});
    ASSERT_TRUE(server.Ready());
    const HttpResponse post = HttpRequest(server.Port(), "POST", "/form.php?action=send", FormBody(FilledForm()));
    ASSERT_EQ(200, post.status);
    EXPECT_NE(std::string::npos, post.body.find("The message could not be sent.")) << post.body;
    EXPECT_EQ(std::string::npos, post.body.find("Thank you, your message has been sent."));
    // The visitor's entries are still there to send again.
    EXPECT_NE(std::string::npos, post.body.find("value=\"Anna Example\""));
}
