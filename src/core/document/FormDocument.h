#pragma once

#include "../fields/FormField.h"
#include "../support/Language.h"
#include "../support/MessageSink.h"
#include "../support/SecretProtector.h"
#include "FormSettings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace valdrin {

using TFieldList = std::vector<std::unique_ptr<TFormField>>;

// What reading and writing a project file needs from the program around it.
struct TProjectEnvironment {
    const TLangTexts& lang;
    TMessageSink& sink;
    const TSecretProtector& secrets;
    // The first address of the user's form-mailer list; empty when there is none.
    std::function<std::string()> firstFormMailer = [] { return std::string(); };
};

// Why a project could not be read or written; empty when it could.
struct TFileResult {
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

// The open web form: its settings and its ordered list of fields.
class TFormDocument {
public:
    TFormDocument() = default;
    TFormDocument(const TFormDocument& other);
    TFormDocument& operator=(const TFormDocument& other);
    TFormDocument(TFormDocument&&) noexcept = default;
    TFormDocument& operator=(TFormDocument&&) noexcept = default;

    TFormSettings FormSettings;
    TExtSettings ExtSettings;
    TFieldList ListField;
    bool bSaved = false;
    std::string strSavePath;

    // Reads a project file. On any failure the document stays exactly as it
    // was, the user sees "txtMainFrmNoVDFile" and the reason is returned.
    TFileResult LoadProject(const std::string& path, const TProjectEnvironment& env);
    // Writes the project file through a temporary file; on failure the old
    // file is untouched and the system's reason is shown and returned.
    TFileResult SaveProject(const std::string& path, const TProjectEnvironment& env) const;

    // The project file's text (what SaveProject writes).
    std::string ProjectText(const TProjectEnvironment& env) const;

    // The index of the last field named `name` (a checkbox list also matches
    // through its member checkboxes); -1 when none.
    int GetFieldNr(const std::string& name) const;
};

}  // namespace valdrin
