/*
 * Holds the three lists stored in the application-data folder and hands them to the main window by
 * filling its hooks with lambdas bound to this object. Each hook calls its list, passes the
 * returned error text to ShowError, which stays silent when that text is empty, and returns the
 * data part. Install must run before any hook fires, because it sets the main window that error
 * boxes and list windows open over. The templates window is made once and kept, while the
 * form-mailer window is built anew on every call.
 */
#include "StoredLists.h"

#include "FormMailerWindows.h"
#include "ListErrors.h"
#include "TemplatesWindow.h"
#include "mainwindow/MainWindowHooks.h"

#include "Translator.h"
#include "support/FileUtil.h"

namespace valdrin::app {

TStoredLists::TStoredLists(const std::string& appDataFolder, const TProgramSettings& settings,
                           qt::TTranslator& translator, TUserDialogs& dialogs)
    : translator_(translator),
      dialogs_(dialogs),
      history_(appDataFolder, settings),
      templates_(JoinPath(appDataFolder, TFieldTemplates::kFileName)),
      formMailers_(JoinPath(appDataFolder, TFormMailerList::kFileName)) {}

// templatesWindow_ is a QPointer, so data() is null when the window was already destroyed along
// with its parent, and deleting null does nothing.
TStoredLists::~TStoredLists() { delete templatesWindow_.data(); }

void TStoredLists::Install(TMainWindowHooks& hooks, QWidget* mainWindow) {
    mainWindow_ = mainWindow;
    // Every lambda captures this, so this object must outlive all calls through the hooks.
    hooks.writeFileToHistory = [this](const std::string& path) { WriteFileToHistory(path); };
    hooks.historyItems = [this] { return HistoryItems(); };
    hooks.templateNames = [this] { return TemplateNames(); };
    hooks.insertTemplate = [this](int index, TFieldList& fields) { return InsertTemplate(index, fields); };
    hooks.addTemplate = [this](const TFormField& field) { AddTemplate(field); };
    hooks.manageTemplates = [this] { ManageTemplates(); };
    hooks.formMailerItems = [this] { return FormMailerItems(); };
    hooks.manageFormmailers = [this] { ManageFormmailers(); };
    hooks.checkFormMailer = [this](const QString& address) {
        CheckFormMailer(dialogs_, translator_, mainWindow_, address);
    };
}

void TStoredLists::ShowError(const std::string& error) { ShowListError(dialogs_, translator_, mainWindow_, error); }

void TStoredLists::WriteFileToHistory(const std::string& path) { ShowError(history_.WriteFileToHistory(path).error); }

std::vector<std::string> TStoredLists::HistoryItems() {
    auto items = history_.HistoryItems();
    ShowError(items.error);
    if (!items.unreadable) shownHistory_ = std::move(items.paths);
    return shownHistory_;
}

std::vector<std::string> TStoredLists::TemplateNames() {
    auto names = templates_.LoadTemplateNames();
    ShowError(names.error);
    return std::move(names.names);
}

bool TStoredLists::InsertTemplate(int index, TFieldList& fields) {
    // A negative index, as an empty combo gives, is refused before the cast to std::size_t would
    // wrap it into a huge value.
    if (index < 0) return false;
    const auto inserted = templates_.InsertTemplate(static_cast<std::size_t>(index), fields);
    ShowError(inserted.error);
    return static_cast<bool>(inserted);
}

void TStoredLists::AddTemplate(const TFormField& field) { ShowError(templates_.AddTemplate(field).error); }

void TStoredLists::ManageTemplates() {
    if (!templatesWindow_) templatesWindow_ = new TfrmVorlagen(templates_, translator_, dialogs_, mainWindow_);
    templatesWindow_->exec();
}

std::vector<std::string> TStoredLists::FormMailerItems() {
    auto items = formMailers_.LoadFormmailers(translator_.Text("constFormMailPath"));
    ShowError(items.error);
    return std::move(items.addresses);
}

void TStoredLists::ManageFormmailers() {
    TfrmFormMailerTemplates window(formMailers_, translator_, dialogs_, mainWindow_);
    window.exec();
}

}  // namespace valdrin::app
