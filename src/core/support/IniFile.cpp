/*
 * Parses ini text into ordered sections of ordered key and value pairs, looks values up, changes
 * them, and writes the text back through an atomic file write. Section names and keys both match
 * without regard to letter case, through EqualsIgnoreCase. Parse and SetValue append new sections
 * to the end of a vector, so a Section pointer stays valid only until the next append.
 */
#include "IniFile.h"

#include "FileUtil.h"

#include <algorithm>
#include <cctype>

namespace valdrin {

namespace {

std::string Trim(const std::string& s) {
    // Trimming carriage returns lets CR LF files parse the same way as LF files.
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

bool KeyEquals(const std::string& a, const std::string& b) { return EqualsIgnoreCase(a, b); }

}  // namespace

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

TIniFile TIniFile::Parse(const std::string& input) {
    TIniFile ini;
    std::string text = StripUtf8Bom(input);
    Section* current = nullptr;
    std::size_t pos = 0;
    // The <= lets the loop run one last time for text after the final newline. When the text ends
    // with a newline, that pass sees an empty line and skips it.
    while (pos <= text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            // The name runs up to the first ']', or to the line end when there is none, so '[ Main
            // ]' gives 'Main'. A repeated header continues the earlier section.
            const std::string name = Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            current = ini.FindSectionMutable(name);
            if (!current) {
                ini.sections_.push_back({name, {}});
                current = &ini.sections_.back();
            }
            continue;
        }
        const auto eq = line.find('=');
        // Lines before the first header and lines without '=' are dropped. A value may hold
        // further '=' signs, since only the first one splits the line.
        if (!current || eq == std::string::npos) continue;
        const std::string key = Trim(line.substr(0, eq));
        const std::string value = Trim(line.substr(eq + 1));
        const bool known = std::any_of(current->entries.begin(), current->entries.end(),
                                       [&](const auto& e) { return KeyEquals(e.first, key); });
        if (!known) current->entries.emplace_back(key, value);  // the first occurrence wins
    }
    return ini;
}

std::optional<TIniFile> TIniFile::Load(const std::string& path) {
    const auto text = ReadWholeFile(path);
    if (!text) return std::nullopt;
    return Parse(*text);
}

std::vector<std::string> TIniFile::SectionNames() const {
    std::vector<std::string> names;
    for (const auto& s : sections_) names.push_back(s.name);
    return names;
}

const TIniFile::Section* TIniFile::FindSection(const std::string& name) const {
    for (const auto& s : sections_)
        if (EqualsIgnoreCase(s.name, name)) return &s;
    return nullptr;
}

TIniFile::Section* TIniFile::FindSectionMutable(const std::string& name) {
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

std::optional<std::string> TIniFile::Value(const std::string& section, const std::string& key) const {
    const Section* s = FindSection(section);
    if (!s) return std::nullopt;
    for (const auto& [k, v] : s->entries)
        if (KeyEquals(k, key)) return v;
    return std::nullopt;
}

void TIniFile::SetValue(const std::string& section, const std::string& key, const std::string& value) {
    Section* s = FindSectionMutable(section);
    if (!s) {
        sections_.push_back({section, {}});
        s = &sections_.back();
    }
    for (auto& [k, v] : s->entries) {
        if (KeyEquals(k, key)) {
            v = value;
            return;
        }
    }
    s->entries.emplace_back(key, value);
}

std::string TIniFile::ToText() const {
    std::string out;
    for (const auto& s : sections_) {
        if (!out.empty()) out += "\n";
        out += "[" + s.name + "]\n";
        for (const auto& [k, v] : s.entries) out += k + "=" + v + "\n";
    }
    return out;
}

bool TIniFile::Save(const std::string& path) const { return WriteFileAtomic(path, ToText()).empty(); }

}  // namespace valdrin
