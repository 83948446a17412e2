/*
 * Builds the designer's long-lived objects in the header's member order, prepares the user's data
 * folder with the shipped lists, and then makes the main window from a bundle of those services.
 * The stored lists are made after the main window because they install hooks into it, which are
 * then moved into the window. Show makes the window visible at once and runs the splash, the
 * second list copy and the project start-up later, from the event loop.
 */
#include "DesignerApp.h"

#include "dialogs/AboutBox.h"

#include "support/FileUtil.h"
#include "support/Folders.h"

#include <QTimer>

namespace valdrin::app {

// Members are built in declaration order: dialogs_ comes before sink_, so the sink already gets
// the given dialogs, or the built-in Qt ones when the pointer is null.
TDesignerApp::TDesignerApp(const TFieldEditingFactory& makeFieldEditing, TUserDialogs* dialogs)
    : applicationFolder_(GetApplicationFolder()),
      appDataFolder_(GetAppDataFolder()),
      dialogs_(dialogs ? dialogs : &qtDialogs_),
      sink_(*dialogs_),
      language_(applicationFolder_, sink_),
      settings_(appDataFolder_, applicationFolder_),
      translator_(language_, settings_),
      secrets_(JoinPath(appDataFolder_, "secret.key")) {
    // The folder must exist before the shipped list is copied into it.
    EnsureDirectory(appDataFolder_);
    CopyShippedList("vorlagen.xml");
    fieldEditing_ = makeFieldEditing(translator_, *dialogs_);
    main_ = std::make_unique<TfrmMain>(TAppServices{settings_, translator_, sink_, secrets_, *dialogs_,
                                                    *fieldEditing_, applicationFolder_, appDataFolder_,
                                                    GetTempFolder()});
    // The sink has a parent only from here on; messages shown before this point have no parent
    // window.
    sink_.SetParent(main_.get());
    storedLists_ = std::make_unique<TStoredLists>(appDataFolder_, settings_, translator_, *dialogs_);
    TMainWindowHooks hooks;
    storedLists_->Install(hooks, main_.get());
    main_->SetHooks(std::move(hooks));
}

void TDesignerApp::CopyShippedList(const char* fileName) const {
    const std::string target = JoinPath(appDataFolder_, fileName);
    // Copies only when the user has no such file, so a list the user edited is kept.
    if (!FileExists(target)) CopyFileTo(JoinPath(applicationFolder_, fileName), target, false);
}

void TDesignerApp::Show(const QString& commandLineProject, bool splash) {
    main_->show();
    // A zero-delay timer runs after control returns to the event loop, so the window is shown
    // first; main_ as context drops the call if the window is destroyed before then.
    QTimer::singleShot(0, main_.get(), [this, commandLineProject, splash] {
        // exec blocks until the splash closes itself.
        if (splash) TfrmSplash(main_.get()).exec();
        CopyShippedList("formmailers.xml");
        main_->StartUp(commandLineProject);
    });
}

}  // namespace valdrin::app
