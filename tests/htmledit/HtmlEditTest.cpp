// The editor over a real Qt WebEngine page.
#include "HtmlEditTestSupport.h"

#include "EditorScripts.h"
#include "HtmlEdit.h"
#include "HtmlTools.h"
#include "LinkEdit.h"
#include "LinkSnippet.h"
#include "PopUpLink.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWebEngineView>

namespace valdrin::htmledit {
namespace {

using test::AnswerNextBox;
using test::WhenShown;

// language_ is declared before editor_, so it is built first and its translator exists when the
// editor's constructor receives it.
class HtmlEditTest : public ::testing::Test {
protected:
    HtmlEditTest() : editor_(language_.Translator()) {}

    // An empty answer fails the current test and yields '<no answer>', so the comparison that
    // follows fails visibly.
    QString Source() {
        const auto source = editor_.GetSource();
        EXPECT_TRUE(source.has_value());
        return source.value_or(QStringLiteral("<no answer>"));
    }
    // Selects the first occurrence of `word` in the body's text nodes.
    void Select(const QString& word) {
        // The word goes in through ScriptLiteral as the argument of an immediately called
        // function, so quotes in it cannot break the script; only a match inside one text node is
        // found.
        const auto found = editor_.Evaluate(QStringLiteral(
            "(function(w){var it=document.createNodeIterator(document.body,NodeFilter.SHOW_TEXT);var n;"
            "while((n=it.nextNode())){var i=n.data.indexOf(w);if(i>=0){var r=document.createRange();"
            "r.setStart(n,i);r.setEnd(n,i+w.length);var s=getSelection();s.removeAllRanges();s.addRange(r);"
            "return true;}}return false;})(%1)").arg(ScriptLiteral(word)));
        ASSERT_TRUE(found.has_value());
        // ASSERT in a void helper returns only from the helper, and the calling test goes on.
        ASSERT_TRUE(found->toBool()) << word.toStdString();
    }
    void Trigger(const char* action) {
        // Actions are found by object name, so these strings must match the editor's QAction
        // names.
        auto* found = editor_.findChild<QAction*>(QLatin1String(action));
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
    }

