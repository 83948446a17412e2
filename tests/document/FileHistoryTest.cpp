/*
 * Tests TFileHistory, which keeps recently opened project paths in history.xml under the
 * application data folder. The fixture writes the history directly, with real project files, and
 * reads it back as entries or as one letter per file. Recording a path moves it to the newest end,
 * drops the oldest when the list is full, and first trims the list to the number set in
 * TProgramSettings. Reading the items returns them newest first, and an unreadable file is
 * reported and left untouched.
 */
#include "TestUtil.h"

#include "document/FileHistory.h"
#include "support/FileUtil.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace valdrin;
using valdrin::test::ReadFile;
using valdrin::test::TempDir;

namespace {

struct TEntry {
    std::string id;
    std::string path;
};

class FileHistory : public ::testing::Test {
protected:
    TempDir appData;
    TempDir projects;
    // appData is declared before settings, so its path is set up when settings is built.
    TProgramSettings settings{appData.Path(), appData.Path()};

    // A project file that exists, named by one letter (or a given name).
    std::string Project(const std::string& name) {
        // The file is created when absent, because recording ignores paths that have no file.
        const std::string path = projects.File(name + ".vdf");
        if (!FileExists(path)) projects.Write(name + ".vdf", "<xml/>");
        return path;
    }
    std::string HistoryPath() const { return appData.File("history.xml"); }

    // Writes history.xml with the entries `names` (oldest first), IDs "id1"...
    void WriteHistory(const std::string& names) {
        // Entry IDs are "id1", "id2" and so on in file order, so the tests can follow what happens
        // to each element.
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<History>\n";
        int n = 0;
        for (const char c : names)
            xml += "  <HistoryFile ID=\"id" + std::to_string(++n) + "\">" + Project(std::string(1, c)) +
                   "</HistoryFile>\n";
        appData.Write("history.xml", xml + "</History>\n");
    }

    std::vector<TEntry> Stored() const {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file(HistoryPath().c_str()));
        std::vector<TEntry> entries;
        for (const auto& e : doc.child("History").children("HistoryFile"))
            entries.push_back({e.attribute("ID").value(), e.text().get()});
        return entries;
    }

    // The entries' files as letters, oldest first ("?" for a foreign path).
    std::string StoredNames() const {
        std::string names;
        for (const auto& e : Stored()) {
            const std::string file = FileNameOf(e.path);
            // A one-letter project name plus ".vdf" is five characters: "C.vdf" gives "C", while
            // "gone.vdf" would give "?".
            names += file.size() == 5 ? file.substr(0, 1) : "?";
        }
        return names;
    }
};

}  // namespace

TEST_F(FileHistory, CreationWritesAnEmptyHistoryWithDeclaration) {
    TFileHistory history(appData.Path(), settings);
    EXPECT_EQ(HistoryPath(), history.HistoryFileName());
    const std::string text = ReadFile(HistoryPath());
    EXPECT_EQ(0u, text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0)) << text;
    EXPECT_NE(std::string::npos, text.find("<History")) << text;
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(history.HistoryItems().paths.empty());
}

TEST_F(FileHistory, CreationKeepsAnExistingHistory) {
    WriteHistory("AB");
    const std::string before = ReadFile(HistoryPath());
    TFileHistory history(appData.Path(), settings);
    EXPECT_EQ(before, ReadFile(HistoryPath()));
}

