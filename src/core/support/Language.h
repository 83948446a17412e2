#pragma once

#include "MessageSink.h"

#include <map>
#include <string>

namespace valdrin {

// Looks texts up in lang.ini of the application folder. The file is read at
// every lookup, so an edited file counts from the next text on.
class TLanguageFile {
public:
    TLanguageFile(std::string applicationFolder, TMessageSink& sink);

    std::string FileName() const;
    // The value of `key` in the section named `language` (letter case ignored),
    // else in the file's second section; empty when the key is missing. A
    // missing file shows "Language-file doesnt exist!" and gives empty text.
    std::string GetLangText(const std::string& language, const std::string& key) const;

private:
    std::string applicationFolder_;
    TMessageSink& sink_;
};

// lang(key) of the current language, as the generators and dialogs need it.
class TLangTexts {
public:
    virtual ~TLangTexts() = default;
    virtual std::string Text(const std::string& key) const = 0;
};

// Texts of one fixed language.
class TFixedLanguage final : public TLangTexts {
public:
    TFixedLanguage(const TLanguageFile& file, std::string language)
        : file_(file), language_(std::move(language)) {}
    std::string Text(const std::string& key) const override { return file_.GetLangText(language_, key); }

private:
    const TLanguageFile& file_;
    std::string language_;
};

// Remembers the texts looked up during one command (one page generation asks
// for the same few keys once per field).
class TCachedLangTexts final : public TLangTexts {
public:
    explicit TCachedLangTexts(const TLangTexts& source) : source_(source) {}
    std::string Text(const std::string& key) const override;

private:
    const TLangTexts& source_;
    mutable std::map<std::string, std::string> cache_;
};

// A table of texts held in memory; for tests and tools.
class TTableLangTexts final : public TLangTexts {
public:
    explicit TTableLangTexts(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {}
    std::string Text(const std::string& key) const override {
        const auto it = texts_.find(key);
        return it == texts_.end() ? std::string() : it->second;
    }

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace valdrin
