/*
 * Tests the settings tabs of the main window against the setting key table. Each form setting maps
 * to one named control, and values make a round trip from control to document to project file and
 * back. The file also checks the rules for visibility, the email-field check, placeholder
 * insertion and the pairing of color edits with color buttons. The fixture's dialogs object queues
 * answers and records questions, and every test that expects a message queues its answer first.
 */
#include "AppFixture.h"

#include "ColorButton.h"
#include "document/SettingKeys.h"
#include "settings/SettingsPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace valdrin;
using namespace valdrin::test;

namespace {

using SettingsTabs = DesignerFixture;

// Decides whether a key's member lies in the extended settings by address. The visited pointer is
// compared with the byte range of ext, so a member at offset 8 of a 40-byte object falls in
// [begin, begin+40).
bool PointsIntoExtSettings(const TSettingRef& ref, const TExtSettings& ext) {
    const void* p = std::visit([](auto* member) { return static_cast<const void*>(member); }, ref);
    const auto* begin = reinterpret_cast<const char*>(&ext);
    return p >= begin && p < begin + sizeof(ext);
}

// Gives every control of the tabs a value that differs from what the
// default project holds, as the user would type or pick it.
void SetEveryControl(QWidget* root) {
    // Controls are looked up by the key's name; keys with no control on this root are skipped.
    for (const TSettingKey& key : SettingKeys()) {
        auto* control = root->findChild<QWidget*>(key.key);
        if (!control) continue;
        const QString name = key.key;
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(edit->maxLength() == 6 ? QString("A1B2C3") : "typed <&> " + name + " \"ä€\"");
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
            memo->setPlainText("first line of " + name + "\nsecond line");
        else if (auto* spin = qobject_cast<QSpinBox*>(control))
            spin->setValue(42);
        else if (auto* check = qobject_cast<QCheckBox*>(control))
            check->setChecked(!check->isChecked());
        else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // An editable combo takes free text; a fixed one moves to its last entry, which
            // differs from the default in the cases checked below.
            if (combo->isEditable())
                combo->setEditText("typed " + name);
            else
                combo->setCurrentIndex(combo->count() - 1);
        }
    }
}

TEST_F(SettingsTabs, EverySettingHasOneControlAndSurvivesSaveAndLoad) {
    // The form settings all have a control; the extended settings have none
    // on the tabs (they have their dialogs).
    for (const TSettingKey& key : SettingKeys()) {
        const bool ext = PointsIntoExtSettings(key.member(Doc().FormSettings, Doc().ExtSettings), Doc().ExtSettings);
        // Every form setting must have exactly one widget of that name, and no extended setting
        // may have one.
        EXPECT_EQ(Main().Tabs()->findChildren<QWidget*>(key.key).size(), ext ? 0 : 1) << key.key;
    }

    SetEveryControl(Main().Tabs());
    ASSERT_TRUE(Main().SaveToPath(QString::fromStdString(dir.File("first.vdf"))));
    const TFormSettings typed = Doc().FormSettings;
    // The last entry of the mail format combo and the tab alignment index 2 come from picking the
    // last item.
    EXPECT_EQ(typed.cboMailFormat, "xml");
    EXPECT_EQ(typed.cboTabAusrichtung, 2);
    // The spin box value 42 is stored back as text.
    EXPECT_EQ(typed.edtSizeHeader, "42");
    // The memo's LF becomes CRLF when the value is collected into the document.
    EXPECT_EQ(typed.memoEinleitung, "first line of memoEinleitung\r\nsecond line");

    // Reading the file back puts every value into its control; saving takes
    // every value from there again, unchanged.
    dialogs.answers.push_back(QMessageBox::No);
    Main().NewProject();
    // The reset must change a typed value, or reopening the file would prove nothing.
    ASSERT_NE(Doc().FormSettings.edtFormTitel, typed.edtFormTitel);
    ASSERT_TRUE(Main().OpenProject(QString::fromStdString(dir.File("first.vdf"))));
    ASSERT_TRUE(Main().SaveToPath(QString::fromStdString(dir.File("second.vdf"))));

    TFormDocument first, second;
    TTableLangTexts lang({});
    TSilentSink sink;
    // The same key file the application uses, so the stored password can be read back.
    TKeyFileProtector secrets(dir.File("config/Valdrin/secret.key"));
    ASSERT_TRUE(first.LoadProject(dir.File("first.vdf"), {lang, sink, secrets}));
    ASSERT_TRUE(second.LoadProject(dir.File("second.vdf"), {lang, sink, secrets}));
    EXPECT_EQ(first.FormSettings, second.FormSettings);
    // The password matches what was typed after it has been protected on save and read back on
    // load.
    EXPECT_EQ(first.FormSettings.edtPasswort, typed.edtPasswort);
    EXPECT_EQ(first.ExtSettings, second.ExtSettings);
}

