#pragma once

#include "CliOptions.h"
#include "KeyFileProtector.h"
#include "document/FormDocument.h"
#include "support/Language.h"
#include "support/ProgramSettings.h"

#include <memory>
#include <ostream>
#include <string>

namespace valdrin {

// Collects the core's messages, so that a failure becomes one line.
class TCollectingSink final : public TMessageSink {
public:
    void ShowMessage(const std::string& text) override { Add(text); }
    void ShowError(const std::string& text) override { Add(text); }
    const std::string& Text() const { return text_; }

private:
    void Add(const std::string& text) {
        if (!text.empty()) text_ += (text_.empty() ? "" : "; ") + text;
    }
    std::string text_;
};

// The folders, language, secrets and settings one command works with.
class TCliEnvironment {
public:
    explicit TCliEnvironment(const TCliOptions& options);

    const std::string& ApplicationFolder() const { return appFolder_; }
    const TLangTexts& Lang() const { return *lang_; }
    TProjectEnvironment Project();
    // Reads a project; on failure writes one line to `err`.
    bool Load(TFormDocument& doc, const std::string& path, std::ostream& err);

private:
    std::string appFolder_;
    TCollectingSink sink_;
    TLanguageFile languageFile_;
    std::unique_ptr<TLangTexts> lang_;
    TKeyFileProtector secrets_;
};

}  // namespace valdrin
