/*
 * Tests the stored lists around the main window: field templates, the recent-projects history, the
 * form-mailer address list with its edit dialogs, and the link test. The Lists fixture writes a
 * language file holding the texts these windows show. It can restart the designer on the same
 * folders to show that lists persist, and it opens the Datei menu to rebuild the history items.
 * OnNextModal drives modal dialogs through a zero-delay timer that runs once the next dialog's
 * event loop starts. Plain questions still take the fixture's queued answers.
 */
#include "AppFixture.h"

#include "lists/FormMailerWindows.h"
#include "lists/TemplatesWindow.h"
#include "mainwindow/FieldsPage.h"

#include "support/FileUtil.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

using namespace valdrin;
using namespace valdrin::test;
using Button = QMessageBox::StandardButton;

namespace {

// The address the language file's constFormMailPath supplies; LoadFormmailers adds it to the
// stored list when it is missing.
const std::string kDefaultMailer = "https://forms.example.net/formmail.php";

// The texts of the stored lists, added to both sections of the test language file.
std::string LangIniWithListTexts() {
    // Keys for the list windows' texts as key=value lines, which the questions and titles in the
    // tests are compared against.
    const std::string de = "txtVorlagenDelete1=Vorlage loeschen?\ntxtVorlagenDelete2=Vorlagen\n"
                           "txtSaveChanges=Aenderungen speichern?\nMsgConfirmation=Bestaetigung\n"
                           "txtFormMailerNoWebLink=Nur http- und https-Adressen\n2900=FormMailer-Vorlagen\n"
                           "constFormMailPath=" + kDefaultMailer + "\n";
    std::string ini = kTestLangIni;
    // Inserting before the [Englisch] header puts the keys at the end of the preceding section.
    // find must succeed, since insert at npos throws std::out_of_range.
    ini.insert(ini.find("\n[Englisch]\n"), "\n" + de);
    // The second copy lands in the file's last section.
    return ini + de;
}

// Runs `action` on the modal dialog that the next call opens.
template <typename Dialog>
void OnNextModal(std::function<void(Dialog&)> action) {
    // A zero-delay timer fires only when an event loop runs, which for a modal dialog is inside
    // its exec, so the lambda finds the dialog as the active modal widget. action is captured by
    // value because OnNextModal has returned by then.
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // ASSERT_NE returns from the lambda only, not from the test.
        ASSERT_NE(nullptr, dialog) << "no modal dialog of the expected kind";
        action(*dialog);
    });
}

QStringList ListTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

QStringList ComboTexts(const QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
}

// Reads the form-mailer file directly from the app data folder to see what was written, without
// going through the main window.
std::vector<std::string> StoredMailers(const std::string& appData) {
    return TFormMailerList(JoinPath(appData, "formmailers.xml")).Read().addresses;
}

class Lists : public DesignerFixture {
protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        // Supplies the texts that the dialogs' questions and titles are compared against.
        dir.Write("app/lang.ini", LangIniWithListTexts());
    }

    // Ends the designer and starts it again on the same folders.
    void Restart() {
        // Resetting before constructing keeps only one designer on the folders at a time.
        designer.reset();
        // The factory gives the new designer a TScriptedFieldEditing and the same dialogs object,
        // so queued answers and recorded questions carry across the restart.
        designer = std::make_unique<app::TDesignerApp>(
            [](qt::TTranslator&, app::TUserDialogs&) {
                return std::unique_ptr<app::TFieldEditing>(new TScriptedFieldEditing);
            },
            &dialogs);
        Main().StartUp({});
    }

    std::string AppData() const { return designer->AppDataFolder(); }
    // Takes the history menu's parent widget as the Datei menu; qobject_cast yields null if it is
    // not a QMenu.
    QMenu* DateiMenu() { return qobject_cast<QMenu*>(Main().HistoryMenu()->parentWidget()); }
    QList<QAction*> OpenDateiMenu() {
        // Emitting aboutToShow rebuilds the history items from the stored list, as opening the
        // menu does.
        emit DateiMenu()->aboutToShow();
        return Main().HistoryMenu()->actions();
    }
};

}  // namespace

