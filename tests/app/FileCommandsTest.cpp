/*
 * Tests the main window's file commands. It covers the unsaved-changes question before New, Open,
 * a history entry or closing, opening project files and their error messages, history recording,
 * saving to a known path, dropped files and a project given at start-up. The fixture's dialogs
 * object returns queued answers and file names in order and records every question asked. A test
 * therefore queues exactly the replies a flow should consume, then checks that all were used.
 * SaveProjectFile writes real project files into the fixture's temporary dir for the commands to
 * open.
 */
#include "AppFixture.h"

#include "mainwindow/FieldsPage.h"

#include "support/FileUtil.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

using namespace valdrin;
using namespace valdrin::test;
using Button = QMessageBox::StandardButton;

namespace {

// Selects which main-window call the parameterised flow test makes.
enum class TCommand { New, Open, History, Close };

// One row of the unsaved-changes matrix: the command, the reply to the save question, and whether
// the command goes on to replace or close the document.
struct TFlowCase {
    const char* name;
    TCommand command;
    Button answer;
    bool saveDialogCancelled;  // only with Yes: the user cancels the save dialog
    // False when Cancel is chosen or the save after Yes is abandoned; the document must then stay
    // as edited.
    bool proceeds;
};

class UnsavedChanges : public DesignerFixture, public ::testing::WithParamInterface<TFlowCase> {};

TEST_P(UnsavedChanges, AskedBeforeTheDocumentIsReplacedOrClosed) {
    const TFlowCase& c = GetParam();
    const std::string other = SaveProjectFile(dir.File("other.vdf"), "Other", {"a", "b"});
    const QString saved = QString::fromStdString(dir.File("saved.vdf"));
    Main().show();
    // Edits the title and calls ShowDocumentSettings, after which every command is expected to ask
    // about saving.
    Doc().FormSettings.edtFormTitel = "Edited";
    Main().ShowDocumentSettings();

    dialogs.answers.push_back(c.answer);
    // A null QString from the save dialog counts as cancelling it. Files are consumed in order, so
    // the save path is queued before the project to open.
    if (c.answer == Button::Yes) dialogs.files.push_back(c.saveDialogCancelled ? QString() : saved);
    // Open reaches its file dialog only when it proceeds, so the file is queued only then;
    // otherwise the emptiness check below would fail.
    if (c.command == TCommand::Open && c.proceeds) dialogs.files.push_back(QString::fromStdString(other));
    switch (c.command) {
        case TCommand::New: Main().NewProject(); break;
        case TCommand::Open: Main().LoadProjectFromDialog(); break;
        case TCommand::History: Main().OpenHistoryFile(QString::fromStdString(other)); break;
        case TCommand::Close: Main().close(); break;
    }

    ASSERT_FALSE(dialogs.asked.empty());
    EXPECT_EQ(dialogs.asked.front().text, "Speichern?");
    EXPECT_EQ(dialogs.asked.front().caption, "Frage");
    // Any leftover answer or file means the flow skipped a dialog the case expects.
    EXPECT_TRUE(dialogs.answers.empty() && dialogs.files.empty()) << "a dialog was not shown";

    // Yes saves the edited document first (the new document has no path,
    // so the save dialog comes up).
    const bool savedFile = c.answer == Button::Yes && !c.saveDialogCancelled;
    // Only Yes followed by a chosen path writes saved.vdf; No, Cancel and the abandoned save leave
    // it absent.
    EXPECT_EQ(FileExists(dir.File("saved.vdf")), savedFile);
    if (savedFile) {
        EXPECT_NE(ReadFile(dir.File("saved.vdf")).find("Edited"), std::string::npos);
    }

    // A refused command keeps the edited title and leaves the window visible, Close included.
    if (!c.proceeds) {
        EXPECT_EQ(Doc().FormSettings.edtFormTitel, "Edited");
        EXPECT_TRUE(Main().isVisible());
        return;
    }
    switch (c.command) {
        case TCommand::New:
            // After New the title is the default one, the status text is empty, and the document
            // has no path and counts as unsaved.
            EXPECT_EQ(Doc().FormSettings.edtFormTitel, "Deutsch default");
            EXPECT_EQ(Main().StatusText(), "");
            EXPECT_FALSE(Doc().bSaved);
            EXPECT_EQ(Doc().strSavePath, "");
            break;
        case TCommand::Open:
        case TCommand::History:
            EXPECT_EQ(Doc().FormSettings.edtFormTitel, "Other");
            // The status bar shows the full path of the opened file; other.vdf holds two fields, a
            // and b.
            EXPECT_EQ(Main().StatusText().toStdString(), other);
            EXPECT_EQ(Main().FieldsPage()->FieldList()->topLevelItemCount(), 2);
            break;
        case TCommand::Close: EXPECT_FALSE(Main().isVisible()); break;
    }
}

// Four answers per command give 16 cases: Yes with a save, Yes with the save dialog cancelled, No,
// and Cancel. Only the first and third proceed.
std::vector<TFlowCase> FlowCases() {
    std::vector<TFlowCase> cases;
    const std::pair<const char*, TCommand> commands[] = {
        {"New", TCommand::New}, {"Open", TCommand::Open}, {"History", TCommand::History}, {"Close", TCommand::Close}};
    for (const auto& [name, command] : commands) {
        cases.push_back({name, command, Button::Yes, false, true});
        cases.push_back({name, command, Button::Yes, true, false});
        cases.push_back({name, command, Button::No, false, true});
        cases.push_back({name, command, Button::Cancel, false, false});
    }
    return cases;
}

// Builds names such as Open_YesThenCancelSave from the command and the answer, so each case gets a
// distinct test name.
std::string FlowCaseName(const ::testing::TestParamInfo<TFlowCase>& info) {
    const auto& c = info.param;
    const char* answer = c.answer == Button::Yes ? (c.saveDialogCancelled ? "YesThenCancelSave" : "Yes")
                         : c.answer == Button::No ? "No"
                                                  : "Cancel";
    return std::string(c.name) + "_" + answer;
}

INSTANTIATE_TEST_SUITE_P(Commands, UnsavedChanges, ::testing::ValuesIn(FlowCases()), FlowCaseName);

using FileCommands = DesignerFixture;

// At start-up the default project is loaded, unsaved, and the status bar shows unbenannt.vdf until
// a path is known.
TEST_F(FileCommands, StartsWithTheDefaultProjectUnnamed) {
    EXPECT_EQ(Doc().FormSettings.edtFormTitel, "Deutsch default");
    EXPECT_EQ(Main().StatusText(), "unbenannt.vdf");
    EXPECT_FALSE(Doc().bSaved);
}

// Each bad file must produce exactly one message containing the expected text. The document text,
// save path and status bar must stay as they were. A .xml or extensionless file is refused for its
// name even with valid project content, while broken.vdf is refused for its content.
TEST_F(FileCommands, OpenProjectRefusesWhatItCannotOpenAndKeepsTheDocument) {
    const std::string valid = ReadFile(SaveProjectFile(dir.File("valid.vdf"), "Valid", {"x"}));
    const struct {
        const char* file;
        const char* content;  // nullptr: no file
        const char* message;
    } cases[] = {
        {"missing.vdf", nullptr, "Datei fehlt"},
        {"project.xml", "valid", "Falsche Endung"},
        {"noextension", "valid", "Falsche Endung"},
        {"broken.vdf", "<xml><not a project", "Keine Projektdatei"},
    };
    Doc().strSavePath = "/somewhere/current.vdf";
    // The full project text is the baseline, so any partial load shows up as a difference.
    const std::string before = Doc().ProjectText(Main().ProjectEnvironment());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = dir.File(c.file);
        // The marker "valid" is replaced by a real project file's text, so only the file name can
        // cause the refusal.
        if (c.content) dir.Write(c.file, std::string(c.content) == "valid" ? valid : c.content);
        dialogs.asked.clear();
        // Each refusal message takes one Ok from the queue.
        dialogs.answers.push_back(Button::Ok);
        EXPECT_FALSE(Main().OpenProject(QString::fromStdString(path)));
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_TRUE(dialogs.asked[0].text.contains(c.message)) << dialogs.asked[0].text.toStdString();
        EXPECT_EQ(Doc().ProjectText(Main().ProjectEnvironment()), before);
        EXPECT_EQ(Doc().strSavePath, "/somewhere/current.vdf");
        EXPECT_EQ(Main().StatusText(), "unbenannt.vdf");
    }
}