    test::TTestLanguage language_;
    TfrmHtmlEdit editor_;
};

// Each case shows a rewrite by the browser, such as lower-case tags and quoted attributes; the %1,
// backslash and quote case would change under any QString::arg or unescaped script quoting on the
// way.
TEST_F(HtmlEditTest, SourceComesBackAsTheBrowserSerialisesIt) {
    const struct {
        QString given;
        QString expected;
    } cases[] = {
        {"", ""},
        {"Hallo <b>Welt</b>", "Hallo <b>Welt</b>"},
        {"<B>Fett</B> &amp; <I>kursiv</I>", "<b>Fett</b> &amp; <i>kursiv</i>"},
        {"Zeile 1<br>Zeile 2", "Zeile 1<br>Zeile 2"},
        {"Grüße € <font color=#FF0000>rot</font>", "Grüße € <font color=\"#FF0000\">rot</font>"},
        {"<style>b{color:red}</style><b>x</b>", "<style>b{color:red}</style><b>x</b>"},
        {"  Anfang", "  Anfang"},
        {"100%1 <b>%2</b> \\ 'x' \"y\"", "100%1 <b>%2</b> \\ 'x' \"y\""},
    };
    // The same editor is reused, so each SetSource must fully replace the earlier content.
    for (const auto& c : cases) {
        editor_.SetSource(c.given);
        EXPECT_EQ(Source(), c.expected) << c.given.toStdString();
    }
}

TEST_F(HtmlEditTest, ScriptsOfTheFragmentDoNotRun) {
    // A script, an error handler and a hover handler each try to set the title; none may run.
    editor_.SetSource(
        "<script>document.title='script ran'</script>"
        "<img src=\"data:,broken\" onerror=\"document.title='handler ran'\">"
        "<b onmouseover=\"document.title='hover ran'\">Text</b>");
    // Seeing the text confirms the fragment is loaded before the title is read.
    ASSERT_TRUE(test::WaitUntil([&] { return Source().contains("Text"); }));
    // Give a broken image time to fail.
    test::WaitUntil([] { return false; }, 500);
    EXPECT_EQ(editor_.Evaluate("document.title")->toString(), QString());
    // The script element stays in the source as written even though it did not run.
    EXPECT_TRUE(Source().startsWith("<script>document.title='script ran'</script>")) << Source().toStdString();
}

TEST_F(HtmlEditTest, ThePageNeverLeavesItsDocument) {
    // Neither the unreachable address on port 9 nor the data URL may replace the edited document.
    editor_.SetSource("bleibt");
    ASSERT_EQ(Source(), "bleibt");
    auto* web = editor_.findChild<QWebEngineView*>("Web");
    ASSERT_NE(web, nullptr);
    web->load(QUrl("http://127.0.0.1:9/"));
    web->load(QUrl("data:text/html,<body>fremd</body>"));
    // A predicate that never holds makes WaitUntil a fixed 500 ms wait for both loads to settle.
    test::WaitUntil([] { return false; }, 500);
    EXPECT_EQ(Source(), "bleibt");
}

TEST_F(HtmlEditTest, FormattingCommandsApplyToTheSelection) {
    const struct {
        const char* action;
        QString expected;
    } cases[] = {
        {"actBold", "Hallo <b>Welt</b> da"},
        {"actItalic", "Hallo <i>Welt</i> da"},
        {"actUnderline", "Hallo <u>Welt</u> da"},
        {"actCenter", "<div style=\"text-align: center;\">Hallo Welt da</div>"},
        {"actRight", "<div style=\"text-align: right;\">Hallo Welt da</div>"},
        {"actBullet", "<ul><li>Hallo Welt da</li></ul>"},
        {"actNumbering", "<ol><li>Hallo Welt da</li></ol>"},
        {"actFontUp", "Hallo <font size=\"4\">Welt</font> da"},
        {"actFontMin", "Hallo <font size=\"2\">Welt</font> da"},
    };
    for (const auto& c : cases) {
        // Each case resets source and selection, so formats do not pile up; font size steps from
        // the default 3, giving 4 up and 2 down.
        editor_.SetSource("Hallo Welt da");
        Select("Welt");
        Trigger(c.action);
        EXPECT_EQ(Source(), c.expected) << c.action;
    }
}

TEST_F(HtmlEditTest, ReadingRightAfterTypingKeepsTheLastKey) {
    // The view is shown so that keys can reach its focus proxy, which the wait below expects to
    // exist.
    editor_.show();
    editor_.SetSource("Text");
    auto* web = editor_.findChild<QWebEngineView*>("Web");
    ASSERT_TRUE(test::WaitUntil([&] { return editor_.GetSource() == QString("Text") && web->focusProxy(); }));
    for (int i = 0; i < 10; ++i) {
        // Each round types two keys and reads at once; the text grows by 'ab' per round, so after
        // the third it is 'Textababab'.
        QTest::keyClicks(web->focusProxy(), "ab");
        EXPECT_EQ(Source(), "Text" + QString("ab").repeated(i + 1));
    }
}

// A shortcut handled twice would toggle the format back off, as BoldOnABoldSelectionRemovesIt
// shows.
TEST_F(HtmlEditTest, ShortcutsFormatOnce) {
    editor_.show();
    auto* web = editor_.findChild<QWebEngineView*>("Web");
    const struct {
        QKeyCombination key;
        QString expected;
    } cases[] = {
        {Qt::CTRL | Qt::Key_B, "Hallo <b>Welt</b>"},
        {Qt::CTRL | Qt::Key_I, "Hallo <i>Welt</i>"},
        {Qt::CTRL | Qt::Key_U, "Hallo <u>Welt</u>"},
    };
    for (const auto& c : cases) {
        editor_.SetSource("Hallo Welt");
        ASSERT_TRUE(test::WaitUntil([&] { return Source() == "Hallo Welt" && web->focusProxy(); }));
        Select("Welt");
        // The QKeyCombination is split into key and modifiers, as keyClick takes them.
        QTest::keyClick(web->focusProxy(), c.key.key(), c.key.keyboardModifiers());
        EXPECT_EQ(Source(), c.expected);
    }
}

TEST_F(HtmlEditTest, BoldOnABoldSelectionRemovesIt) {
    editor_.SetSource("Hallo <b>Welt</b>");
    Select("Welt");
    Trigger("actBold");
    EXPECT_EQ(Source(), "Hallo Welt");
}

TEST_F(HtmlEditTest, FontSizeStaysWithinTheBrowsersScale) {
    // 7 is the largest HTML font size, so actFontUp leaves it as it is.
    editor_.SetSource("<font size=\"7\">groß</font>");
    Select("groß");
    Trigger("actFontUp");
    EXPECT_EQ(Source(), "<font size=\"7\">groß</font>");
}

// The chosen colour comes out as lower-case hex, so 0x12, 0xAB, 0xEF gives #12abef.
TEST_F(HtmlEditTest, FontColourComesFromTheColourDialog) {
    const struct {
        QString given;
        QColor chosen;
        QString expected;
    } cases[] = {
        {"Hallo Welt", QColor(0x12, 0xAB, 0xEF), "Hallo <font color=\"#12abef\">Welt</font>"},
        // Black is the editor's own text colour, so the browser drops the red
        // instead of adding black.
        {"Hallo <font color=\"#ff0000\">Welt</font>", QColor(0, 0, 0), "Hallo Welt"},
    };
    for (const auto& c : cases) {
        editor_.SetSource(c.given);
        Select("Welt");
        // The handler is registered first and answers the dialog while ChooseFontColor runs.
        WhenShown<QColorDialog>([&](QColorDialog* dialog) {
            dialog->setCurrentColor(c.chosen);
            dialog->accept();
        });
        editor_.ChooseFontColor();
        EXPECT_EQ(Source(), c.expected);
    }
}

TEST_F(HtmlEditTest, CancelledColourDialogChangesNothing) {
    editor_.SetSource("Hallo Welt");
    Select("Welt");
    WhenShown<QColorDialog>([](QColorDialog* dialog) { dialog->reject(); });
    editor_.ChooseFontColor();
    EXPECT_EQ(Source(), "Hallo Welt");
}

TEST_F(HtmlEditTest, PictureGoesInAtTheCaret) {
    // With nothing selected the image goes in at the caret, which ends up after 'Logo'.
    editor_.SetSource("Logo");
    WhenShown<QInputDialog>([&](QInputDialog* dialog) {
        // The prompt must be txtHTMLEdit3 of the test language.
        EXPECT_EQ(dialog->labelText(), language_.Q("txtHTMLEdit3"));
        dialog->setTextValue("http://example.org/logo.gif");
        dialog->accept();
    });
    editor_.InsertPicture();
    EXPECT_EQ(Source(), "Logo<img src=\"http://example.org/logo.gif\">");
}

TEST_F(HtmlEditTest, LinkReplacesTheSelection) {
    editor_.SetSource("Hallo Welt da");
    Select("Welt");
    WhenShown<TfrmLinkEdit>([](TfrmLinkEdit* dialog) {
        // The dialog's widgets are found by object name: address, target and link text.
        dialog->findChild<QLineEdit*>("edtURL")->setText("http://example.org/");
        dialog->findChild<QComboBox*>("cboTarget")->setEditText("inhalt");
        dialog->findChild<QLineEdit*>("edtLinkText")->setText("Beispiel");
        dialog->accept();
    });
    Trigger("actHyperlink");
    // The test waits for href before the exact comparison, since the link may not be there the
    // moment Trigger returns.
    ASSERT_TRUE(test::WaitUntil([&] { return Source().contains("href"); }));
    EXPECT_EQ(Source(), "Hallo <a href=\"http://example.org/\" target=\"inhalt\">Beispiel</a> da");
}

TEST_F(HtmlEditTest, ImageLinkHoldsAnImageWithoutBorder) {
    editor_.SetSource("Start");
    Select("Start");
    WhenShown<TfrmLinkEdit>([](TfrmLinkEdit* dialog) {
        dialog->findChild<QLineEdit*>("edtURL")->setText("http://example.org/");
        // Type index 1 makes edtLinkText an image address, which comes out as an img with border 0
        // instead of text.
        dialog->findChild<QComboBox*>("cboType")->setCurrentIndex(1);
        dialog->findChild<QLineEdit*>("edtLinkText")->setText("http://example.org/logo.gif");
        dialog->accept();
    });
    Trigger("actHyperlink");
    ASSERT_TRUE(test::WaitUntil([&] { return Source().contains("href"); }));
    EXPECT_EQ(Source(),
              "<a href=\"http://example.org/\" target=\"_self\">"
              "<img src=\"http://example.org/logo.gif\" border=\"0\"></a>");
}

TEST_F(HtmlEditTest, CancelledLinkDialogChangesNothing) {
    editor_.SetSource("Hallo Welt");
    Select("Welt");
    WhenShown<TfrmLinkEdit>([](TfrmLinkEdit* dialog) { dialog->reject(); });
    Trigger("actHyperlink");
    // The second dialog is cancelled too; neither cancel may touch the text.
    WhenShown<TfrmPopUpLink>([](TfrmPopUpLink* dialog) { dialog->reject(); });
    Trigger("actPopup");
    EXPECT_EQ(Source(), "Hallo Welt");
}

TEST_F(HtmlEditTest, PopUpLinkReplacesTheSelection) {
    const struct {
        const char* name;
        std::function<void(TfrmPopUpLink*)> fill;
        QString expected;
    } cases[] = {
        {"all defaults", [](TfrmPopUpLink*) {},
         "Hallo <a href=\"#\" onclick=\"javascript:window.open('http://','POPUP','width=500,height=400,"
         "hotkeys=0,menubar=0,locationbar=0,resizeable=0,status=0');return false;\">Welt</a> da"},
        {"all flags",
         [](TfrmPopUpLink* d) {
             for (const char* name :
                  {"chkShowMenuBar", "chkTastaturBefehle", "chkAdresszeile", "chkFenstergroesse", "chkStatusBar"})
                 d->findChild<QCheckBox*>(name)->setChecked(true);
         },
         "Hallo <a href=\"#\" onclick=\"javascript:window.open('http://','POPUP','width=500,height=400,"
         "hotkeys=1,menubar=1,locationbar=1,resizeable=1,status=1');return false;\">Welt</a> da"},
        {"own position",
         [](TfrmPopUpLink* d) {
             d->findChild<QLineEdit*>("edtURL")->setText("http://example.org/info.html");
             d->findChild<QLineEdit*>("edtBreite")->setText("300");
             d->findChild<QLineEdit*>("edtHoehe")->setText("200");
             // With chkSetPosition checked, left and top follow the flags, left first.
             d->findChild<QCheckBox*>("chkSetPosition")->setChecked(true);
             d->findChild<QLineEdit*>("edtTop")->setText("20");
             d->findChild<QLineEdit*>("edtLeft")->setText("40");
         },
         "Hallo <a href=\"#\" onclick=\"javascript:window.open('http://example.org/info.html','POPUP',"
         "'width=300,height=200,hotkeys=0,menubar=0,locationbar=0,resizeable=0,status=0,left=40,top=20');"
         "return false;\">Welt</a> da"},
    };
    for (const auto& c : cases) {
        editor_.SetSource("Hallo Welt da");
        Select("Welt");
        WhenShown<TfrmPopUpLink>([&](TfrmPopUpLink* dialog) {
            // The link text is set in every case so the anchor keeps the text 'Welt'.
            dialog->findChild<QLineEdit*>("edtLinkText")->setText("Welt");
            c.fill(dialog);
            dialog->accept();
        });
        Trigger("actPopup");
        ASSERT_TRUE(test::WaitUntil([&] { return Source().contains("onclick"); })) << c.name;
        EXPECT_EQ(Source(), c.expected) << c.name;
    }
}

// No keeps the text and Yes clears it; the box must be a question with No as the default button.
TEST_F(HtmlEditTest, NewAsksFirst) {
    const struct {
        QMessageBox::StandardButton answer;
        QString expected;
    } cases[] = {
        {QMessageBox::No, "<b>bleibt</b>"},
        {QMessageBox::Yes, ""},
    };
    for (const auto& c : cases) {
        editor_.SetSource("<b>bleibt</b>");
        // The returned record is filled when the next message box appears and is answered with the
        // given button.
        const auto box = AnswerNextBox(c.answer);
        Trigger("actNew");
        ASSERT_TRUE(box->shown);
        EXPECT_EQ(box->title, language_.Q("MsgConfirmation"));
        EXPECT_EQ(box->text, language_.Q("txtHTMLEdit1"));
        EXPECT_TRUE(box->question);
        EXPECT_TRUE(box->noIsDefault);
        EXPECT_EQ(Source(), c.expected);
    }
}

// A pop-up link opens its address in the window "POPUP" of a real page and
// keeps the page where it is.
TEST(PopUpSnippetInBrowserTest, ClickOpensThePopUp) {
    // The snippet runs in a real page whose window.open is swapped for a recorder, so the click's
    // arguments can be read back without opening a window.
    TPopUpLink defaults;
    defaults.url = "http://127.0.0.1:9/info.html";
    defaults.content = {false, "Info"};
    defaults.width = "500";
    defaults.height = "400";
    defaults.left = "100";
    defaults.top = "100";
    TPopUpLink flagsAndPosition = defaults;
    flagsAndPosition.hotkeys = flagsAndPosition.menuBar = flagsAndPosition.locationBar = true;
    flagsAndPosition.resizable = flagsAndPosition.statusBar = flagsAndPosition.ownPosition = true;
    TPopUpLink apostrophe = defaults;
    // The apostrophe must arrive as %27, so it cannot end the quoted argument in the onclick
    // script.
    apostrophe.url = "http://127.0.0.1:9/it's.html";
    apostrophe.content = {true, "http://127.0.0.1:9/\"bild\".png"};
    const struct {
        const char* name;
        TPopUpLink link;
        QString opened;
    } cases[] = {
        {"defaults", defaults,
         "http://127.0.0.1:9/info.html|POPUP|width=500,height=400,hotkeys=0,menubar=0,locationbar=0,resizeable=0,"
         "status=0"},
        {"flags and position", flagsAndPosition,
         "http://127.0.0.1:9/info.html|POPUP|width=500,height=400,hotkeys=1,menubar=1,locationbar=1,resizeable=1,"
         "status=1,left=100,top=100"},
        {"apostrophe in the address", apostrophe,
         "http://127.0.0.1:9/it%27s.html|POPUP|width=500,height=400,hotkeys=0,menubar=0,locationbar=0,"
         "resizeable=0,status=0"},
    };
    for (const auto& c : cases) {
        QWebEnginePage page;
        bool loaded = false;
        QObject::connect(&page, &QWebEnginePage::loadFinished, [&] { loaded = true; });
        // The base URL gives location.href a known value; if the click navigated, the part after
        // '#' would differ.
        page.setHtml("<html><body><script>var opened='';"
                     "window.open=function(u,n,f){opened=u+'|'+n+'|'+f;return null;};</script>" +
                         BuildPopUpSnippet(c.link) + "</body></html>",
                     QUrl("http://127.0.0.1:9/form.html"));
        ASSERT_TRUE(test::WaitUntil([&] { return loaded; })) << c.name;
        QVariant result;
        bool answered = false;
        // The click and the read run in one script, and the result comes back through the
        // callback.
        page.runJavaScript("document.querySelector('a').click(); opened + '#' + location.href",
                           [&](const QVariant& v) {
                               result = v;
                               answered = true;
                           });
        ASSERT_TRUE(test::WaitUntil([&] { return answered; })) << c.name;
        EXPECT_EQ(result.toString(), c.opened + "#http://127.0.0.1:9/form.html") << c.name;
    }
}

// OpenAndClose registers the editor handler, then calls OpenHtmlEditor, which returns once the
// editor is closed; box_ keeps the closing question for the test to check.
class OpenHtmlEditorTest : public ::testing::Test {
protected:
    // Opens the editor on `edit`; once it shows, `edit` runs in it and the
    // window is closed with the question answered by `answer`.
    template <typename Edit>
    bool OpenAndClose(Edit* edit, const QString& replacement, QMessageBox::StandardButton answer) {
        WhenShown<TfrmHtmlEdit>([this, replacement, answer](TfrmHtmlEdit* editor) {
            // A null replacement leaves the loaded text untouched.
            if (!replacement.isNull()) editor->SetSource(replacement);
            // The answer is set up before actExit, so the closing question is caught and answered.
            box_ = AnswerNextBox(answer);
            editor->findChild<QAction*>("actExit")->trigger();
        });
        return OpenHtmlEditor(edit, language_.Translator());
    }

