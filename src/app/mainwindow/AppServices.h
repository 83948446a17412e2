#pragma once

#include "support/MessageSink.h"
#include "support/ProgramSettings.h"
#include "support/SecretProtector.h"

#include <string>

namespace valdrin {
namespace qt {
class TTranslator;
}

namespace app {

class TFieldEditing;
class TUserDialogs;

// What the main window works with besides its document; made once at start-up.
struct TAppServices {
    TProgramSettings& settings;
    qt::TTranslator& translator;
    TMessageSink& sink;
    const TSecretProtector& secrets;
    TUserDialogs& dialogs;
    TFieldEditing& fieldEditing;
    std::string applicationFolder;
    std::string appDataFolder;
    std::string tempFolder;
};

}  // namespace app
}  // namespace valdrin