// A stored text the spin box cannot show (empty, or "150" here) survives a show-and-collect cycle
// unchanged.
TEST_F(SettingsTabs, ASpinKeepsAStoredTextItCannotShowUntilTheUserChangesIt) {
    Doc().FormSettings.edtSizeHeader = "";
    Doc().FormSettings.edtSizeForm = "150";
    Main().ShowDocumentSettings();
    Main().CollectDocumentSettings();
    EXPECT_EQ(Doc().FormSettings.edtSizeHeader, "");
    EXPECT_EQ(Doc().FormSettings.edtSizeForm, "150");
    Main().findChild<QSpinBox*>("edtSizeForm")->setValue(12);
    Main().CollectDocumentSettings();
    // Once the user sets a value, the spin's number replaces the stored text.
    EXPECT_EQ(Doc().FormSettings.edtSizeForm, "12");
}

TEST_F(SettingsTabs, CssPanelsShowWhileTheStandardDesignIsOff) {
    const struct {
        const char* check;
        const char* panel;
        bool visibleWhenChecked;
    } rules[] = {
        {"cboStandardButton", "pnlButtonDesign", false},
        {"cboStandardFeld", "pnlFieldDesign", false},
        {"chkPrintButton", "edtPrint", true},
    };
    // The cancel button's edit must stay visible whatever these checks do.
    auto* cancel = Main().findChild<QWidget*>("edtCancelButton");
    for (const auto& rule : rules) {
        SCOPED_TRACE(rule.check);
        auto* check = Main().findChild<QCheckBox*>(rule.check);
        auto* panel = Main().findChild<QWidget*>(rule.panel);
        ASSERT_TRUE(check && panel);
        // true, false, true covers both transitions and a return to the first state.
        for (const bool checked : {true, false, true}) {
            check->setChecked(checked);
            EXPECT_EQ(!panel->isHidden(), checked == rule.visibleWhenChecked);
            EXPECT_FALSE(cancel->isHidden());
        }
        // Reading a project applies the rule too.
        for (const bool stored : {false, true}) {
            TSettingRef ref = FindSettingKey(rule.check)->member(Doc().FormSettings, Doc().ExtSettings);
            *std::get<bool*>(ref) = stored;
            Main().ShowDocumentSettings();
            EXPECT_EQ(!panel->isHidden(), stored == rule.visibleWhenChecked);
        }
    }
}

// Only a field named exactly "email", lowercase, allows a copy to the sender; other spellings and
// an empty list are refused with one message.
TEST_F(SettingsTabs, CopyToSenderNeedsAFieldNamedExactlyEmail) {
    const struct {
        std::vector<std::string> fields;
        bool allowed;
    } cases[] = {
        {{}, false},
        {{"name", "Email"}, false},
        {{"name", "e-mail", "EMAIL"}, false},
        {{"name", "email"}, true},
    };
    // The window is shown and tab 1 is selected so the mouse click reaches a visible checkbox.
    Main().show();
    auto* check = Main().findChild<QCheckBox*>("chkAbsender");
    Main().Tabs()->setCurrentIndex(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields.size());
        Doc().ListField.clear();
        for (const auto& name : c.fields) {
            auto field = std::make_unique<TEinzField>();
            field->Name = name;
            Doc().ListField.push_back(std::move(field));
        }
        check->setChecked(false);
        dialogs.asked.clear();
        // Each refused case needs one Ok queued for its information box.
        if (!c.allowed) dialogs.answers.push_back(QMessageBox::Ok);
        // The click lands 4 pixels in from the left, at mid height, on the check indicator.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(4, check->height() / 2));
        EXPECT_EQ(check->isChecked(), c.allowed);
        EXPECT_EQ(dialogs.asked.size(), c.allowed ? 0u : 1u);
        if (!c.allowed) {
            EXPECT_EQ(dialogs.asked[0].text, "Kein Feld email");
            EXPECT_EQ(dialogs.asked[0].caption, "Information");
        }
    }
    // Switching it off again never needs the field.
    Doc().ListField.clear();
    // With the box already on, a click turns it off even with no fields at all.
    check->setChecked(true);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(4, check->height() / 2));
    EXPECT_FALSE(check->isChecked());
}

