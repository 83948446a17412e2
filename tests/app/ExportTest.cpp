/*
 * Checks the designer's HTML and PHP exports and the copy to the clipboard. Each test adds fields
 * to the fixture document, queues answers and file names in the scripted dialogs, and then
 * compares the written file with the code view as shown. The code view holds LF line breaks while
 * pages are written with CRLF, so ViewText converts before comparing.
 */
#include "AppFixture.h"

#include "fields/FieldRegistry.h"
#include "support/FileUtil.h"

#include <QClipboard>
#include <QPlainTextEdit>

using namespace valdrin;
using namespace valdrin::test;

namespace {

class Export : public DesignerFixture {
protected:
    void AddField(const char* typ, const char* name) {
        // The field is built by the registry entry for the class name, so any registered type can
        // be added by its name.
        auto field = FindFieldType(typ)->create();
        field->Name = name;
        Doc().ListField.push_back(std::move(field));
    }
    // The HTML code view as the page is written.
    std::string ViewText() {
        // Turns each LF into CRLF and adds a final CRLF if missing: "a\nb" becomes "a\r\nb\r\n".
        std::string text = Main().MemoHtml()->toPlainText().toStdString();
        std::string page;
        for (const char c : text) page += c == '\n' ? std::string("\r\n") : std::string(1, c);
        if (page.size() < 2 || page.substr(page.size() - 2) != "\r\n") page += "\r\n";
        return page;
    }
};

// With utf-8 the page starts with the three-byte UTF-8 byte order mark, and the rest equals the
// code view. The calendar field also makes the export copy cal.png beside the page.
TEST_F(Export, HtmlExportWritesTheCodeViewWithCrLfAndTheCalendarImage) {
    AddField("TCalField", "date");
    Doc().FormSettings.memoEinleitung = "Grüße";
    Doc().ExtSettings.encoding = "utf-8";
    Main().ShowDocumentSettings();
    const std::string path = dir.File("out/formular.htm");
    EnsureDirectory(dir.File("out"));
    dialogs.files.push_back(QString::fromStdString(path));
    Main().ExportHTML();

    const std::string page = ReadFile(path);
    // rfind with start 0 checks the prefix only.
    EXPECT_EQ(page.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_NE(page.find("Grüße"), std::string::npos);
    EXPECT_EQ(page.substr(page.size() - 2), "\r\n");
    EXPECT_EQ(page.substr(3), ViewText());
    EXPECT_TRUE(FileExists(dir.File("out/cal.png")));
    // The save dialog proposes the bare file name, without a folder.
    EXPECT_EQ(dialogs.proposedPaths, std::vector<QString>{"formular.htm"});
}

// An empty file name cancels. The HTML export still refreshes the code view before asking, so the
// view is filled afterwards.
TEST_F(Export, CancelledExportsWriteNothing) {
    dialogs.files.push_back(QString());
    Main().ExportHTML();
    EXPECT_FALSE(Main().MemoHtml()->toPlainText().isEmpty()) << "the HTML export regenerates first";

    // The PHP export asks for the file first and keeps the code view.
    Main().PhpCode()->setPlainText("left alone");
    dialogs.files.push_back(QString());
    Main().ExportPHP();
    EXPECT_EQ(Main().PhpCode()->toPlainText(), "left alone");
    // No question at all was asked, so a cancelled PHP export shows no upload warning either.
    EXPECT_TRUE(dialogs.asked.empty());
}

// An upload field triggers one warning; after Ok the export still writes a PHP page, without a
// byte order mark.
TEST_F(Export, PhpExportWarnsAboutUploadFieldsAndGoesOn) {
    AddField("TFileField", "upload");
    dialogs.answers.push_back(QMessageBox::Ok);
    const std::string path = dir.File("formular.php");
    dialogs.files.push_back(QString::fromStdString(path));
    Main().ExportPHP();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].caption, "Warnung");
    const std::string page = ReadFile(path);
    EXPECT_NE(page.find("<?php"), std::string::npos);
    EXPECT_EQ(page.rfind("\xEF\xBB\xBF", 0), std::string::npos);
}

// Without utf-8 the warning names only the characters the encoding lacks. Ω is listed and € is
// not, and € is written as the single byte 0x80.
TEST_F(Export, CharactersTheEncodingCannotHoldAreNamedBeforeWriting) {
    Doc().FormSettings.memoEinleitung = "Ω und €";
    Main().ShowDocumentSettings();
    const std::string path = dir.File("formular.htm");
    dialogs.files.push_back(QString::fromStdString(path));
    dialogs.answers.push_back(QMessageBox::Ok);
    Main().ExportHTML();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].caption, "Warnung");
    EXPECT_TRUE(dialogs.asked[0].text.contains(QString::fromUtf8("Ω")));
    EXPECT_FALSE(dialogs.asked[0].text.contains(QString::fromUtf8("€")));
    EXPECT_NE(ReadFile(path).find(" und \x80"), std::string::npos);
}

// The clipboard gets the page with CRLF line breaks, and one message reports the copy.
TEST_F(Export, CopyPutsThePageOnTheClipboardAndSaysSo) {
    dialogs.answers.push_back(QMessageBox::Ok);
    Main().CopyHtml();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.endsWith("\r\n"));
    EXPECT_EQ(copied.toStdString(), ViewText());
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

}  // namespace