// A field kept as a template is listed under its label, markup included, in the template combo.
// Inserting it into a new empty project copies the field with its name, and the template is still
// listed after a restart.
TEST_F(Lists, FieldKeptAsTemplateIsInsertedIntoAnotherProjectAndSurvivesRestart) {
    fields.names = {"email"};
    Main().AddField("TEinzField");
    Doc().ListField[0]->Beschriftung = "E-<b>Mail</b>";
    Main().RefreshFieldList();
    Main().FieldsPage()->SelectRow(0);
    Main().FieldsPage()->AddTemplateAction()->trigger();
    QComboBox* combo = Main().FieldsPage()->Templates();
    ASSERT_GT(combo->count(), 0);
    EXPECT_EQ("E-<b>Mail</b>", combo->itemText(combo->count() - 1));

    dialogs.answers.push_back(Button::No);
    Main().NewProject();
    ASSERT_TRUE(Doc().ListField.empty());
    // The new template is the last item, so that one is selected for insertion.
    combo->setCurrentIndex(combo->count() - 1);
    Main().InsertTemplate();
    ASSERT_EQ(1u, Doc().ListField.size());
    EXPECT_EQ("email", Doc().ListField[0]->Name);
    EXPECT_EQ(1, Main().FieldsPage()->FieldList()->topLevelItemCount());

    Restart();
    combo = Main().FieldsPage()->Templates();
    ASSERT_GT(combo->count(), 0);
    EXPECT_EQ("E-<b>Mail</b>", combo->itemText(combo->count() - 1));
}

// Loading a and then saving to b records both, most recent first. After a restart the menu lists
// b.vdf then a.vdf, and opening a moves it to the top.
TEST_F(Lists, RecentProjectsReopenFromTheDateiMenuAfterRestart) {
    const std::string a = SaveProjectFile(dir.File("a.vdf"), "Project A", {"x"});
    const std::string b = SaveProjectFile(dir.File("b.vdf"), "Project B", {});
    dialogs.answers.push_back(Button::No);
    dialogs.files.push_back(QString::fromStdString(a));
    Main().LoadProjectFromDialog();
    // SaveToPath with b's path makes b the newest history entry.
    ASSERT_TRUE(Main().SaveToPath(QString::fromStdString(b)));

    Restart();
    const auto items = OpenDateiMenu();
    ASSERT_EQ(2, items.size());
    EXPECT_EQ("b.vdf", items[0]->text());
    EXPECT_EQ(QString::fromStdString(b), items[0]->toolTip());
    EXPECT_EQ("a.vdf", items[1]->text());
    EXPECT_EQ(QString::fromStdString(a), items[1]->toolTip());

    dialogs.answers.push_back(Button::No);
    items[1]->trigger();
    EXPECT_EQ("Project A", Doc().FormSettings.edtFormTitel);
    const auto reordered = OpenDateiMenu();
    ASSERT_EQ(2, reordered.size());
    EXPECT_EQ("a.vdf", reordered[0]->text());
}

// A history file cut off mid-element causes an error message naming history.xml twice: once when
// the menu is filled and once when the next save records the path. The menu keeps its item, and
// the broken file stays unchanged.
TEST_F(Lists, UnreadableHistoryIsReportedAndTheMenuKeepsItsItems) {
    const std::string a = SaveProjectFile(dir.File("a.vdf"), "Project A", {});
    ASSERT_TRUE(Main().SaveToPath(QString::fromStdString(a)));
    ASSERT_EQ(1, OpenDateiMenu().size());

    const std::string history = JoinPath(AppData(), "history.xml");
    WriteFileAtomic(history, "<History><HistoryFile>");
    dialogs.answers = {Button::Ok, Button::Ok};
    const auto items = OpenDateiMenu();
    ASSERT_EQ(1, items.size());
    EXPECT_EQ("a.vdf", items[0]->text());
    ASSERT_TRUE(Main().SaveToPath(QString::fromStdString(a)));
    ASSERT_EQ(2u, dialogs.asked.size());
    for (const auto& question : dialogs.asked) {
        EXPECT_EQ("Fehler", question.caption);
        EXPECT_TRUE(question.text.contains("history.xml")) << question.text.toStdString();
    }
    EXPECT_EQ("<History><HistoryFile>", ReadFile(history));
}