TEST_F(FileHistory, RecordingTable) {
    struct TCase {
        const char* what;
        int shown;
        const char* before;  // oldest first
        std::string record;  // a letter, or "missing" for a path without a file
        const char* after;
    };
    const TCase cases[] = {
        {"new file into a full list drops the oldest", 5, "ABCDE", "F", "BCDEF"},
        {"re-recording a middle entry moves it to the end", 5, "ABCDE", "C", "ABDEC"},
        {"re-recording the oldest entry", 5, "ABCDE", "A", "BCDEA"},
        {"re-recording the newest entry changes nothing", 5, "ABCDE", "E", "ABCDE"},
        {"a path without a file is ignored", 5, "ABCDE", "missing", "ABCDE"},
        {"a list with room grows", 5, "ABC", "F", "ABCF"},
        {"an empty history", 5, "", "A", "A"},
        {"a lowered ShownNumber trims before recording", 3, "ABCDE", "F", "DEF"},
        {"a lowered ShownNumber, re-recording a kept entry", 3, "ABCDE", "D", "CED"},
        {"a lowered ShownNumber, re-recording a trimmed entry", 3, "ABCDE", "A", "DEA"},
        {"a ShownNumber of one", 1, "AB", "C", "C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings.SetNumLastUsed(c.shown);
        WriteHistory(c.before);
        TFileHistory history(appData.Path(), settings);
        const std::string path = c.record == "missing" ? projects.File("gone.vdf") : Project(c.record);
        EXPECT_TRUE(history.WriteFileToHistory(path));
        EXPECT_EQ(c.after, StoredNames());
    }
}

TEST_F(FileHistory, EntriesKeepTheirIdsWhenPathsShift) {
    WriteHistory("ABCDE");
    TFileHistory history(appData.Path(), settings);
    ASSERT_TRUE(history.WriteFileToHistory(Project("C")));
    const auto entries = Stored();
    ASSERT_EQ(5u, entries.size());
    // The IDs stay in file order after C moves, so the paths move between elements and the
    // elements keep their places.
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ("id" + std::to_string(i + 1), entries[i].id);

    ASSERT_TRUE(history.WriteFileToHistory(Project("F")));
    // Dropping A for F still leaves "id1" first, for the same reason.
    EXPECT_EQ("id1", Stored().front().id);

    // A new entry element carries the moment of its creation.
    settings.SetNumLastUsed(6);
    // Raising the limit to 6 lets the list grow, so a new element is created with an ID of its
    // own.
    ASSERT_TRUE(history.WriteFileToHistory(Project("G")));
    const std::string id = Stored().back().id;
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(std::string::npos, id.find("id")) << id;
}

TEST_F(FileHistory, PathsDifferingOnlyInLetterCaseAreTwoEntries) {
    TFileHistory history(appData.Path(), settings);
    const std::string lower = Project("a");
    const std::string upper = Project("A");
    ASSERT_TRUE(history.WriteFileToHistory(lower));
    ASSERT_TRUE(history.WriteFileToHistory(upper));
    ASSERT_TRUE(history.WriteFileToHistory(lower));
    // The comparison is case sensitive; re-recording lower makes it newest, so it is listed before
    // upper.
    EXPECT_EQ((std::vector<std::string>{lower, upper}), history.HistoryItems().paths);
}

TEST_F(FileHistory, MenuItemsAreNewestFirstAndTrimmedInTheFile) {
    settings.SetNumLastUsed(10);
    WriteHistory("ABCDE");
    TFileHistory history(appData.Path(), settings);
    ASSERT_TRUE(history.WriteFileToHistory(Project("C")));
    auto items = history.HistoryItems();
    EXPECT_TRUE(items.error.empty()) << items.error;
    EXPECT_EQ((std::vector<std::string>{Project("C"), Project("E"), Project("D"), Project("B"), Project("A")}),
              items.paths);

    // Lowering the limit to 3 makes the next read return the three newest and also rewrite the
    // file to those three, oldest first, "DEC".
    settings.SetNumLastUsed(3);
    items = history.HistoryItems();
    EXPECT_EQ((std::vector<std::string>{Project("C"), Project("E"), Project("D")}), items.paths);
    EXPECT_EQ("DEC", StoredNames());
}

TEST_F(FileHistory, MissingHistoryStartsAfresh) {
    TFileHistory history(appData.Path(), settings);
    // The file is removed after construction, so reading must cope with its absence.
    std::filesystem::remove(HistoryPath());
    EXPECT_TRUE(history.HistoryItems().paths.empty());
    std::filesystem::remove(HistoryPath());
    // Recording writes a new history holding just this path.
    ASSERT_TRUE(history.WriteFileToHistory(Project("A")));
    EXPECT_EQ("A", StoredNames());
}

TEST_F(FileHistory, UnreadableHistoryIsReportedAndKept) {
    // A cut-off file, a file with the wrong root element and an empty file.
    const std::vector<std::string> damaged = {
        "<History><HistoryFile>/x.vdf</HistoryFile>",  // cut off
        "<Recent><HistoryFile>/x.vdf</HistoryFile></Recent>",
        "",
    };
    for (const auto& content : damaged) {
        SCOPED_TRACE(content);
        appData.Write("history.xml", content);
        TFileHistory history(appData.Path(), settings);
        const auto recorded = history.WriteFileToHistory(Project("A"));
        EXPECT_FALSE(recorded);
        EXPECT_NE(std::string::npos, recorded.error.find(HistoryPath())) << recorded.error;
        const auto items = history.HistoryItems();
        EXPECT_FALSE(items.error.empty());
        // The unreadable flag is what marks these cases apart from an empty history.
        EXPECT_TRUE(items.unreadable);
        EXPECT_TRUE(items.paths.empty());
        // The damaged file is left exactly as it was.
        EXPECT_EQ(content, ReadFile(HistoryPath()));
    }
}
