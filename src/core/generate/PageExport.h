#pragma once

#include "../document/FormDocument.h"
#include "../support/Language.h"
#include "CalendarAssets.h"

#include <stdexcept>
#include <string>

namespace valdrin {

enum class TPageKind { Html, Php };

// A page could not be generated (a template file is missing or unreadable).
class TGenerateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What generation reads besides the document.
struct TGenEnvironment {
    std::string ApplicationFolder;  // holds template.htm, template_php.htm, captcha/, cal/
    const TLangTexts& lang;
};

// The page text of the document (UTF-8, CR LF line ends). Throws TGenerateError.
std::string GeneratePage(const TFormDocument& doc, TPageKind kind, const TGenEnvironment& env);

// The bytes of a page in the document's encoding: UTF-8 with byte-order mark
// when `encoding` is exactly "utf-8", else Windows-1252. Every line ends with
// CR LF, the last one too. Characters that Windows-1252 cannot hold are
// written as HTML numeric character references and listed in
// `unrepresentable` (each once, UTF-8).
struct TEncodedPage {
    std::string bytes;
    std::string unrepresentable;
};
TEncodedPage EncodePage(const std::string& utf8Page, const std::string& encoding);

// Writes a generated page as the designer's export does (through a temporary
// file); returns the system's reason on failure, else empty text. The page is
// written even when characters are unrepresentable; callers warn beforehand.
std::string WritePage(const std::string& path, const TEncodedPage& page);

// Copies cal.png next to `pagePath` when the form has a date field; a file
// that is there is only replaced with `forceOverwrite` (the preview's copy).
// A failed copy is not reported.
void CopyAdditionalFiles(const TFormDocument& doc, const std::string& applicationFolder, const std::string& pagePath,
                         bool forceOverwrite = false);

}  // namespace valdrin
