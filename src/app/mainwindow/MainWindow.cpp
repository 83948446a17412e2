/*
 * Implements the designer's main window, which owns the form document, mirrors it into the tab
 * pages and runs the project, export, preview and field commands. Pages and document are kept in
 * step by a fixed order: CollectDocumentSettings copies the pages into doc_ before loads, saves,
 * generation and field edits, and ShowDocumentSettings plus RefreshFieldList copy doc_ back after
 * a load or change. Stored lists, FTP and similar services arrive as hooks through SetHooks, and
 * UpdateHookActions disables the commands whose hook is empty. The form-mailer and template combos
 * are filled by StartUp only when the hooks are already set.
 */
#include "MainWindow.h"

#include "FieldEditing.h"
#include "FieldMenu.h"
#include "FieldsPage.h"
#include "common/PageText.h"
#include "common/UserDialogs.h"
#include "dialogs/AboutBox.h"
#include "dialogs/ErwEinstellungenDialog.h"
#include "dialogs/ProgramSettingsDialog.h"
#include "dialogs/ProjectSettingsDialog.h"
#include "preview/PreviewTab.h"
#include "preview/PreviewWindow.h"
#include "settings/SettingsBinder.h"
#include "settings/SettingsPages.h"

#include "Translator.h"
#include "fields/FieldRegistry.h"
#include "support/FileUtil.h"
#include "support/Folders.h"
#include "support/StripHtml.h"

#ifdef VALDRIN_HAVE_HTMLEDIT
#include "HtmlTools.h"
#endif

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <algorithm>
#include <set>

