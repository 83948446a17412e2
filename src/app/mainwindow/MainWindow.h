#pragma once

#include "AppServices.h"
#include "MainWindowHooks.h"

#include "document/FormDocument.h"
#include "generate/PageExport.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QTabWidget;

namespace valdrin::app {

class TCssPage;
class TDesignPage;
class TEinstellungenPage;
class TFieldsPage;
class TFtpPage;
class TMailtextPage;
class TPreviewTab;
class TfrmErwEinstellungen;
class TfrmPreview;
class TfrmProgramSettings;
class TfrmAbout;

// The designer's main window: holds the open document through New, Open,
// Save and Close, and shows it on the Felder tab, the settings tabs, the
// code tabs and the preview.
class TfrmMain final : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(TAppServices services, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Hooks of the stored lists and of publishing; enables their commands.
    void SetHooks(TMainWindowHooks hooks);

    // Everything that happens when the window is shown for the first time,
    // after the splash: the form-mailer list, then the project named on the
    // command line (empty: the default project).
    void StartUp(const QString& commandLineProject);

    TFormDocument& Document() { return doc_; }
    TProjectEnvironment ProjectEnvironment() const;

    // The document's settings into the tabs' controls, and back.
    void ShowDocumentSettings();
    void CollectDocumentSettings();

    void RefreshFieldList();
    bool LoadDefaultProject();
    bool OpenProject(const QString& path);
    bool SaveToPath(const QString& path);
    void OpenHistoryFile(const QString& path);
    int GetFieldNr(const std::string& name) const { return doc_.GetFieldNr(name); }

    // File commands. Each asks the unsaved-changes question first where the
    // document is about to be replaced.
    void NewProject();
    void LoadProjectFromDialog();
    bool Save();
    bool SaveAs();
    // Files dropped on the window, in order.
    void OpenDroppedFiles(const QStringList& paths);
    // The unsaved-changes question; false when the command is to stop.
    bool AskSaveChanges();

    // Field list commands.
    void AddField(const QString& typ);
    void EditSelectedField();
    void DeleteSelectedField();
    void MoveSelectedField(int delta);
    void InsertTemplate();
    void LoadTemplateNames();
    void LoadFormmailers();

    // Page generation into the code views; false (after telling the user)
    // when the page could not be generated.
    bool GenerateHTML();
    bool GeneratePHP();
    void ExportHTML();
    void ExportPHP();
    void CopyHtml();
    void CopyPHP();
    // Writes the HTML page for a preview; the path, or empty text. The
    // preview window's ticks report nothing.
    QString WritePreviewPage(const QString& path, bool reportErrors = true);
    void RefreshPreviewTab();

    void ShowProgramSettings();
    void ShowExtendedSettings();
    void ShowProjectProperties();
    void ShowPreviewWindow();

    // Re-applies what the language file decides outside the window's
    // captions (the field list's type texts, the preview caption).
    void RetranslateDynamicTexts();

    QTabWidget* Tabs() const { return tabs_; }
    TFieldsPage* FieldsPage() const { return fieldsPage_; }
    TMailtextPage* MailtextPage() const { return mailtextPage_; }
    QPlainTextEdit* MemoHtml() const { return memoHtml_; }
    QPlainTextEdit* PhpCode() const { return phpCode_; }
    TfrmPreview* PreviewWindow() const { return previewWindow_; }
    TPreviewTab* PreviewTab() const { return previewTab_; }
    TfrmProgramSettings* ProgramSettingsDialog() const { return programSettings_; }
    QMenu* HistoryMenu() const { return historyMenu_; }
    QString StatusText() const;
    const TAppServices& Services() const { return services_; }

    // The temporary page of the preview tab.
    QString PreviewTabPath() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateTabs();
    void UpdateHookActions();
    void SetStatusText(const QString& text);
    void RebuildHistoryMenu();
    void OnTabChanged(int index);
    void OpenHtmlEditor(QPlainTextEdit* memo);
    void ShowFormMailerHelp();
    void ShowHelp();
    void StartUpdater();
    bool Generate(TPageKind kind, QPlainTextEdit* view, bool reportErrors = true);
    // Writes a code view's page to `path` in the document's encoding; tells
    // the user about characters that encoding cannot hold.
    bool WriteCodeView(QPlainTextEdit* view, const QString& path);
    void ShowOnClipboard(QPlainTextEdit* view);
    QString ProposedPath(const QString& fileName) const;
    bool HasFieldOfType(const std::string& typ) const;
    QString Text(const char* key) const;
    std::string FirstFormMailer() const;

    TAppServices services_;
    TMainWindowHooks hooks_;
    TFormDocument doc_;

    QTabWidget* tabs_ = nullptr;
    TFieldsPage* fieldsPage_ = nullptr;
    TEinstellungenPage* einstellungenPage_ = nullptr;
    TDesignPage* designPage_ = nullptr;
    TCssPage* cssPage_ = nullptr;
    TFtpPage* ftpPage_ = nullptr;
    TMailtextPage* mailtextPage_ = nullptr;
    QPlainTextEdit* memoHtml_ = nullptr;
    QPlainTextEdit* phpCode_ = nullptr;
    TPreviewTab* previewTab_ = nullptr;
    QLabel* status_ = nullptr;
    QMenu* historyMenu_ = nullptr;

    TfrmPreview* previewWindow_ = nullptr;
    TfrmProgramSettings* programSettings_ = nullptr;
    TfrmAbout* about_ = nullptr;
    TfrmErwEinstellungen* extendedSettings_ = nullptr;
    QDialog* helpWindow_ = nullptr;
};

}  // namespace valdrin::app
