/*
 * Builds the folders, language texts, secret store and message sink that a command needs, and
 * reads projects with them.
 */
#include "CliEnvironment.h"

#include "document/FormMailerList.h"
#include "support/FileUtil.h"
#include "support/Folders.h"

namespace valdrin {

// languageFile_ uses appFolder_ and sink_, so it relies on both being declared before it.
TCliEnvironment::TCliEnvironment(const TCliOptions& o)
    : appFolder_(o.appDir.empty() ? GetApplicationFolder() : o.appDir),
      languageFile_(appFolder_, sink_),
      secrets_(JoinPath(GetAppDataFolder(), "secret.key")) {
    std::string language = o.language;
    // Without --lang, the language comes from the program settings.
    if (language.empty()) language = TProgramSettings(GetAppDataFolder(), appFolder_).GetLanguage();
    lang_ = std::make_unique<TFixedLanguage>(languageFile_, language);
}

TProjectEnvironment TCliEnvironment::Project() {
    return TProjectEnvironment{*lang_, sink_, secrets_,
                               [this] { return FirstFormMailer(GetAppDataFolder(), appFolder_); }};
}

bool TCliEnvironment::Load(TFormDocument& doc, const std::string& path, std::ostream& err) {
    const auto loaded = doc.LoadProject(path, Project());
    if (loaded) return true;
    err << "valdrin-cli: " << path << ": ";
    // Messages the core sent to the sink are written before the reason.
    if (!sink_.Text().empty()) err << sink_.Text() << ": ";
    err << loaded.error << "\n";
    return false;
}

}  // namespace valdrin