    test::TTestLanguage language_;
    std::shared_ptr<test::TBoxSeen> box_;
};

TEST_F(OpenHtmlEditorTest, TheCallerKeepsOrTakesTheText) {
    const struct {
        const char* name;
        QString replacement;
        QMessageBox::StandardButton answer;
        QString expected;
        bool changed;
    } cases[] = {
        {"No keeps the old text", "neu", QMessageBox::No, "<B>alt</B>", false},
        {"Yes takes the edit", "<i>neu</i>", QMessageBox::Yes, "<i>neu</i>", true},
        {"Yes without changes takes the serialisation", QString(), QMessageBox::Yes, "<b>alt</b>", true},
    };
    // Each case runs on a QLineEdit and on a QPlainTextEdit. The return value tells whether the
    // text was replaced, and Yes without edits still writes back the browser's form, turning <B>
    // into <b>.
    for (const auto& c : cases) {
        QLineEdit line("<B>alt</B>");
        EXPECT_EQ(OpenAndClose(&line, c.replacement, c.answer), c.changed) << c.name;
        EXPECT_EQ(line.text(), c.expected) << c.name;
        ASSERT_TRUE(box_ && box_->shown) << c.name;
        EXPECT_EQ(box_->text, language_.Q("txtHTMLEdit2"));
        EXPECT_EQ(box_->title, language_.Q("MsgConfirmation"));
        EXPECT_TRUE(box_->noIsDefault);

        QPlainTextEdit memo("<B>alt</B>");
        EXPECT_EQ(OpenAndClose(&memo, c.replacement, c.answer), c.changed) << c.name;
        EXPECT_EQ(memo.toPlainText(), c.expected) << c.name;
    }
}

TEST_F(OpenHtmlEditorTest, TypingUpToTheLastKeyIsTaken) {
    QLineEdit line("Text");
    WhenShown<TfrmHtmlEdit>([this](TfrmHtmlEdit* editor) {
        auto* web = editor->findChild<QWebEngineView*>("Web");
        // An ASSERT here returns only from the lambda, so no typing happens.
        ASSERT_TRUE(test::WaitUntil([&] { return editor->GetSource() == QString("Text") && web->focusProxy(); }));
        // End moves the caret behind 'Text' before typing.
        QTest::keyClick(web->focusProxy(), Qt::Key_End);
        QTest::keyClicks(web->focusProxy(), " und mehr");
        box_ = AnswerNextBox(QMessageBox::Yes);
        // close() also asks the question, and Yes must take the keys typed just before it.
        editor->close();
    });
    EXPECT_TRUE(OpenHtmlEditor(&line, language_.Translator()));
    EXPECT_EQ(line.text(), "Text und mehr");
}

TEST_F(OpenHtmlEditorTest, EscapeAsksTooAndTheEmptyTextOpensAnEmptyEditor) {
    QLineEdit line;
    WhenShown<TfrmHtmlEdit>([this](TfrmHtmlEdit* editor) {
        // An empty line edit opens an editor whose source is empty rather than missing.
        EXPECT_EQ(editor->GetSource().value_or("<no answer>"), QString());
        box_ = AnswerNextBox(QMessageBox::No);
        // reject() acts as Escape would; answering No leaves the caller's text and makes
        // OpenHtmlEditor return false.
        editor->reject();
    });
    EXPECT_FALSE(OpenHtmlEditor(&line, language_.Translator()));
    ASSERT_TRUE(box_ && box_->shown);
    EXPECT_EQ(line.text(), QString());
}

}  // namespace
}  // namespace valdrin::htmledit
