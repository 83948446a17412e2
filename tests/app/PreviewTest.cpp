/*
 * Tests the designer's HTML preview through the fixture's main window. The document's encoding
 * setting decides the page's bytes. A TCalField in the list decides whether the calendar image is
 * copied next to the tab page. Background refreshes stay silent on failure, while a user command
 * reports it through one dialog.
 */
#include "AppFixture.h"

#include "fields/FieldRegistry.h"
#include "preview/PreviewWindow.h"
#include "support/FileUtil.h"

#include <QPlainTextEdit>

using namespace valdrin;
using namespace valdrin::test;

namespace {

class Preview : public DesignerFixture {
protected:
    // The calendar image is expected in this directory, next to the preview tab page.
    std::string GetEnvTemp() { return dir.Path(); }  // the fixture's TMPDIR
};

TEST_F(Preview, WritesThePageInTheDocumentsEncoding) {
    Doc().FormSettings.memoEinleitung = "Grüße";
    Main().ShowDocumentSettings();
    const struct {
        const char* encoding;
        bool utf8;
    } cases[] = {{"utf-8", true}, {"UTF-8", false}, {"iso-8859-1", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        Doc().ExtSettings.encoding = c.encoding;
        const QString path = QString::fromStdString(dir.File("preview.htm"));
        ASSERT_EQ(Main().WritePreviewPage(path), path);
        const std::string page = ReadFile(dir.File("preview.htm"));
        // rfind with position 0 only looks at offset 0, so this is a prefix test for the three
        // mark bytes.
        EXPECT_EQ(page.rfind("\xEF\xBB\xBF", 0) == 0, c.utf8);
        // The literal is split after \xDF because a following 'e' is a hex digit and would
        // otherwise join the escape.
        EXPECT_NE(page.find(c.utf8 ? "Grüße" : "Gr\xFC\xDF" "e"), std::string::npos);
        EXPECT_EQ(page.substr(page.size() - 2), "\r\n");
        // Checks that the first LF has a CR in front of it; the whole-page CRLF check is in the
        // CLI tests.
        EXPECT_EQ(page.find("\r\n"), page.find('\n') - 1);
        // The code view shows exactly what was written.
        EXPECT_NE(Main().MemoHtml()->toPlainText().indexOf("Grüße"), -1);
    }
}

TEST_F(Preview, TabPageGetsTheCalendarImageOnlyWithADateField) {
    const std::string image = JoinPath(GetEnvTemp(), "cal.png");
    Main().RefreshPreviewTab();
    // Without a date field the tab page is still written, but no image is copied.
    EXPECT_TRUE(FileExists(Main().PreviewTabPath().toStdString()));
    EXPECT_FALSE(FileExists(image));

    auto cal = FindFieldType("TCalField")->create();
    cal->Name = "date";
    Doc().ListField.push_back(std::move(cal));
    Main().RefreshPreviewTab();
    EXPECT_TRUE(FileExists(image));
    EXPECT_EQ(ReadFile(image), ReadFile(dir.File("app/cal/cal.png")));
}

TEST_F(Preview, TheWindowsTicksSwallowEveryFailure) {
    std::filesystem::remove(dir.File("app/template.htm"));
    // With the template gone, Refresh must fail without queuing a question, so dialogs.asked stays
    // empty.
    Main().PreviewWindow()->Refresh();  // no question may come up
    EXPECT_TRUE(dialogs.asked.empty());

    // The commands of the user do say why they failed.
    dialogs.answers.push_back(QMessageBox::Ok);
    // The queued Ok answers the one error message; an empty path signals the failure.
    EXPECT_EQ(Main().WritePreviewPage(QString::fromStdString(dir.File("p.htm"))), QString());
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

}  // namespace
