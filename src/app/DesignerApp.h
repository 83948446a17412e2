#pragma once

#include "common/DialogMessageSink.h"
#include "common/UserDialogs.h"
#include "lists/StoredLists.h"
#include "mainwindow/FieldEditing.h"
#include "mainwindow/MainWindow.h"

#include "KeyFileProtector.h"
#include "Translator.h"
#include "support/Language.h"
#include "support/ProgramSettings.h"

#include <QString>

#include <functional>
#include <memory>

namespace valdrin::app {

// The designer's long-lived objects, made in start-up order: program
// settings, language, translator, the application-data folder with the
// shipped lists, and the main window.
class TDesignerApp {
public:
    using TFieldEditingFactory = std::function<std::unique_ptr<TFieldEditing>(qt::TTranslator&, TUserDialogs&)>;

    TDesignerApp(const TFieldEditingFactory& makeFieldEditing, TUserDialogs* dialogs = nullptr);

    // Shows the main window; once it is up: the splash (when asked for),
    // then the project of the command line or the default project.
    void Show(const QString& commandLineProject, bool splash);

    TfrmMain& MainWindow() { return *main_; }
    TProgramSettings& Settings() { return settings_; }
    qt::TTranslator& Translator() { return translator_; }
    TUserDialogs& Dialogs() { return *dialogs_; }
    const std::string& ApplicationFolder() const { return applicationFolder_; }
    const std::string& AppDataFolder() const { return appDataFolder_; }

private:
    // Copies a list shipped in the application folder to the user's folder
    // when the user has none; an existing file is never overwritten.
    void CopyShippedList(const char* fileName) const;

    std::string applicationFolder_;
    std::string appDataFolder_;
    TQtUserDialogs qtDialogs_;
    TUserDialogs* dialogs_;
    TDialogMessageSink sink_;
    TLanguageFile language_;
    TProgramSettings settings_;
    qt::TTranslator translator_;
    TKeyFileProtector secrets_;
    std::unique_ptr<TFieldEditing> fieldEditing_;
    std::unique_ptr<TStoredLists> storedLists_;
    std::unique_ptr<TfrmMain> main_;
};

}  // namespace valdrin::app
