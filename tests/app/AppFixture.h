#pragma once

#include "TestUtil.h"

#include "DesignerApp.h"
#include "KeyFileProtector.h"
#include "document/FormDocument.h"
#include "fields/EinzField.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>

#include <unistd.h>

namespace valdrin::test {

// One QApplication for the whole test program.
class TQtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        // QApplication keeps references to argc and argv, so they are static to outlive it.
        static int argc = 1;
        static char name[] = "valdrin-app-test";
        static char* argv[] = {name, nullptr};
        // The web engine's sandbox refuses to run as root.
        if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
        // The shared OpenGL attribute must be set before the QApplication is constructed, as Qt
        // WebEngine requires.
        QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        app_ = new QApplication(argc, argv);
    }

private:
    QApplication* app_ = nullptr;
};

// Answers the designer's questions and file dialogs from a script and
// records what was asked. A question without a scripted answer fails the test.
class TScriptedDialogs final : public app::TUserDialogs {
public:
    // One recorded question: caption and text as shown, plus the button the designer offered as
    // default.
    struct TQuestion {
        QString caption;
        QString text;
        QMessageBox::StandardButton defaultButton;
    };
    // NoButton stands for pressing Enter: the default button.
    std::deque<QMessageBox::StandardButton> answers;
    // File names handed out in order by both open and save dialogs; an empty QString stands for a
    // cancelled dialog.
    std::deque<QString> files;
    std::vector<TQuestion> asked;
    // The name each save dialog proposed, kept so tests can check the suggested file name.
    std::vector<QString> proposedPaths;
    std::vector<QString> openedUrls;

    // Records the question before answering, so `asked` also holds questions that had no scripted
    // answer; those fail the test and get Cancel.
    QMessageBox::StandardButton Ask(QWidget*, QMessageBox::Icon, const QString& caption, const QString& text,
                                    QMessageBox::StandardButtons, QMessageBox::StandardButton def) override {
        asked.push_back({caption, text, def});
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return QMessageBox::Cancel;
        }
        const auto answer = answers.front();
        answers.pop_front();
        // NoButton in the script resolves to whatever default the caller passed, so a script can
        // press Enter without knowing the default.
        return answer == QMessageBox::NoButton ? def : answer;
    }
    QString OpenFileName(QWidget*, const QString&) override { return NextFile(); }
    // Records the proposed path before taking the next scripted file, so the proposal is kept even
    // when the script is empty.
    QString SaveFileName(QWidget*, const QString& proposed, const QString&, const QString&, bool) override {
        proposedPaths.push_back(proposed);
        return NextFile();
    }
    void OpenUrl(const QString& target) override { openedUrls.push_back(target); }

    QStringList AskedTexts() const {
        QStringList texts;
        for (const auto& q : asked) texts << q.text;
        return texts;
    }

private:
    // Pops the next scripted name; with none left it fails the test and returns an empty name,
    // which the designer treats like a cancel.
    QString NextFile() {
        if (files.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return {};
        }
        QString file = files.front();
        files.pop_front();
        return file;
    }
};

// Adds single-line fields named from a list; edits rename the field.
class TScriptedFieldEditing final : public app::TFieldEditing {
public:
    std::deque<std::string> names;  // empty: the dialog is cancelled
    std::vector<std::string> addedTypes;
    std::vector<int> editedRows;

    // Records the requested type, but always adds a single-line field, whatever `typ` asks for.
    // With no name queued it reports a cancel and leaves the document alone.
    bool AddField(const std::string& typ, TFormDocument& doc, QWidget*) override {
        addedTypes.push_back(typ);
        if (names.empty()) return false;
        auto field = std::make_unique<TEinzField>();
        field->Name = names.front();
        names.pop_front();
        doc.ListField.push_back(std::move(field));
        return true;
    }
    // Renames the field at `index` with the next queued name; an empty queue reports a cancel and
    // changes nothing.
    bool EditField(int index, TFormDocument& doc, QWidget*) override {
        editedRows.push_back(index);
        if (names.empty()) return false;
        doc.ListField[index]->Name = names.front();
        names.pop_front();
        return true;
    }
};