TEST_F(SettingsTabs, PlaceholderGoesToTheCaretOrOverTheSelection) {
    for (const char* name : {"name", "email"}) {
        auto field = std::make_unique<TEinzField>();
        field->Name = name;
        Doc().ListField.push_back(std::move(field));
    }
    // The placeholder combo is filled from the field list, so it holds "name" and "email" in that
    // order.
    Main().RefreshFieldList();
    auto* memo = Main().findChild<QPlainTextEdit*>("memoMailtext");
    auto* names = Main().findChild<QComboBox*>("cboPlatzhalter");
    auto* insert = Main().findChild<QPushButton*>("btPlatzhalterEinfuegen");
    ASSERT_EQ(names->count(), 2);

    const struct {
        int selectionStart, selectionEnd;
        int chosen;
        const char* expected;
    } cases[] = {
        {6, 6, 1, "Hello {#email#}, bye"},
        {0, 0, 0, "{#name#}Hello , bye"},
        {8, 11, 1, "Hello , {#email#}"},
        {6, 6, -1, "Hello , bye"},  // no name chosen: nothing happens
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        memo->setPlainText("Hello , bye");
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(c.selectionStart);
        cursor.setPosition(c.selectionEnd, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        names->setCurrentIndex(c.chosen);
        insert->click();
        EXPECT_EQ(memo->toPlainText().toStdString(), c.expected);
    }
}

TEST_F(SettingsTabs, ColorEditAndButtonFollowEachOther) {
    const struct {
        const char* edit;
        const char* button;
    } pairs[] = {
        {"edtHGColor", "cboBGColor"},         {"edtHeaderColor", "cboHeadingColor"},
        {"edtTextColor", "cboTextColor"},     {"edtTabColor", "cboTabColor"},
        {"edtErrorColor", "cboColorError"},   {"edtHintergrundButton", "cboColorHGButton"},
        {"edtFarbeButton", "cboButtonColor"}, {"edtHGFormField", "cboHGFormField"},
        {"edtColorFormField", "cboColorFormField"}, {"edtFontColorFormField", "colorButtonFormField"},
    };
    // Each pair checks three things: edit to button on focus-out, button to edit on pick, and
    // invalid text clearing the button.
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.edit);
        auto* edit = Main().findChild<QLineEdit*>(pair.edit);
        auto* button = Main().findChild<qt::TColorButton*>(pair.button);
        ASSERT_TRUE(edit && button);
        // cboBGColor serves as a reference to show that editing one pair leaves the other buttons
        // alone.
        const QColor before = Main().findChild<qt::TColorButton*>("cboBGColor")->Color();

        edit->setText("00ff00");
        QFocusEvent leave(QEvent::FocusOut);
        // The button follows the edit only when focus leaves it, so a FocusOut event is sent
        // directly.
        QApplication::sendEvent(edit, &leave);
        EXPECT_EQ(button->Color(), QColor(0, 255, 0));
        if (std::string(pair.button) != "cboBGColor")
            EXPECT_EQ(Main().findChild<qt::TColorButton*>("cboBGColor")->Color(), before);

        button->Pick(QColor(0, 0, 255));
        // A picked color is written back as six uppercase hex digits without a '#'.
        EXPECT_EQ(edit->text(), "0000FF");

        edit->setText("xyz");
        QApplication::sendEvent(edit, &leave);
        // Text that is not a color leaves the button with an invalid color rather than its old
        // one.
        EXPECT_FALSE(button->Color().isValid());
    }
    // Reading a project sets every button from its edit.
    Doc().FormSettings.edtErrorColor = "123456";
    Main().ShowDocumentSettings();
    // ShowDocumentSettings sets the buttons from the stored edit texts, with no focus event
    // needed.
    EXPECT_EQ(Main().findChild<qt::TColorButton*>("cboColorError")->Color(), QColor("#123456"));
}

}  // namespace