// UPPER.VDF is accepted, so the extension check ignores case. A successful open marks the document
// saved, stores its path and passes that path once to the writeFileToHistory hook.
TEST_F(FileCommands, OpenProjectTakesTheExtensionInAnyCaseAndRecordsTheHistory) {
    const std::string path = SaveProjectFile(dir.File("UPPER.VDF"), "Upper", {"x"});
    std::vector<std::string> recorded;
    app::TMainWindowHooks hooks;
    hooks.writeFileToHistory = [&](const std::string& p) { recorded.push_back(p); };
    Main().SetHooks(hooks);
    EXPECT_TRUE(Main().OpenProject(QString::fromStdString(path)));
    EXPECT_EQ(Doc().FormSettings.edtFormTitel, "Upper");
    EXPECT_TRUE(Doc().bSaved);
    EXPECT_EQ(Doc().strSavePath, path);
    EXPECT_EQ(recorded, std::vector<std::string>{path});
}

// The history hook lists b, then a. The menu shows them in that order, with file names as text and
// full paths as tool tips, filled when the Datei menu is about to show.
TEST_F(FileCommands, HistoryMenuOpensItsItemsButNotTheOpenFile) {
    const std::string a = SaveProjectFile(dir.File("a.vdf"), "A", {});
    const std::string b = SaveProjectFile(dir.File("b.vdf"), "B", {});
    app::TMainWindowHooks hooks;
    hooks.historyItems = [&] { return std::vector<std::string>{b, a}; };
    Main().SetHooks(hooks);
    ASSERT_TRUE(Main().OpenProject(QString::fromStdString(a)));

    QMenu* file = Main().findChild<QMenu*>("mnuDatei");
    emit file->aboutToShow();
    const auto items = Main().HistoryMenu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "b.vdf");
    EXPECT_EQ(items[0]->toolTip().toStdString(), b);

    items[1]->trigger();  // the open file: no question, nothing happens
    EXPECT_TRUE(dialogs.asked.empty());
    // Opening b asks about saving; No lets it go on and load B.
    dialogs.answers.push_back(Button::No);
    items[0]->trigger();
    EXPECT_EQ(Doc().FormSettings.edtFormTitel, "B");
}

