/*
 * Exercises the designer's settings, project-properties, help and preview windows through the
 * DesignerFixture. Each test drives the widgets by object name or accessor and then checks both
 * the stored settings and the visible texts. The language change is checked in both the German and
 * English sections of the test language file.
 */
#include "AppFixture.h"

#include "dialogs/ErwEinstellungenDialog.h"
#include "dialogs/ProgramSettingsDialog.h"
#include "dialogs/ProjectSettingsDialog.h"
#include "mainwindow/FieldsPage.h"
#include "preview/PreviewWindow.h"
#include "support/FileUtil.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

using namespace valdrin;
using namespace valdrin::test;

namespace {

class Dialogs : public DesignerFixture {
protected:
    // Adds the field straight to the document; RefreshFieldList is needed so the field list shows
    // a row whose type column can be retranslated.
    void AddOneField() {
        auto field = std::make_unique<TEinzField>();
        field->Name = "one";
        Doc().ListField.push_back(std::move(field));
        Main().RefreshFieldList();
    }
};

// Deutsch is the first section of the test file and is selected at start; the number of recent
// files starts at 5.
TEST_F(Dialogs, ChangingTheLanguageRetranslatesEveryOpenWindowAtOnce) {
    AddOneField();
    app::TfrmProgramSettings* settings = Main().ProgramSettingsDialog();
    settings->LoadSettings();
    ASSERT_EQ(settings->LanguageBox()->count(), 2);
    EXPECT_EQ(settings->LanguageBox()->currentText(), "Deutsch");
    EXPECT_EQ(settings->NumberBox()->value(), 5);
    EXPECT_EQ(Main().Tabs()->tabText(0), "Felder");
    EXPECT_EQ(Main().findChild<QPushButton*>("btCheckFormmail")->text(), "Link testen");

    settings->LanguageBox()->setCurrentText("Englisch");
    settings->NumberBox()->setValue(9);
    // ApplySettings stores the language and count; the explicit RetranslateDynamicTexts call then
    // updates texts that are built at runtime, such as the field list rows and the preview button.
    settings->ApplySettings();
    Main().RetranslateDynamicTexts();

    EXPECT_EQ(designer->Settings().GetLanguage(), "Englisch");
    EXPECT_EQ(designer->Settings().GetNumLastUsed(), 9);
    EXPECT_EQ(Main().Tabs()->tabText(0), "Fields");
    EXPECT_EQ(Main().Tabs()->tabText(1), "Settings");
    EXPECT_EQ(Main().findChild<QMenu*>("mnuDatei")->title(), "&File");
    EXPECT_EQ(Main().findChild<QPushButton*>("btCheckFormmail")->text(), "Test link");
    EXPECT_EQ(Main().FieldsPage()->FieldList()->topLevelItem(0)->text(2), "Single-line");
    EXPECT_EQ(Main().FieldsPage()->FieldList()->headerItem()->text(0), "Name");
    EXPECT_EQ(settings->findChild<QLabel*>()->text(), "Language");
    EXPECT_EQ(Main().PreviewWindow()->ActiveButton()->text(), "Auto preview - OFF");
}

// With a language that the file lacks, the box shows no selection (index -1), and Apply then keeps
// both the language and the count of 5, even though 12 was entered.
TEST_F(Dialogs, ProgramSettingsWithoutALanguageChangeNothing) {
    app::TfrmProgramSettings* settings = Main().ProgramSettingsDialog();
    designer->Settings().SetLanguage("Klingonisch");
    settings->LoadSettings();
    EXPECT_EQ(settings->LanguageBox()->currentIndex(), -1);
    settings->NumberBox()->setValue(12);
    settings->ApplySettings();
    EXPECT_EQ(designer->Settings().GetLanguage(), "Klingonisch");
    EXPECT_EQ(designer->Settings().GetNumLastUsed(), 5);
}

TEST_F(Dialogs, ExtendedSettingsCopyOnOkOnly) {
    app::TfrmErwEinstellungen dialog(designer->Translator(), dialogs);
    auto* encoding = dialog.findChild<QComboBox*>("cboEncoding");

    TExtSettings ext;
    ext.encoding = "utf-8";
    ext.ErrorPages.IPErrorPage = "https://example.com/ip.html";
    // LoadFrom selects the encoding entry whose text matches exactly.
    dialog.LoadFrom(ext);
    EXPECT_EQ(encoding->currentText(), "utf-8");

    // Not offered exactly: the selection stays, and OK stores it.
    ext.encoding = "UTF-8";
    dialog.LoadFrom(ext);
    EXPECT_EQ(encoding->currentText(), "utf-8");
    dialog.findChild<QLineEdit*>("edtIPSperre")->clear();
    dialog.findChild<QCheckBox*>("chkIP")->setChecked(true);
    dialog.SaveTo(ext);
    EXPECT_EQ(ext.encoding, "utf-8");
    EXPECT_EQ(ext.ErrorPages.IPErrorPage, "");
    EXPECT_TRUE(ext.ip_informationen);

    // Cancel after changing everything leaves the document alone.
    const TExtSettings before = Doc().ExtSettings;
    // The zero-delay timer fires only once Execute has entered the dialog's event loop, so the
    // changes happen on the open dialog. 1 - index flips the selection between the first two
    // entries.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.findChild<QCheckBox*>("chkEmptyFields")->toggle();
        dialog.findChild<QLineEdit*>("edtMeldungCaptcha")->setText("changed");
        encoding->setCurrentIndex(1 - encoding->currentIndex());
        dialog.reject();
    });
    // A rejected Execute returns false and must leave the settings it was given unchanged.
    EXPECT_FALSE(dialog.Execute(Doc().ExtSettings));
    EXPECT_EQ(Doc().ExtSettings, before);
}