// Three templates are added to a file in a temporary folder, then deleted through the window. No
// selection asks nothing, No keeps all three, and Yes removes the selected row. Deleting row 1 of
// Anrede, E-Mail, E-Mail leaves mail2 at index 1, so rows map to template positions, not to
// labels.
TEST_F(Lists, TemplatesWindowDeletesOnlyAfterYes) {
    TempDir data;
    TFieldTemplates templates(data.Write("vorlagen.xml", "<vorlagen/>"));
    for (const auto& [name, label] : {std::pair{"anrede", "Anrede"}, {"mail1", "E-Mail"}, {"mail2", "E-Mail"}}) {
        TEinzField field;
        field.Name = name;
        field.Beschriftung = label;
        ASSERT_TRUE(templates.AddTemplate(field));
    }
    app::TfrmVorlagen window(templates, designer->Translator(), dialogs, &Main());
    window.show();
    QListWidget* list = window.List();
    EXPECT_EQ((QStringList{"Anrede", "E-Mail", "E-Mail"}), ListTexts(list));

    window.DeleteSelected();
    EXPECT_TRUE(dialogs.asked.empty()) << "asked without a selected template";

    list->setCurrentRow(1);
    dialogs.answers.push_back(Button::No);
    window.DeleteSelected();
    EXPECT_EQ(3, list->count());

    dialogs.answers.push_back(Button::Yes);
    window.DeleteSelected();
    EXPECT_EQ((QStringList{"Anrede", "E-Mail"}), ListTexts(list));
    ASSERT_EQ(2u, dialogs.asked.size());
    EXPECT_EQ("Vorlage loeschen?", dialogs.asked[1].text);
    EXPECT_EQ("Vorlagen", dialogs.asked[1].caption);
    // The second "E-Mail" is the one that is left.
    TFieldList inserted;
    ASSERT_TRUE(templates.InsertTemplate(1, inserted));
    EXPECT_EQ("mail2", inserted[0]->Name);

    // A template added while the window was closed is there when it opens again.
    window.hide();
    auto field = std::make_unique<TEinzField>();
    field->Beschriftung = "PLZ";
    ASSERT_TRUE(templates.AddTemplate(*field));
    window.show();
    // Showing the window again reloads its list from templates, so PLZ appears without further
    // calls.
    EXPECT_EQ((QStringList{"Anrede", "E-Mail", "PLZ"}), ListTexts(list));
    list->setCurrentRow(0);
    dialogs.answers.push_back(Button::Yes);
    window.DeleteSelected();
    EXPECT_EQ((QStringList{"E-Mail", "PLZ"}), ListTexts(list));
    // LoadTemplateNames reads the deletion back from the store, not only from the widget.
    EXPECT_EQ((std::vector<std::string>{"E-Mail", "PLZ"}), templates.LoadTemplateNames().names);
}