// Texts of the test language file: German first, English second.
inline const char* kTestLangIni =
    "[Deutsch]\n"
    "1=&Datei\n2=Neu\n16=Einstellungen\n27=Felder\n32=HTML-Code\n39=Einzeilig\n48=Kalender\n51=Name\n"
    "155=OK\n156=Abbrechen\n270=Sprache\n2000=Link testen\n"
    "MsgInformation=Information\nMsgWarnung=Warnung\nMsgError=Fehler\n"
    "txtMainFrmSave1=Speichern?\ntxtMainFrmSave2=Frage\ntxtMainFrmFileNotFound=Datei fehlt\n"
    "txtMainFrmExtUnknown=Falsche Endung\ntxtMainFrmNoVDFile=Keine Projektdatei\n"
    "txtMainFrmDelete=Feld loeschen?\ntxtMainFrmEmailField=Kein Feld email\n"
    "txtPreviewEnabled=Auto-Vorschau - AKTIV\ntxtPreviewDisabled=Auto-Vorschau - AUS\n"
    "txtMainFrmSpamProt=Falscher Code\n"
    "\n[Englisch]\n"
    "1=&File\n2=New\n16=Settings\n27=Fields\n32=HTML code\n39=Single-line\n48=Calendar\n51=Name\n"
    "155=OK\n156=Cancel\n270=Language\n2000=Test link\n"
    "MsgInformation=Information\nMsgWarnung=Warning\nMsgError=Error\n"
    "txtMainFrmSave1=Save?\ntxtMainFrmSave2=Question\ntxtMainFrmFileNotFound=File missing\n"
    "txtMainFrmExtUnknown=Wrong extension\ntxtMainFrmNoVDFile=No project file\n"
    "txtMainFrmDelete=Delete field?\ntxtMainFrmEmailField=No field email\n"
    "txtPreviewEnabled=Auto preview - ON\ntxtPreviewDisabled=Auto preview - OFF\n"
    "txtMainFrmSpamProt=Wrong code\n";

// A designer over a fresh application folder (the shipped data with the test
// language file) and a fresh application-data folder.
class DesignerFixture : public ::testing::Test {
protected:
    TempDir dir;
    TScriptedDialogs dialogs;
    TScriptedFieldEditing fields;
    std::unique_ptr<app::TDesignerApp> designer;

    void SetUp() override {
        // A fresh copy of the shipped data per test, so exports and settings never touch the
        // source tree or another test.
        std::filesystem::copy(VALDRIN_SOURCE_DIR "/data", dir.File("app"), std::filesystem::copy_options::recursive);
        // Replaces the copied lang.ini, giving the tests the short German and English texts above.
        dir.Write("app/lang.ini", kTestLangIni);
        // The designer is built below, after these variables are set, so it sees the temporary
        // application folder, configuration folder and temp folder.
        setenv("VALDRIN_APPDIR", dir.File("app").c_str(), 1);
        setenv("XDG_CONFIG_HOME", dir.File("config").c_str(), 1);
        setenv("TMPDIR", dir.Path().c_str(), 1);
        // The default project has the title "Deutsch default" and no fields.
        SaveProjectFile(dir.File("app/default_Deutsch.vdf"), "Deutsch default", {});
        designer = std::make_unique<app::TDesignerApp>(
            [this](qt::TTranslator&, app::TUserDialogs&) {
                // Each call makes a new forwarding object, and all of them drive the same `fields`
                // script.
                return std::unique_ptr<app::TFieldEditing>(new TForwardingEditing(fields));
            },
            &dialogs);
        // StartUp gets StartProject(), which is empty unless a derived fixture overrides it.
        Main().StartUp(StartProject());
    }
    void TearDown() override {
        // The designer goes first, while the temporary folders and environment it was built on
        // still exist.
        designer.reset();
        unsetenv("VALDRIN_APPDIR");
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("TMPDIR");
    }

    // The project the designer starts with (empty: the default project).
    virtual QString StartProject() { return {}; }

    app::TfrmMain& Main() { return designer->MainWindow(); }
    TFormDocument& Doc() { return Main().Document(); }

    // Writes a project file with the form title `title` and single-line
    // fields of the given names.
    std::string SaveProjectFile(const std::string& path, const std::string& title,
                                const std::vector<std::string>& fieldNames) {
        // Builds the document away from the designer, so the file can be written before or without
        // any designer state.
        TFormDocument doc;
        doc.FormSettings.edtFormTitel = title;
        doc.FormSettings.cboMailFormat = "html";
        for (const auto& name : fieldNames) {
            auto field = std::make_unique<TEinzField>();
            field->Name = name;
            field->Beschriftung = "Label " + name;
            doc.ListField.push_back(std::move(field));
        }
        // An empty text table and a silent sink keep saving free of any language file or messages.
        TTableLangTexts lang({});
        TSilentSink sink;
        // The key file sits in the test's own folder, so saving never reads or creates a key
        // outside it.
        TKeyFileProtector secrets(dir.File("test-secret.key"));
        EXPECT_TRUE(doc.SaveProject(path, {lang, sink, secrets}));
        return path;
    }

private:
    // The designer owns its field editing; this one hands the calls on to
    // the fixture's script.
    class TForwardingEditing final : public app::TFieldEditing {
    public:
        // Holds a reference to the fixture's script, which outlives the designer because TearDown
        // resets the designer first.
        explicit TForwardingEditing(TScriptedFieldEditing& target) : target_(target) {}
        bool AddField(const std::string& typ, TFormDocument& doc, QWidget* p) override {
            return target_.AddField(typ, doc, p);
        }
        bool EditField(int index, TFormDocument& doc, QWidget* p) override { return target_.EditField(index, doc, p); }

    private:
        TScriptedFieldEditing& target_;
    };
};

// Registering at static initialisation makes gtest call SetUp once before the first test of the
// program.
inline ::testing::Environment* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new TQtEnvironment);

}  // namespace valdrin::test
