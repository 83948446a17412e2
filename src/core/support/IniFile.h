#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace valdrin {

// A Windows-style ini file: "[Section]" headers and "key=value" lines.
// Sections keep their file order; section names compare without regard to
// letter case, keys compare exactly as the Windows functions do for ASCII.
class TIniFile {
public:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };

    // Parses ini text; a leading UTF-8 byte-order mark is skipped.
    static TIniFile Parse(const std::string& text);
    // Reads a file; std::nullopt when it cannot be read.
    static std::optional<TIniFile> Load(const std::string& path);

    std::vector<std::string> SectionNames() const;
    const Section* FindSection(const std::string& name) const;
    std::optional<std::string> Value(const std::string& section, const std::string& key) const;
    void SetValue(const std::string& section, const std::string& key, const std::string& value);

    std::string ToText() const;
    // Writes through a temporary file; false when the file could not be written.
    bool Save(const std::string& path) const;

private:
    Section* FindSectionMutable(const std::string& name);
    std::vector<Section> sections_;
};

bool EqualsIgnoreCase(const std::string& a, const std::string& b);

}  // namespace valdrin