namespace valdrin::app {

namespace {

const QString kProjectFilter = "Valdrin Datei (*.vdf);;Alle Dateien (*)";

// The field types whose names the mail text can use as placeholders.
bool GivesPlaceholder(const std::string& typ) {
    // Any type not listed here, such as TZwField or TFileField, adds no placeholder.
    static const std::set<std::string> types = {"TEinzField",     "TCalField",  "TMehrzField", "TDropDownField",
                                                "TPassField",     "TCheckBoxField", "TRadioField"};
    return types.count(typ) > 0;
}

QIcon ThemedIcon(const char* name, QStyle::StandardPixmap fallback, const QStyle* style) {
    // The desktop theme's icon is preferred; the style's standard pixmap is used when the theme
    // has none.
    return QIcon::fromTheme(name, style->standardIcon(fallback));
}

QAction* NewAction(QObject* parent, const char* name, int tag, const QString& german,
                   const QKeySequence& shortcut = {}) {
    auto* action = new QAction(german, parent);
    action->setObjectName(name);
    qt::SetLangTag(action, tag);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

QPlainTextEdit* MakeCodeView(const char* name) {
    auto* view = new QPlainTextEdit;
    view->setObjectName(name);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A fixed-width font without wrapping keeps the columns of generated code aligned.
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return view;
}

// The page of a code tab (the tab's caption number sits on the page, not
// on the text area, whose text is not a caption).
QWidget* CodeTab(QPlainTextEdit* view, const char* name, int tag) {
    auto* page = new QWidget;
    page->setObjectName(name);
    qt::SetLangTag(page, tag);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    return page;
}

// A settings page in a scroll area, so that it survives a small window.
QScrollArea* Scrolled(QWidget* page, const char* name, int tag) {
    auto* area = new QScrollArea;
    area->setObjectName(name);
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    qt::SetLangTag(area, tag);
    return area;
}

}  // namespace

// The order matters: actions exist before the menus and toolbar look them up by name, and the tabs
// exist before UpdateHookActions looks up their buttons and fieldsPage_.
TfrmMain::TfrmMain(TAppServices services, QWidget* parent) : QMainWindow(parent), services_(std::move(services)) {
    setObjectName("frmMain");
    setWindowTitle("Valdrin");
    setAcceptDrops(true);
    resize(1040, 720);
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateTabs();
    status_ = new QLabel;
    status_->setObjectName("stbStatus");
    statusBar()->addWidget(status_, 1);
    services_.translator.Register(this);
    tabs_->setCurrentIndex(0);
    // This runs once here so that commands whose hook is not yet set start disabled; SetHooks runs
    // it again.
    UpdateHookActions();

    about_ = new TfrmAbout(services_.translator, this);
    // The preview window gets a callback that regenerates the HTML and writes it to temp.htm in
    // the application-data folder without reporting errors; it returns an empty path on failure.
    previewWindow_ = new TfrmPreview(
        services_.translator,
        [this] { return WritePreviewPage(qt::ToQt(JoinPath(services_.appDataFolder, "temp.htm")), false); },
        this);
    programSettings_ = new TfrmProgramSettings(services_.settings, services_.translator, this);
}

TfrmMain::~TfrmMain() = default;

QString TfrmMain::Text(const char* key) const { return services_.translator.Q(key); }

TProjectEnvironment TfrmMain::ProjectEnvironment() const {
    // The first form-mailer address is passed as a callback, so the stored list is read only when
    // that callback is called, not when the environment is built.
    return TProjectEnvironment{services_.translator, services_.sink, services_.secrets,
                               [this] { return FirstFormMailer(); }};
}

std::string TfrmMain::FirstFormMailer() const {
    if (!hooks_.formMailerItems) return {};
    const auto items = hooks_.formMailerItems();
    // An empty string stands for a missing hook as well as for an empty list.
    return items.empty() ? std::string() : items.front();
}

void TfrmMain::CreateActions() {
    const QStyle* s = style();
    // add connects the action and also adds it to the window, so its shortcut works even where no
    // menu or toolbar shows it.
    const auto add = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    add(NewAction(this, "actNeu", 2, "Neu", QKeySequence::New), &TfrmMain::NewProject)
        ->setIcon(ThemedIcon("document-new", QStyle::SP_FileIcon, s));
    add(NewAction(this, "actLoad", 3, "Ö&ffnen", QKeySequence::Open), &TfrmMain::LoadProjectFromDialog)
        ->setIcon(ThemedIcon("document-open", QStyle::SP_DialogOpenButton, s));
    add(NewAction(this, "actSave", 4, "&Speichern", QKeySequence::Save), &TfrmMain::Save)
        ->setIcon(ThemedIcon("document-save", QStyle::SP_DialogSaveButton, s));
    add(NewAction(this, "actSaveAs", 5, "Speichern unter", QKeySequence::SaveAs), &TfrmMain::SaveAs);
    add(NewAction(this, "actProperties", 6, "Eigensch&aften", QKeySequence(Qt::CTRL | Qt::Key_I)),
        &TfrmMain::ShowProjectProperties);
    add(NewAction(this, "actErwEinstellungen", 7, "Erweiterte Einstellungen"), &TfrmMain::ShowExtendedSettings);
    add(NewAction(this, "actExit", 8, "&Beenden", QKeySequence::Quit), &QWidget::close)
        ->setIcon(ThemedIcon("application-exit", QStyle::SP_DialogCloseButton, s));
    add(NewAction(this, "actCopyHtml", 10, "HTML-Quelltext kopieren"), &TfrmMain::CopyHtml);
    add(NewAction(this, "actCopyPHP", 11, "PHP-Code kopieren"), &TfrmMain::CopyPHP);
    add(NewAction(this, "actHTML", 13, "HTML Export", QKeySequence(Qt::CTRL | Qt::Key_E)), &TfrmMain::ExportHTML)
        ->setIcon(ThemedIcon("text-html", QStyle::SP_FileDialogDetailedView, s));
    // UpdateHookActions disables this action whenever its hook is empty, so triggering it implies
    // the hook is set; the other hook-driven actions below work the same way.
    add(NewAction(this, "actInsertIntoPage", 14, "Export in bestehende HTML-Datei"),
        [this] { hooks_.insertIntoPage(); });
    add(NewAction(this, "actPHP", 15, "PHP Export", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)),
        &TfrmMain::ExportPHP)
        ->setIcon(ThemedIcon("application-x-php", QStyle::SP_FileDialogContentsView, s));
    add(NewAction(this, "actManageTemplates", 17, "&Vorlagen verwalten"), [this] {
        hooks_.manageTemplates();
        // The templates window can delete templates, so the combo is reloaded after it closes.
        LoadTemplateNames();
    });
    add(NewAction(this, "actManageFtpProfiles", 18, "FTP-Profile verwalten"), [this] { hooks_.manageFtpProfiles(); });
    add(NewAction(this, "actManageFormmailers", 19, "Formmailer-Links verwalten"), [this] {
        hooks_.manageFormmailers();
        // Likewise the form-mailer combo is reloaded, keeping the typed address.
        LoadFormmailers();
    });
    add(NewAction(this, "actProgramSettings", 269, "Programmeinstellungen"), &TfrmMain::ShowProgramSettings);
    add(NewAction(this, "actPreviewWindows", 21, "Vorschau Fenster", QKeySequence(Qt::Key_F9)),
        &TfrmMain::ShowPreviewWindow);
    add(NewAction(this, "actHelp", 22, "&Hilfe", QKeySequence::HelpContents), &TfrmMain::ShowHelp)
        ->setIcon(ThemedIcon("help-contents", QStyle::SP_DialogHelpButton, s));
    add(NewAction(this, "actUpdate", 23, "Auf neue Version prüfen"), &TfrmMain::StartUpdater);
    add(NewAction(this, "actInfo", 24, "&Info"), [this] { about_->Execute(); });
    add(NewAction(this, "actFtpUpload", 25, "FTP-Upload"), [this] { hooks_.ftpUpload(); })
        ->setIcon(ThemedIcon("network-server", QStyle::SP_DriveNetIcon, s));
    add(NewAction(this, "actPreview", 26, "Vorschau"), &TfrmMain::ShowPreviewWindow)
        ->setIcon(ThemedIcon("document-print-preview", QStyle::SP_DesktopIcon, s));
}

void TfrmMain::CreateMenus() {
    // Actions are found by object name, so the names here must match those given in CreateActions;
    // a name that does not match yields null.
    const auto act = [this](const char* name) { return findChild<QAction*>(name); };
    const auto menu = [this](const char* name, int tag, const QString& german) {
        QMenu* m = menuBar()->addMenu(german);
        m->setObjectName(name);
        qt::SetLangTag(m->menuAction(), tag);
        return m;
    };
    QMenu* file = menu("mnuDatei", 1, "&Datei");
    file->addAction(act("actNeu"));
    file->addAction(act("actLoad"));
    historyMenu_ = file->addMenu("Zuletzt verwendet");
    historyMenu_->setObjectName("mnuHistory");
    qt::SetLangTag(historyMenu_->menuAction(), 272);
    file->addSeparator();
    file->addAction(act("actSave"));
    file->addAction(act("actSaveAs"));
    file->addSeparator();
    file->addAction(act("actProperties"));
    file->addSeparator();
    file->addAction(act("actErwEinstellungen"));
    file->addSeparator();
    file->addAction(act("actExit"));
    // The recent-files submenu is rebuilt from the hook each time the file menu opens.
    connect(file, &QMenu::aboutToShow, this, &TfrmMain::RebuildHistoryMenu);

    QMenu* edit = menu("mnuBearbeiten", 9, "&Bearbeiten");
    edit->addAction(act("actCopyHtml"));
    edit->addAction(act("actCopyPHP"));
    QMenu* exportMenu = menu("mnuExport", 12, "E&xport");
    exportMenu->addAction(act("actHTML"));
    exportMenu->addAction(act("actInsertIntoPage"));
    exportMenu->addAction(act("actPHP"));
    QMenu* settings = menu("mnuEinstellungen", 16, "&Einstellungen");
    settings->addAction(act("actManageTemplates"));
    settings->addAction(act("actManageFtpProfiles"));
    settings->addAction(act("actManageFormmailers"));
    settings->addAction(act("actProgramSettings"));
    QMenu* view = menu("mnuAnsicht", 20, "&Ansicht");
    view->addAction(act("actPreviewWindows"));
    QMenu* help = menu("mnuHilfe", 22, "&Hilfe");
    help->addAction(act("actHelp"));
    help->addAction(act("actUpdate"));
    help->addAction(act("actInfo"));
}

void TfrmMain::CreateToolBar() {
    QToolBar* bar = addToolBar("Valdrin");
    bar->setObjectName("tbMain");
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const auto act = [this](const char* name) { return findChild<QAction*>(name); };
    for (const char* name : {"actNeu", "actLoad", "actSave", "actHTML", "actPHP"}) bar->addAction(act(name));
    bar->addSeparator();
    bar->addAction(act("actFtpUpload"));
    bar->addSeparator();
    for (const char* name : {"actHelp", "actPreview", "actExit"}) bar->addAction(act(name));
}

void TfrmMain::CreateTabs() {
    tabs_ = new QTabWidget;
    tabs_->setObjectName("pcMain");
    tabs_->setDocumentMode(true);
    setCentralWidget(tabs_);

    fieldsPage_ = new TFieldsPage;
    fieldsPage_->setObjectName("tsFelder");
    qt::SetLangTag(fieldsPage_, 27);
    tabs_->addTab(fieldsPage_, "Felder");
    connect(fieldsPage_, &TFieldsPage::newFieldRequested, this, &TfrmMain::AddField);
    connect(fieldsPage_, &TFieldsPage::editRequested, this, &TfrmMain::EditSelectedField);
    connect(fieldsPage_, &TFieldsPage::deleteRequested, this, &TfrmMain::DeleteSelectedField);
    connect(fieldsPage_, &TFieldsPage::moveRequested, this, &TfrmMain::MoveSelectedField);
    connect(fieldsPage_, &TFieldsPage::insertTemplateRequested, this, &TfrmMain::InsertTemplate);
    connect(fieldsPage_, &TFieldsPage::addTemplateRequested, this, [this] {
        const int row = fieldsPage_->SelectedRow();
        // Row numbers equal indices into doc_.ListField because RefreshFieldList lists the fields
        // in order.
        if (row >= 0 && hooks_.addTemplate) {
            hooks_.addTemplate(*doc_.ListField[row]);
            LoadTemplateNames();
        }
    });

    // The page gets a callback that tells whether any field is named exactly "email", and a second
    // one for translated texts.
    einstellungenPage_ = new TEinstellungenPage(
        services_.dialogs, [this] { return std::any_of(doc_.ListField.begin(), doc_.ListField.end(),
                                                       [](const auto& f) { return f->Name == "email"; }); },
        [this](const char* key) { return Text(key); });
    tabs_->addTab(Scrolled(einstellungenPage_, "tsEinstellungen", 16), "Einstellungen");
    connect(einstellungenPage_, &TEinstellungenPage::extendedSettingsRequested, this, &TfrmMain::ShowExtendedSettings);
    connect(einstellungenPage_, &TEinstellungenPage::formMailerHelpRequested, this, &TfrmMain::ShowFormMailerHelp);
    connect(einstellungenPage_, &TEinstellungenPage::checkFormMailerRequested, this, [this] {
        // Nothing happens when no cboFormMailer exists or the hook is empty.
        if (auto* combo = findChild<QComboBox*>("cboFormMailer"); combo && hooks_.checkFormMailer)
            hooks_.checkFormMailer(combo->currentText());
    });

    designPage_ = new TDesignPage;
    tabs_->addTab(Scrolled(designPage_, "tsDesign", 28), "Design");
    connect(designPage_, &TDesignPage::htmlEditRequested, this, &TfrmMain::OpenHtmlEditor);
    cssPage_ = new TCssPage;
    tabs_->addTab(Scrolled(cssPage_, "tsCSS", 29), "CSS");
    ftpPage_ = new TFtpPage;
    tabs_->addTab(Scrolled(ftpPage_, "tsFTP", 30), "FTP + Spamschutz");
    // The FTP buttons call the hooks directly; UpdateHookActions disables them while those hooks
    // are empty.
    connect(ftpPage_, &TFtpPage::ftpProfilesRequested, this, [this] { hooks_.manageFtpProfiles(); });
    connect(ftpPage_, &TFtpPage::ftpBrowseRequested, this, [this] { hooks_.ftpBrowse(); });
    mailtextPage_ = new TMailtextPage;
    mailtextPage_->setObjectName("tsMailtext");
    qt::SetLangTag(mailtextPage_, 31);
    tabs_->addTab(mailtextPage_, "Mailtext");
    connect(mailtextPage_, &TMailtextPage::htmlEditRequested, this, &TfrmMain::OpenHtmlEditor);

    memoHtml_ = MakeCodeView("memoHtml");
    tabs_->addTab(CodeTab(memoHtml_, "tsHTML", 32), "HTML-Code");
    phpCode_ = MakeCodeView("phpCode");
    tabs_->addTab(CodeTab(phpCode_, "tsPHP", 33), "PHP-Code");
    previewTab_ = new TPreviewTab;
    previewTab_->setObjectName("tsVorschau");
    qt::SetLangTag(previewTab_, 34);
    tabs_->addTab(previewTab_, "Vorschau / Test");
    connect(tabs_, &QTabWidget::currentChanged, this, &TfrmMain::OnTabChanged);
#ifndef VALDRIN_HAVE_HTMLEDIT
    // Without the HTML editor these buttons are disabled; a name with no matching button is
    // skipped.
    for (const char* name : {"btEinleitung", "btTextEnde", "btMailtext"})
        if (auto* button = findChild<QPushButton*>(name)) button->setEnabled(false);
#endif
}

void TfrmMain::SetHooks(TMainWindowHooks hooks) {
    hooks_ = std::move(hooks);
    UpdateHookActions();
}

void TfrmMain::UpdateHookActions() {
    const auto enable = [this](const char* name, bool on) {
        // Each name is searched both as an action and as a push button, so one call covers menu
        // entries and page buttons.
        if (auto* w = findChild<QAction*>(name)) w->setEnabled(on);
        if (auto* b = findChild<QPushButton*>(name)) b->setEnabled(on);
    };
    enable("actInsertIntoPage", bool(hooks_.insertIntoPage));
    enable("actManageTemplates", bool(hooks_.manageTemplates));
    enable("actManageFtpProfiles", bool(hooks_.manageFtpProfiles));
    enable("actManageFormmailers", bool(hooks_.manageFormmailers));
    enable("actFtpUpload", bool(hooks_.ftpUpload));
    enable("btFtpProfiles", bool(hooks_.manageFtpProfiles));
    enable("btFtpBrowse", bool(hooks_.ftpBrowse));
    enable("btCheckFormmail", bool(hooks_.checkFormMailer));
    enable("btVorlageEinfuegen", bool(hooks_.insertTemplate));
    // The add-template action has no object name, so it is reached through the page's accessor
    // instead of by lookup.
    fieldsPage_->AddTemplateAction()->setEnabled(bool(hooks_.addTemplate));
}

void TfrmMain::StartUp(const QString& commandLineProject) {
    // The list is emptied before any loading, so if every load fails the window starts with no
    // fields.
    doc_.ListField.clear();
    LoadFormmailers();
    LoadTemplateNames();
    if (!commandLineProject.isEmpty()) {
        // Every load in this file is preceded by CollectDocumentSettings, so doc_ holds the pages'
        // values when LoadProject runs.
        CollectDocumentSettings();
        if (doc_.LoadProject(qt::FromQt(commandLineProject), ProjectEnvironment())) {
            ShowDocumentSettings();
            doc_.bSaved = true;
            doc_.strSavePath = qt::FromQt(commandLineProject);
            SetStatusText(commandLineProject);
            RefreshFieldList();
            return;
        }
    }
    // Without a project (or with one that cannot be read) the user starts
    // from the default project rather than from empty settings.
    LoadDefaultProject();
    SetStatusText("unbenannt.vdf");
    RefreshFieldList();
}

void TfrmMain::SetStatusText(const QString& text) { status_->setText(text); }

QString TfrmMain::StatusText() const { return status_->text(); }

void TfrmMain::ShowDocumentSettings() {
    ShowSettings(tabs_, doc_);
    for (TColorPage* page : {static_cast<TColorPage*>(designPage_), static_cast<TColorPage*>(cssPage_)})
        for (TColorPair* pair : page->ColorPairs()) pair->ColorToCombo();
}

void TfrmMain::CollectDocumentSettings() { CollectSettings(tabs_, doc_); }

void TfrmMain::RefreshFieldList() {
    QTreeWidget* list = fieldsPage_->FieldList();
    list->clear();
    QStringList placeholders;
    for (const auto& field : doc_.ListField) {
        const std::string typ = field->TypeName();
        const TFieldType* type = FindFieldType(typ);
        // The columns are the name, the caption with HTML removed, the translated type text (or
        // the raw type when the type is unknown), then X marks for Pflicht and Cookie.
        QStringList columns = {qt::ToQt(field->Name), qt::ToQt(StripHTML(field->Beschriftung)),
                               type ? Text(type->listTextKey.c_str()) : qt::ToQt(typ),
                               field->Pflicht ? "X" : "", field->Cookie ? "X" : ""};
        // The message column is filled only for a required field with a non-empty message;
        // otherwise the row has five columns.
        if (field->Pflicht && !field->Meldung.empty()) columns << qt::ToQt(field->Meldung);
        list->addTopLevelItem(new QTreeWidgetItem(columns));
        if (GivesPlaceholder(typ)) placeholders << qt::ToQt(field->Name);
    }
    mailtextPage_->SetPlaceholders(placeholders);
}

bool TfrmMain::LoadDefaultProject() {
    std::string path =
        JoinPath(services_.applicationFolder, "default_" + services_.settings.GetLanguage() + ".vdf");
    // With a language "X", default_X.vdf is tried first, and default_Deutsch.vdf is used when that
    // file is absent.
    if (!FileExists(path)) path = JoinPath(services_.applicationFolder, "default_Deutsch.vdf");
    CollectDocumentSettings();
    // When loading fails, the pages are not refreshed and false comes back.
    if (!doc_.LoadProject(path, ProjectEnvironment())) return false;
    ShowDocumentSettings();
    return true;
}

bool TfrmMain::AskSaveChanges() {
    const auto answer =
        services_.dialogs.Ask(this, QMessageBox::Information, Text("txtMainFrmSave2"), Text("txtMainFrmSave1"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Cancel returns false, No returns true at once, and Yes returns whatever Save returns.
    if (answer == QMessageBox::Cancel) return false;
    // A save that did not happen (dialog cancelled, write failed) stops the
    // command, so that nothing is lost.
    return answer != QMessageBox::Yes || Save();
}

void TfrmMain::NewProject() {
    if (!AskSaveChanges()) return;
    LoadDefaultProject();
    RefreshFieldList();
    // The default project counts as unsaved and has no path, so the next Save goes to Save As.
    doc_.bSaved = false;
    doc_.strSavePath.clear();
    SetStatusText(QString());
}

void TfrmMain::LoadProjectFromDialog() {
    if (!AskSaveChanges()) return;
    // An empty path means the file dialog was cancelled; by then the save question has already
    // been answered.
    const QString path = services_.dialogs.OpenFileName(this, kProjectFilter);
    if (!path.isEmpty()) OpenProject(path);
}

bool TfrmMain::OpenProject(const QString& path) {
    const std::string file = qt::FromQt(path);
    // A missing file and a wrong suffix each give an information box and return false before
    // anything is loaded.
    if (!FileExists(file)) {
        services_.dialogs.Inform(this, Text("MsgInformation"), Text("txtMainFrmFileNotFound"));
        return false;
    }
    // Only a vdf suffix passes, in any letter case, so "Form.VDF" is accepted while "form.txt" or
    // a name without a suffix is refused.
    if (QFileInfo(path).suffix().compare("vdf", Qt::CaseInsensitive) != 0 || !path.contains('.')) {
        services_.dialogs.Inform(this, Text("MsgInformation"), Text("txtMainFrmExtUnknown"));
        return false;
    }
    CollectDocumentSettings();
    if (!doc_.LoadProject(file, ProjectEnvironment())) return false;
    ShowDocumentSettings();
    doc_.bSaved = true;
    doc_.strSavePath = file;
    SetStatusText(path);
    RefreshFieldList();
    // Only a successful open is entered in the recent-files history.
    if (hooks_.writeFileToHistory) hooks_.writeFileToHistory(file);
    return true;
}

bool TfrmMain::Save() {
    // A document counts as having a file only when it was saved or loaded and has a path;
    // otherwise Save falls through to Save As.
    if (doc_.bSaved && !doc_.strSavePath.empty()) return SaveToPath(qt::ToQt(doc_.strSavePath));
    return SaveAs();
}

bool TfrmMain::SaveAs() {
    const QString path =
        services_.dialogs.SaveFileName(this, ProposedPath("formular.vdf"), kProjectFilter, "vdf", true);
    // An empty path means the dialog was cancelled; it is reported as false so that AskSaveChanges
    // stops the command.
    return !path.isEmpty() && SaveToPath(path);
}

bool TfrmMain::SaveToPath(const QString& path) {
    // Page values are collected first so the saved file holds what the user sees.
    CollectDocumentSettings();
    const std::string file = qt::FromQt(path);
    if (!doc_.SaveProject(file, ProjectEnvironment())) return false;
    doc_.bSaved = true;
    doc_.strSavePath = file;
    SetStatusText(path);
    if (hooks_.writeFileToHistory) hooks_.writeFileToHistory(file);
    return true;
}

void TfrmMain::OpenHistoryFile(const QString& path) {
    // Choosing the file that is already open does nothing, not even the save question.
    if (qt::FromQt(path) == doc_.strSavePath) return;
    if (!AskSaveChanges()) return;
    OpenProject(path);
}

void TfrmMain::RebuildHistoryMenu() {
    historyMenu_->clear();
    if (!hooks_.historyItems) return;
    for (const std::string& file : hooks_.historyItems()) {
        const QString path = qt::ToQt(file);
        QAction* item = historyMenu_->addAction(QFileInfo(path).fileName());
        item->setToolTip(path);
        item->setStatusTip(path);
        // The full path is captured by value, so each entry opens its own file.
        connect(item, &QAction::triggered, this, [this, path] { OpenHistoryFile(path); });
    }
    // Tooltips carry the full path, since the entries show only file names.
    historyMenu_->setToolTipsVisible(true);
}

void TfrmMain::OpenDroppedFiles(const QStringList& paths) {
    for (const QString& path : paths) {
        // Each dropped file is asked about and loaded in turn, so after several files the last one
        // that loaded stays open; Cancel stops the rest.
        const auto answer = services_.dialogs.Ask(this, QMessageBox::Information, "Speichern?",
                                                  "Soll die aktuelle Datei gespeichert werden?",
                                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                  QMessageBox::Yes);
        if (answer == QMessageBox::Cancel) return;
        if (answer == QMessageBox::Yes && !Save()) return;
        CollectDocumentSettings();
        if (doc_.LoadProject(qt::FromQt(path), ProjectEnvironment())) {
            ShowDocumentSettings();
            doc_.bSaved = true;
            doc_.strSavePath = qt::FromQt(path);
            SetStatusText(path);
            RefreshFieldList();
        }
    }
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag carrying URLs is accepted here; non-local ones are filtered out on drop.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event) {
    QStringList paths;
    // Only local files are kept; other URLs are dropped silently.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    event->acceptProposedAction();
    // Questions cannot be asked while the drag source waits for the drop.
    QMetaObject::invokeMethod(this, [this, paths] { OpenDroppedFiles(paths); }, Qt::QueuedConnection);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Cancel, or a save that did not happen, keeps the window open.
    if (!AskSaveChanges()) {
        event->ignore();
        return;
    }
    previewWindow_->close();
    if (helpWindow_) helpWindow_->close();
    event->accept();
}

void TfrmMain::AddField(const QString& typ) {
    // Collecting first keeps the page settings in doc_, which the field editor receives whole.
    CollectDocumentSettings();
    services_.fieldEditing.AddField(qt::FromQt(typ), doc_, this);
    // The list is rebuilt whatever the editor returned, which covers both OK and Cancel.
    RefreshFieldList();
}

void TfrmMain::EditSelectedField() {
    const int row = fieldsPage_->SelectedRow();
    if (row < 0) return;
    CollectDocumentSettings();
    services_.fieldEditing.EditField(row, doc_, this);
    RefreshFieldList();
    // The same row is selected again, since RefreshFieldList clears the selection.
    fieldsPage_->SelectRow(row);
}

void TfrmMain::DeleteSelectedField() {
    const int row = fieldsPage_->SelectedRow();
    if (row < 0) return;
    const auto answer = services_.dialogs.Ask(this, QMessageBox::Information, Text("MsgInformation"),
                                              Text("txtMainFrmDelete"), QMessageBox::Yes | QMessageBox::No,
                                              QMessageBox::No);
    // Yes erases the field and leaves nothing selected afterwards; any other answer keeps the
    // document and selects the same row again.
    if (answer == QMessageBox::Yes) doc_.ListField.erase(doc_.ListField.begin() + row);
    RefreshFieldList();
    if (answer != QMessageBox::Yes) fieldsPage_->SelectRow(row);
}

void TfrmMain::MoveSelectedField(int delta) {
    const int row = fieldsPage_->SelectedRow();
    const int target = row + delta;
    // Example: with three fields, moving row 2 by +1 targets 3 and is refused, and moving row 0 by
    // -1 targets -1 and is refused.
    if (row < 0 || target < 0 || target >= static_cast<int>(doc_.ListField.size())) return;
    // Swapping the two elements exchanges the fields' positions, and the selection then follows
    // the moved field to target.
    std::swap(doc_.ListField[row], doc_.ListField[target]);
    RefreshFieldList();
    fieldsPage_->SelectRow(target);
}

void TfrmMain::LoadTemplateNames() {
    QComboBox* combo = fieldsPage_->Templates();
    combo->clear();
    if (!hooks_.templateNames) return;
    // The combo index equals the template's index in the store, which InsertTemplate relies on.
    for (const std::string& name : hooks_.templateNames()) combo->addItem(qt::ToQt(name));
}

void TfrmMain::InsertTemplate() {
    const int index = fieldsPage_->Templates()->currentIndex();
    if (index < 0 || !hooks_.insertTemplate) return;
    // The field list is rebuilt only when the hook reports success.
    if (hooks_.insertTemplate(index, doc_.ListField)) RefreshFieldList();
}

void TfrmMain::LoadFormmailers() {
    auto* combo = findChild<QComboBox*>("cboFormMailer");
    if (!combo || !hooks_.formMailerItems) return;
    // The typed address is kept and put back, so reloading the items does not replace the address
    // the project uses.
    const QString text = combo->currentText();
    combo->clear();
    for (const std::string& address : hooks_.formMailerItems()) combo->addItem(qt::ToQt(address));
    combo->setEditText(text);
}

bool TfrmMain::Generate(TPageKind kind, QPlainTextEdit* view, bool reportErrors) {
    CollectDocumentSettings();
    // Any std::exception from generation is caught; it is reported through the message sink only
    // when reportErrors is set, and the view keeps its old text.
    try {
        const TCachedLangTexts lang(services_.translator);
        const std::string page = GeneratePage(doc_, kind, TGenEnvironment{services_.applicationFolder, lang});
        view->setPlainText(PageToView(page));
        return true;
    } catch (const std::exception& e) {
        if (reportErrors) services_.sink.ShowError(e.what());
        return false;
    }
}

bool TfrmMain::GenerateHTML() { return Generate(TPageKind::Html, memoHtml_); }

bool TfrmMain::GeneratePHP() { return Generate(TPageKind::Php, phpCode_); }

bool TfrmMain::WriteCodeView(QPlainTextEdit* view, const QString& path) {
    // The view text is turned back into page text and encoded with the project's encoding;
    // characters the encoding cannot hold are listed in a warning, yet the file is still written.
    const TEncodedPage page = EncodePage(ViewToPage(view->toPlainText()), doc_.ExtSettings.encoding);
    if (!page.unrepresentable.empty())
        services_.dialogs.Ask(this, QMessageBox::Warning, Text("MsgWarnung"),
                              Text("txtMainFrmEncodingLoss") + "\n\n" + qt::ToQt(page.unrepresentable),
                              QMessageBox::Ok, QMessageBox::Ok);
    // WritePage reports failure as a non-empty text, which is shown through the message sink.
    const std::string error = WritePage(qt::FromQt(path), page);
    if (!error.empty()) {
        services_.sink.ShowError(error);
        return false;
    }
    return true;
}

QString TfrmMain::ProposedPath(const QString& fileName) const {
    // Without a saved path the bare file name is proposed; otherwise it goes into the project's
    // folder, so /a/b/form.vdf proposes /a/b/formular.htm.
    if (doc_.strSavePath.empty()) return fileName;
    return QFileInfo(qt::ToQt(doc_.strSavePath)).dir().filePath(fileName);
}

bool TfrmMain::HasFieldOfType(const std::string& typ) const {
    return std::any_of(doc_.ListField.begin(), doc_.ListField.end(),
                       [&](const auto& f) { return f->TypeName() == typ; });
}

void TfrmMain::ExportHTML() {
    if (!GenerateHTML()) return;
    const QString path =
        services_.dialogs.SaveFileName(this, ProposedPath("formular.htm"), "HTML Datei (*.htm)", "htm", false);
    if (path.isEmpty()) return;
    // Additional files are copied next to the exported page only after the page itself was
    // written.
    if (WriteCodeView(memoHtml_, path))
        CopyAdditionalFiles(doc_, services_.applicationFolder, qt::FromQt(path));
}

void TfrmMain::ExportPHP() {
    // A project with a file-upload field gets a warning before the PHP export, but the export
    // still goes on.
    if (HasFieldOfType("TFileField"))
        services_.dialogs.Ask(this, QMessageBox::Warning, Text("MsgWarnung"),
                              Text("txtMainFrmPHPHint1") + "\r\n" + Text("txtMainFrmPHPHint2"), QMessageBox::Ok,
                              QMessageBox::Ok);
    const QString path =
        services_.dialogs.SaveFileName(this, ProposedPath("formular.php"), "PHP Datei (*.php)", "php", false);
    // Here the file name is asked for before generating, the reverse of ExportHTML; if generation
    // fails after the dialog, nothing is written.
    if (path.isEmpty() || !GeneratePHP()) return;
    if (WriteCodeView(phpCode_, path)) CopyAdditionalFiles(doc_, services_.applicationFolder, qt::FromQt(path));
}

void TfrmMain::ShowOnClipboard(QPlainTextEdit* view) {
    // The clipboard gets the page text as converted from the view, not the raw view text.
    QApplication::clipboard()->setText(qt::ToQt(ViewToPage(view->toPlainText())));
    services_.dialogs.Inform(this, Text("txtMainFrmCopyToClipboard2"), Text("txtMainFrmCopyToClipboard1"));
}

void TfrmMain::CopyHtml() {
    if (GenerateHTML()) ShowOnClipboard(memoHtml_);
}

void TfrmMain::CopyPHP() {
    if (GeneratePHP()) ShowOnClipboard(phpCode_);
}

QString TfrmMain::WritePreviewPage(const QString& path, bool reportErrors) {
    // The preview window's callback passes false, so a failed generation there shows no error and
    // returns an empty path.
    if (!Generate(TPageKind::Html, memoHtml_, reportErrors)) return {};
    const TEncodedPage page = EncodePage(ViewToPage(memoHtml_->toPlainText()), doc_.ExtSettings.encoding);
    // A write error also gives an empty path, and the error text is not shown here.
    if (!WritePage(qt::FromQt(path), page).empty()) return {};
    return path;
}

QString TfrmMain::PreviewTabPath() const { return qt::ToQt(JoinPath(services_.tempFolder, "tempqarlen.htm")); }

void TfrmMain::RefreshPreviewTab() {
    const QString path = WritePreviewPage(PreviewTabPath());
    // When a calendar field exists, cal.png is copied from the application's cal folder into the
    // temp folder next to the page.
    if (HasFieldOfType("TCalField"))
        CopyFileTo(JoinPath(services_.applicationFolder, "cal/cal.png"), JoinPath(services_.tempFolder, "cal.png"),
                   true);
    // After a failed write the tab still navigates to the usual temp path, showing whatever page
    // was written there before.
    previewTab_->Navigate(path.isEmpty() ? PreviewTabPath() : path);
}

void TfrmMain::OnTabChanged(int index) {
    QWidget* page = tabs_->widget(index);
    // Code tabs are recognised by the pages holding the text views, since CodeTab wraps each view
    // in its own page.
    if (page == memoHtml_->parentWidget())
        GenerateHTML();
    else if (page == phpCode_->parentWidget())
        GeneratePHP();
    else if (page == previewTab_)
        RefreshPreviewTab();
}

void TfrmMain::ShowProgramSettings() {
    // Only an accepted settings dialog refreshes the texts built in code, such as the type column.
    if (programSettings_->Execute()) RetranslateDynamicTexts();
}

void TfrmMain::RetranslateDynamicTexts() {
    // The selected row is kept across the rebuild, which reads the translated type texts again.
    const int row = fieldsPage_->SelectedRow();
    RefreshFieldList();
    fieldsPage_->SelectRow(row);
    previewWindow_->UpdateCaption();
}

void TfrmMain::ShowExtendedSettings() {
    // The extended settings dialog is made on first use and kept for later calls.
    if (!extendedSettings_) extendedSettings_ = new TfrmErwEinstellungen(services_.translator, services_.dialogs, this);
    extendedSettings_->Execute(doc_.ExtSettings);
}

void TfrmMain::ShowProjectProperties() {
    TfrmProjectSettings dialog(doc_.ExtSettings.ProjectSettings, services_.translator, services_.dialogs, this);
    // Project settings are written back only on OK, and the dialog is built anew on every call.
    if (dialog.exec() == QDialog::Accepted) dialog.SaveTo(doc_.ExtSettings.ProjectSettings);
}

void TfrmMain::ShowPreviewWindow() { previewWindow_->ShowWithAutoPreview(); }

void TfrmMain::OpenHtmlEditor([[maybe_unused]] QPlainTextEdit* memo) {
#ifdef VALDRIN_HAVE_HTMLEDIT
    htmledit::OpenHtmlEditor(memo, services_.translator, this);
#endif
}

void TfrmMain::ShowFormMailerHelp() {
    // The help dialog and its web view are built once; later calls only load the page again.
    if (!helpWindow_) {
        helpWindow_ = new QDialog(this);
        helpWindow_->setObjectName("frmHelp");
        helpWindow_->setWindowTitle("Valdrin");
        qt::SetLangTag(helpWindow_, 22);
        helpWindow_->resize(760, 560);
        auto* layout = new QVBoxLayout(helpWindow_);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* view = new QWebEngineView(helpWindow_);
        view->setObjectName("HelpBrowser");
        layout->addWidget(view);
        services_.translator.Register(helpWindow_);
    }
    const std::string page = JoinPath(services_.applicationFolder, services_.settings.GetHelpFormmailHTMFile());
    // The page path is read from the program settings on each call, so a changed help file is
    // picked up.
    helpWindow_->findChild<QWebEngineView*>()->load(QUrl::fromLocalFile(qt::ToQt(page)));
    helpWindow_->exec();
}

// The help pages lie in the application folder's "help" folder, one per language.
void TfrmMain::ShowHelp() {
    services_.dialogs.OpenUrl(qt::ToQt(
        JoinPath(JoinPath(services_.applicationFolder, "help"), services_.settings.GetLanguage() + ".html")));
}

void TfrmMain::StartUpdater() {
    // The updater runs detached from the program folder with no arguments, so it can outlive this
    // process and no exit status is awaited.
    QProcess::startDetached(qt::ToQt(JoinPath(GetProgramFolder(), "updater")), {});
}

}  // namespace valdrin::app