// New, Edit and Delete change only the window's rows; the file changes only when closing is
// answered with Yes. Cancel keeps the window open and the file as it was.
TEST_F(Lists, FormMailerWindowEditsRowsAndSavesOnlyOnYes) {
    TempDir data;
    const std::string file = data.Write(
        "formmailers.xml", "<xml><formmailers><formmail>http://a.example/fm.php</formmail><formmail>" +
                               kDefaultMailer + "</formmail></formmailers></xml>");
    const std::string original = ReadFile(file);
    TFormMailerList list(file);
    app::TfrmFormMailerTemplates window(list, designer->Translator(), dialogs, &Main());
    window.show();
    EXPECT_EQ("FormMailer-Vorlagen", window.windowTitle());
    EXPECT_EQ((QStringList{"http://a.example/fm.php", QString::fromStdString(kDefaultMailer)}), window.Rows());

    using Edit = app::TfrmFormMailLinkEdit;
    QString seen;
    OnNextModal<Edit>([&](Edit& d) {
        seen = d.Link();
        d.SetLink("http://n1.example/fm.php");
        d.accept();
    });
    window.New();
    // A fresh dialog starts with the scheme prefix only.
    EXPECT_EQ("http://", seen);
    // The dialog of the first New is kept: the second starts with its text.
    OnNextModal<Edit>([&](Edit& d) {
        seen = d.Link();
        d.reject();
    });
    window.New();
    EXPECT_EQ("http://n1.example/fm.php", seen);
    // The rejected dialog adds no row, leaving the two loaded addresses plus n1.
    EXPECT_EQ(3, window.Links()->topLevelItemCount());

    window.Links()->setCurrentItem(window.Links()->topLevelItem(0));
    OnNextModal<Edit>([&](Edit& d) {
        seen = d.Link();
        d.SetLink("http://a2.example/fm.php");
        d.accept();
    });
    window.Edit();
    EXPECT_EQ("http://a.example/fm.php", seen);
    // Edit ends the dialog: the next New starts afresh.
    OnNextModal<Edit>([&](Edit& d) {
        seen = d.Link();
        d.reject();
    });
    window.New();
    EXPECT_EQ("http://", seen);

    window.Links()->setCurrentItem(window.Links()->topLevelItem(1));
    // After the edit the rows are a2, the default address and n1, so row 1 is the default address;
    // deleting it asks no question.
    window.Delete();
    const QStringList rows{"http://a2.example/fm.php", "http://n1.example/fm.php"};
    EXPECT_EQ(rows, window.Rows());
    EXPECT_TRUE(dialogs.asked.empty());

    dialogs.answers.push_back(Button::Cancel);
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(rows, window.Rows());
    EXPECT_EQ(original, ReadFile(file));
    ASSERT_EQ(1u, dialogs.asked.size());
    EXPECT_EQ("Aenderungen speichern?", dialogs.asked[0].text);
    EXPECT_EQ("Bestaetigung", dialogs.asked[0].caption);

    dialogs.answers.push_back(Button::Yes);
    window.close();
    EXPECT_FALSE(window.isVisible());
    // Yes writes the rows in their shown order.
    EXPECT_EQ((std::vector<std::string>{"http://a2.example/fm.php", "http://n1.example/fm.php"}), list.Read().addresses);

    // The default address deleted above comes back at the end at the next loading.
    list.LoadFormmailers(kDefaultMailer);
    EXPECT_EQ((std::vector<std::string>{"http://a2.example/fm.php", "http://n1.example/fm.php", kDefaultMailer}),
              list.Read().addresses);
}

// Closing with No after a change writes nothing, so the list file that did not exist is still
// absent.
TEST_F(Lists, FormMailerWindowClosedWithNoWritesNothing) {
    TempDir data;
    TFormMailerList list(data.File("formmailers.xml"));
    app::TfrmFormMailerTemplates window(list, designer->Translator(), dialogs, &Main());
    window.show();
    EXPECT_EQ(0, window.Links()->topLevelItemCount());
    using Edit = app::TfrmFormMailLinkEdit;
    OnNextModal<Edit>([](Edit& d) { d.accept(); });
    window.New();
    dialogs.answers.push_back(Button::No);
    window.reject();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(FileExists(list.FileName()));
}

// The combo is filled from the stored list, while its edit text, the document's address, stays.
// The first load appends the default address to the file but not to the combo, which shows it only
// after the second load.
TEST_F(Lists, FormMailerComboTakesTheListAndKeepsTheDocumentsAddress) {
    auto* combo = Main().findChild<QComboBox*>("cboFormMailer");
    ASSERT_NE(nullptr, combo);
    const std::string file = JoinPath(AppData(), "formmailers.xml");
    ASSERT_EQ("", TFormMailerList(file).Write({"http://a.example/fm.php"}));
    combo->setEditText("http://mine.example/fm.php");

    Main().LoadFormmailers();
    EXPECT_EQ((QStringList{"http://a.example/fm.php"}), ComboTexts(combo));
    EXPECT_EQ("http://mine.example/fm.php", combo->currentText());
    EXPECT_EQ((std::vector<std::string>{"http://a.example/fm.php", kDefaultMailer}), StoredMailers(AppData()));

    Main().LoadFormmailers();
    EXPECT_EQ((QStringList{"http://a.example/fm.php", QString::fromStdString(kDefaultMailer)}), ComboTexts(combo));
    EXPECT_EQ("http://mine.example/fm.php", combo->currentText());
}