// A document opened from a path saves back to it without proposing a path. The text typed into
// edtFormTitel reaches the file, so Save takes the tab's current values first.
TEST_F(FileCommands, SaveWritesToTheKnownPathWithoutADialog) {
    const std::string path = SaveProjectFile(dir.File("known.vdf"), "Known", {});
    ASSERT_TRUE(Main().OpenProject(QString::fromStdString(path)));
    Main().findChild<QLineEdit*>("edtFormTitel")->setText("Changed on the tab");
    EXPECT_TRUE(Main().Save());
    EXPECT_NE(ReadFile(path).find("Changed on the tab"), std::string::npos);
    EXPECT_TRUE(dialogs.proposedPaths.empty());
}

// Each dropped file is preceded by its own save question, answered from the queue. In the second
// round No opens first.vdf and Cancel stops before second.vdf, so First remains loaded.
TEST_F(FileCommands, DroppedFilesAreOpenedInOrderUntilCancel) {
    const std::string first = SaveProjectFile(dir.File("first.vdf"), "First", {"f"});
    const std::string second = SaveProjectFile(dir.File("second.vdf"), "Second", {"s1", "s2"});
    const QStringList paths = {QString::fromStdString(first), QString::fromStdString(second)};

    dialogs.answers = {Button::No, Button::No};
    Main().OpenDroppedFiles(paths);
    EXPECT_EQ(Doc().FormSettings.edtFormTitel, "Second");
    EXPECT_EQ(Main().StatusText().toStdString(), second);
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[0].text, "Soll die aktuelle Datei gespeichert werden?");
    EXPECT_EQ(dialogs.asked[0].caption, "Speichern?");

    dialogs.answers = {Button::No, Button::Cancel};
    Main().OpenDroppedFiles(paths);
    EXPECT_EQ(Doc().FormSettings.edtFormTitel, "First");
}

class CommandLineStart : public DesignerFixture {
protected:
    // The fixture opens the returned path during start-up, so the designer begins with this
    // project instead of the default one.
    QString StartProject() override {
        return QString::fromStdString(SaveProjectFile(dir.File("cmd.vdf"), "From command line", {"c"}));
    }
};

TEST_F(CommandLineStart, OpensTheProjectAndShowsItsPath) {
    EXPECT_EQ(Doc().FormSettings.edtFormTitel, "From command line");
    EXPECT_TRUE(Doc().bSaved);
    EXPECT_EQ(Main().StatusText().toStdString(), dir.File("cmd.vdf"));
    EXPECT_EQ(Main().FieldsPage()->FieldList()->topLevelItemCount(), 1);
}

}  // namespace
