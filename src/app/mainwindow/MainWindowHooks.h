#pragma once

#include "document/FormDocument.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace valdrin::app {

// Commands of the main window whose work belongs to the stored lists and to
// publishing. A command without its hook is shown disabled.
struct TMainWindowHooks {
    // Recent files: record a path after Save/Open; the paths of the
    // "Zuletzt verwendet" submenu, newest first (errors are the hook's to show).
    std::function<void(const std::string& path)> writeFileToHistory;
    std::function<std::vector<std::string>()> historyItems;

    // Field templates: the names of the drop-down list; append a copy of
    // template `index` to the field list; store a field as a template; the
    // templates window.
    std::function<std::vector<std::string>()> templateNames;
    std::function<bool(int index, TFieldList& fields)> insertTemplate;
    std::function<void(const TFormField& field)> addTemplate;
    std::function<void()> manageTemplates;

    // Form-mailer list: the items of cboFormMailer; the list window; the
    // self-test page of an address ("Link testen").
    std::function<std::vector<std::string>()> formMailerItems;
    std::function<void()> manageFormmailers;
    std::function<void(const QString& address)> checkFormMailer;

    // Publishing.
    std::function<void()> ftpUpload;
    std::function<void()> manageFtpProfiles;
    std::function<void()> ftpBrowse;
    std::function<void()> insertIntoPage;
};

}  // namespace valdrin::app