// Only http and https addresses are opened, with "?action=checkurl" appended as is. An address
// that already has a query gives "?x=1?action=checkurl". Other schemes and plain paths get a
// message and open nothing.
TEST_F(Lists, LinkTestOpensOnlyWebAddressesWithTheCheckQuery) {
    struct TCase {
        QString address;
        QString opened;  // empty: refused with a message
    };
    const TCase cases[] = {
        {"http://a.example/formmail.php", "http://a.example/formmail.php?action=checkurl"},
        {"https://a.example/fm.php?x=1", "https://a.example/fm.php?x=1?action=checkurl"},
        {"file:///etc/passwd", ""},
        {"/usr/bin/xterm", ""},
    };
    using Edit = app::TfrmFormMailLinkEdit;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        dialogs.openedUrls.clear();
        dialogs.asked.clear();
        // A refused address consumes one Ok for its message.
        if (c.opened.isEmpty()) dialogs.answers.push_back(Button::Ok);
        Edit edit(designer->Translator(), dialogs, &Main());
        edit.SetLink(c.address);
        edit.findChild<QToolButton*>("btCheckFormmail")->click();
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(dialogs.openedUrls.empty());
            ASSERT_EQ(1u, dialogs.asked.size());
            EXPECT_TRUE(dialogs.asked[0].text.contains("Nur http- und https-Adressen"));
        } else {
            EXPECT_EQ(std::vector<QString>{c.opened}, dialogs.openedUrls);
            EXPECT_TRUE(dialogs.asked.empty());
        }
    }
}

// Drives the main window's link test button, template manager and form-mailer manager end to end,
// with OnNextModal acting inside the windows they open.
TEST_F(Lists, MainWindowCommandsReachTheListWindows) {
    // "Link testen" beside cboFormMailer.
    auto* combo = Main().findChild<QComboBox*>("cboFormMailer");
    ASSERT_NE(nullptr, combo);
    combo->setEditText("http://mine.example/fm.php");
    auto* test = Main().findChild<QPushButton*>("btCheckFormmail");
    ASSERT_NE(nullptr, test);
    ASSERT_TRUE(test->isEnabled());
    test->click();
    EXPECT_EQ(std::vector<QString>{"http://mine.example/fm.php?action=checkurl"}, dialogs.openedUrls);

    // "Vorlagen verwalten": a template deleted in the window leaves the drop-down list.
    QComboBox* templates = Main().FieldsPage()->Templates();
    const int before = templates->count();
    ASSERT_GT(before, 0);
    const QString first = templates->itemText(0);
    // The lambda runs inside the template window's exec, and accept ends that exec so the trigger
    // below returns.
    OnNextModal<app::TfrmVorlagen>([this](app::TfrmVorlagen& window) {
        window.List()->setCurrentRow(0);
        dialogs.answers.push_back(Button::Yes);
        window.DeleteSelected();
        window.accept();
    });
    Main().findChild<QAction*>("actManageTemplates")->trigger();
    // The template combo is refreshed after the window closes, so the deleted first item is gone.
    EXPECT_EQ(before - 1, templates->count());
    EXPECT_NE(first, templates->itemText(0));

    // "Formmailer-Links verwalten": a saved address appears in cboFormMailer.
    OnNextModal<app::TfrmFormMailerTemplates>([this](app::TfrmFormMailerTemplates& window) {
        OnNextModal<app::TfrmFormMailLinkEdit>([](app::TfrmFormMailLinkEdit& edit) {
            edit.SetLink("http://added.example/fm.php");
            edit.accept();
        });
        window.New();
        dialogs.answers.push_back(Button::Yes);
        window.close();
    });
    Main().findChild<QAction*>("actManageFormmailers")->trigger();
    EXPECT_TRUE(ComboTexts(combo).contains("http://added.example/fm.php"));
    // Reloading keeps the document's own address in the edit field.
    EXPECT_EQ("http://mine.example/fm.php", combo->currentText());
}
