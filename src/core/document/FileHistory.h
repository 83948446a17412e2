#pragma once

#include "../support/ProgramSettings.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace valdrin {

// The recent-files history, history.xml in the application-data folder:
// `HistoryFile` entries below `History`, oldest first. It keeps at most
// `ShownNumber` entries (program settings, read anew at every call). The file
// is read and written whole by every call; nothing is cached.
class TFileHistory {
public:
    struct TResult {
        std::string error;  // empty on success
        explicit operator bool() const { return error.empty(); }
    };
    struct TItems {
        std::vector<std::string> paths;  // newest first
        std::string error;               // empty when the file was read and written
        bool unreadable = false;         // the error is that the file cannot be read
    };

    // Creates history.xml when it is missing (EnsureHistoryFile).
    TFileHistory(const std::string& appDataFolder, const TProgramSettings& settings);

    const std::string& HistoryFileName() const { return historyFileName_; }

    TResult EnsureHistoryFile() const;
    // Records `path` as the most recently used file; nothing when no file is
    // at `path`. A history that cannot be read is reported and left alone.
    TResult WriteFileToHistory(const std::string& path) const;
    // The entries the recent-files menu shows, newest first; the trimmed
    // history is written back. A history that cannot be read gives an error
    // and no paths, and stays untouched; when only the write-back fails, the
    // paths come with the error.
    TItems HistoryItems() const;

private:
    int ShownNumber() const { return settings_.GetNumLastUsed(); }
    void TrimHistory(pugi::xml_node history) const;
    static bool MoveToEndIfPresent(pugi::xml_node history, const std::string& path);
    static void ShiftInto(pugi::xml_node history, const std::string& path, std::size_t from);

    std::string historyFileName_;
    const TProgramSettings& settings_;
};

}  // namespace valdrin
