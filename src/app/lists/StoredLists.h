#pragma once

#include "document/FieldTemplates.h"
#include "document/FileHistory.h"
#include "document/FormMailerList.h"

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace valdrin {
namespace qt {
class TTranslator;
}
namespace app {

class TUserDialogs;
class TfrmVorlagen;
struct TMainWindowHooks;

// The designer's three stored lists in the application-data folder: the
// recent-files history, the field templates and the form-mailer addresses,
// with their windows. Failures are shown in error boxes over the main window.
class TStoredLists {
public:
    TStoredLists(const std::string& appDataFolder, const TProgramSettings& settings, qt::TTranslator& translator,
                 TUserDialogs& dialogs);
    ~TStoredLists();

    // Fills the main window's hooks of the three lists; windows open over
    // `mainWindow`.
    void Install(TMainWindowHooks& hooks, QWidget* mainWindow);

    const TFileHistory& History() const { return history_; }
    const TFieldTemplates& Templates() const { return templates_; }
    const TFormMailerList& FormMailers() const { return formMailers_; }

    void WriteFileToHistory(const std::string& path);
    // Newest first. When the history cannot be read the error is shown and
    // the paths of the last successful reading are given again.
    std::vector<std::string> HistoryItems();
    std::vector<std::string> TemplateNames();
    bool InsertTemplate(int index, TFieldList& fields);
    void AddTemplate(const TFormField& field);
    // The templates window, made on first use and kept.
    void ManageTemplates();
    // The items of cboFormMailer; keeps the default address in the file.
    std::vector<std::string> FormMailerItems();
    // The list window, made for this use only.
    void ManageFormmailers();

private:
    void ShowError(const std::string& error);

    qt::TTranslator& translator_;
    TUserDialogs& dialogs_;
    TFileHistory history_;
    TFieldTemplates templates_;
    TFormMailerList formMailers_;
    std::vector<std::string> shownHistory_;
    QPointer<QWidget> mainWindow_;
    QPointer<TfrmVorlagen> templatesWindow_;
};

}  // namespace app
}  // namespace valdrin
