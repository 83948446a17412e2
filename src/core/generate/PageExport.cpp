#include "PageExport.h"

#include "CalendarAssets.h"
#include "GenHTML.h"
#include "GenPHP.h"
#include "support/FileUtil.h"
#include "support/TextEncoding.h"

#include <memory>

namespace valdrin {

namespace {

// Every line break as CR LF, and one after the last line, as the export
// writes a page line by line.
std::string WithCrLfLines(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() != '\n') out += "\r\n";
    return out;
}

}  // namespace

std::string GeneratePage(const TFormDocument& doc, TPageKind kind, const TGenEnvironment& env) {
    const TCachedLangTexts cached(env.lang);
    const TGenEnvironment genEnv{env.ApplicationFolder, cached};
    std::unique_ptr<TCodeExport> generator;
    if (kind == TPageKind::Php) {
        generator = std::make_unique<TGenPHP>(doc, genEnv);
    } else {
        generator = std::make_unique<TGenHTML>(doc, genEnv);
    }
    return generator->GenCode();
}

TEncodedPage EncodePage(const std::string& utf8Page, const std::string& encoding) {
    TEncodedPage page;
    const std::string text = WithCrLfLines(utf8Page);
    if (encoding == "utf-8") {
        // A page that starts with PHP code gets no byte-order mark: the mark
        // would be sent before the code runs, and the session and any
        // redirect could no longer send their headers.
        const bool startsWithPhp = text.rfind("<?php", 0) == 0;
        page.bytes = (startsWithPhp ? "" : "\xEF\xBB\xBF") + text;
    } else {
        page.bytes = Utf8ToWindows1252(text, page.unrepresentable);
    }
    return page;
}

std::string WritePage(const std::string& path, const TEncodedPage& page) { return WriteFileAtomic(path, page.bytes); }

void CopyAdditionalFiles(const TFormDocument& doc, const std::string& applicationFolder, const std::string& pagePath,
                         bool forceOverwrite) {
    if (!ContainsCalendarField(doc.ListField)) return;
    const std::string folder = FolderOf(pagePath);
    const std::string target = JoinPath(folder.empty() ? "." : folder, "cal.png");
    if (FileExists(target) && !forceOverwrite) return;
    // A failed copy is not reported: the saved page stays valid without it.
    CopyFileTo(JoinPath(applicationFolder, "cal/cal.png"), target, forceOverwrite);
}

}  // namespace valdrin
