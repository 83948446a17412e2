/*
 * Keeps the recent-files list in an XML file whose HistoryFile entries run from oldest to newest.
 * Every call reads the file, trims it to the shown count from the program settings, changes it and
 * saves it whole. WriteFileToHistory moves a path that is already listed to the end and appends a
 * new path while there is room. Otherwise it drops the oldest path by shifting the texts one place
 * toward the front.
 */
#include "FileHistory.h"

#include "../support/FileUtil.h"
#include "StoredXml.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace valdrin {

namespace {

constexpr const char* kHistory = "History";
constexpr const char* kHistoryFile = "HistoryFile";

std::vector<pugi::xml_node> Entries(pugi::xml_node history) {
    std::vector<pugi::xml_node> entries;
    for (auto entry : history.children(kHistoryFile)) entries.push_back(entry);
    return entries;
}

// The moment an entry is created, in the user's date and time format.
std::string NowText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream text;
    try {
        // std::locale("") takes the environment's locale and throws runtime_error when that locale
        // does not exist.
        text.imbue(std::locale(""));
    } catch (const std::runtime_error&) {
        // An unknown locale in the environment: the classic format will do.
    }
    // %x and %X are the locale's date and time formats.
    text << std::put_time(&local, "%x %X");
    return text.str();
}

// Reads history.xml; a missing file counts as an empty history.
TStoredXml ReadHistory(const std::string& fileName) {
    TStoredXml xml = LoadStoredXml(fileName);
    if (xml.missing) {
        // The missing-file error is cleared, so callers treat the file as an empty history.
        xml.error.clear();
        xml.doc.reset();
        xml.doc.append_child(kHistory);
        return xml;
    }
    if (xml && std::string(xml.doc.document_element().name()) != kHistory)
        xml.error = ListError(fileName, std::string("the document element is not \"") + kHistory + "\"");
    return xml;
}

}  // namespace

TFileHistory::TFileHistory(const std::string& appDataFolder, const TProgramSettings& settings)
    : historyFileName_(JoinPath(appDataFolder, "history.xml")), settings_(settings) {
    EnsureHistoryFile();
}

TFileHistory::TResult TFileHistory::EnsureHistoryFile() const {
    if (FileExists(historyFileName_)) return {};
    pugi::xml_document doc;
    doc.append_child(kHistory);
    return {SaveStoredXml(historyFileName_, doc)};
}

void TFileHistory::TrimHistory(pugi::xml_node history) const {
    auto entries = Entries(history);
    const int shown = ShownNumber();
    const std::size_t keep = shown > 0 ? static_cast<std::size_t>(shown) : 0;
    // Removes entries from the front, where the oldest are: 7 entries with a shown count of 5 lose
    // entries 0 and 1, and a count of 0 or less removes all of them.
    for (std::size_t i = 0; i + keep < entries.size(); ++i) history.remove_child(entries[i]);
}

void TFileHistory::ShiftInto(pugi::xml_node history, const std::string& path, std::size_t from) {
    const auto entries = Entries(history);
    if (entries.empty()) return;
    // Each text from `from` onward moves one place toward the front, dropping the text at `from`,
    // and the last entry gets the path; the ID attributes stay where they are.
    for (std::size_t i = from; i + 1 < entries.size(); ++i)
        entries[i].text().set(entries[i + 1].text().get());
    entries.back().text().set(path.c_str());
}

bool TFileHistory::MoveToEndIfPresent(pugi::xml_node history, const std::string& path) {
    const auto entries = Entries(history);
    bool found = false;
    std::size_t last = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (path == entries[i].text().get()) {
            found = true;
            last = i;
        }
    }
    // Only the last matching entry is moved: with [a, b, c] and path b, the history becomes [a, c,
    // b].
    if (found) ShiftInto(history, path, last);
    return found;
}

TFileHistory::TResult TFileHistory::WriteFileToHistory(const std::string& path) const {
    if (!FileExists(path)) return {};
    TStoredXml xml = ReadHistory(historyFileName_);
    if (!xml) return {xml.error};
    auto history = xml.doc.document_element();
    TrimHistory(history);
    // Counted after trimming, so the count never exceeds a positive shown count.
    const std::size_t count = Entries(history).size();
    if (!MoveToEndIfPresent(history, path)) {
        const int shown = ShownNumber();
        if (shown > 0 && count < static_cast<std::size_t>(shown)) {
            auto entry = history.append_child(kHistoryFile);
            entry.append_attribute("ID") = NowText().c_str();
            entry.text().set(path.c_str());
        } else {
            // A full history reuses its entries: [a, b, c] with room for three becomes [b, c, d]
            // when d is written. With a shown count of 0 or less, the trimmed history is empty and
            // nothing is recorded.
            ShiftInto(history, path, 0);
        }
    }
    return {SaveStoredXml(historyFileName_, xml.doc)};
}

TFileHistory::TItems TFileHistory::HistoryItems() const {
    TItems items;
    TStoredXml xml = ReadHistory(historyFileName_);
    if (!xml) {
        items.error = xml.error;
        items.unreadable = true;
        return items;
    }
    auto history = xml.doc.document_element();
    TrimHistory(history);
    const auto entries = Entries(history);
    // Entries are stored oldest first, so they are read backward to list the newest first.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) items.paths.emplace_back(it->text().get());
    items.error = SaveStoredXml(historyFileName_, xml.doc);
    return items;
}

}  // namespace valdrin