TEST_F(Dialogs, ProjectPropertiesStartFromTheDocumentAndTestTheLink) {
    TProjectSettings project;
    project.author = "Ann";
    app::TfrmProjectSettings dialog(project, designer->Translator(), dialogs);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("edtURL")->text(), "http://");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("edtAuthor")->text(), "Ann");
    dialog.findChild<QLineEdit*>("edtURL")->setText("https://example.org/");
    // The link test goes through TUserDialogs::OpenUrl, so it is recorded and opens no browser.
    dialog.findChild<QPushButton*>()->click();  // the first button is "Link testen"
    EXPECT_EQ(dialogs.openedUrls, std::vector<QString>{"https://example.org/"});
    TProjectSettings saved;
    dialog.SaveTo(saved);
    EXPECT_EQ(saved.url, "https://example.org/");
    EXPECT_EQ(saved.author, "Ann");
}

TEST_F(Dialogs, HelpOpensThePageOfTheCurrentLanguage) {
    // The help page path depends on the language set just before the action:
    // app/help/Deutsch.html, then app/help/Englisch.html.
    for (const char* language : {"Deutsch", "Englisch"}) {
        designer->Settings().SetLanguage(language);
        Main().findChild<QAction*>("actHelp")->trigger();
        ASSERT_FALSE(dialogs.openedUrls.empty());
        EXPECT_EQ(dialogs.openedUrls.back().toStdString(), dir.File("app/help/") + language + ".html");
        EXPECT_TRUE(FileExists(dialogs.openedUrls.back().toStdString()));
    }
}

// Auto preview starts off, and each toggle also swaps the button text. Closing the window after a
// third toggle switches auto preview off again.
TEST_F(Dialogs, PreviewWindowSwitchesItsAutoPreview) {
    app::TfrmPreview* preview = Main().PreviewWindow();
    EXPECT_FALSE(preview->AutoPreview());
    preview->ToggleAutoPreview();
    EXPECT_TRUE(preview->AutoPreview());
    EXPECT_EQ(preview->ActiveButton()->text(), "Auto-Vorschau - AKTIV");
    preview->ToggleAutoPreview();
    EXPECT_FALSE(preview->AutoPreview());
    EXPECT_EQ(preview->ActiveButton()->text(), "Auto-Vorschau - AUS");
    preview->ToggleAutoPreview();
    preview->close();
    EXPECT_FALSE(preview->AutoPreview());
    EXPECT_FALSE(preview->isVisible());
}

}  // namespace
