#include "TemplateText.h"

#include "PageExport.h"
#include "support/FileUtil.h"

namespace valdrin {

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    if (placeholder.empty()) return;
    std::size_t hit = text.find(placeholder);
    if (hit == std::string::npos) return;
    std::string out;
    out.reserve(text.size() + value.size());
    std::size_t from = 0;
    while (hit != std::string::npos) {
        out.append(text, from, hit - from);
        out += value;
        from = hit + placeholder.size();
        hit = text.find(placeholder, from);
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

std::string RemoveBlock(const std::string& blockName, const std::string& text) {
    const std::string begin = "<!-- " + blockName + "_BEGIN -->";
    const std::string end = "<!-- " + blockName + "_END -->";
    const std::size_t b = text.find(begin);
    if (b == std::string::npos) return text;
    const std::size_t e = text.find(end);
    if (e == std::string::npos || e < b) return text;
    std::string out = text;
    out.erase(b, e + end.size() - b);
    return out;
}

std::string LoadAppFile(const std::string& applicationFolder, const std::string& relativeName) {
    const std::string path = JoinPath(applicationFolder, relativeName);
    const auto content = ReadWholeFile(path);
    if (!content) throw TGenerateError("Cannot open file \"" + path + "\".");
    const std::string raw = StripUtf8Bom(*content);
    std::string out;
    out.reserve(raw.size() + raw.size() / 16 + 2);
    std::size_t i = 0;
    while (i < raw.size()) {
        const std::size_t stop = raw.find_first_of("\r\n", i);
        if (stop == std::string::npos) {
            out.append(raw, i, std::string::npos);
            out += "\r\n";
            break;
        }
        out.append(raw, i, stop - i);
        out += "\r\n";
        i = stop + ((raw[stop] == '\r' && stop + 1 < raw.size() && raw[stop + 1] == '\n') ? 2 : 1);
    }
    return out;
}

}  // namespace valdrin
