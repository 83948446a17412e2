/*
 * Tests valdrin-cli resave and the option parser through real runs of the program. Resave reads a
 * project and writes it back, either to --out or over the input, and a second resave must
 * reproduce the first apart from the password. The parser tests check which argument lists are
 * refused and how a full export command fills the options. The exit code tests check 0 for help
 * and version and 2 for a usage error.
 */
#include "CliRunner.h"

#include "CliOptions.h"

#include <gtest/gtest.h>


using namespace valdrin;
using valdrin::test::ReadFile;
using valdrin::test::TempDir;

const auto Cli = valdrin::test::RunCli;

namespace {

// A minimal project: the Prog tag marks it as Valdrin's, the memo holds an odd "\r\r\n" break, and
// the password is plain text.
const char* kProject =
    "<xml><FileInfo><Prog>Valdrin</Prog><Version>1</Version></FileInfo><FileContent>"
    "<edtTitel>Kontakt</edtTitel><memoEinleitung>a\r\r\nb</memoEinleitung><edtPasswort>pw</edtPasswort>"
    "<ItemList><forms><typ>TEinzField</typ><name>n</name><beschriftung>Name</beschriftung><vorgabewert/>"
    "<groesse>15</groesse><pflicht>-1</pflicht><maxLaenge>100</maxLaenge><meldung/></forms></ItemList>"
    "</FileContent></xml>";

}  // namespace

TEST(CliResave, WritesAFileThatResavesUnchanged) {
    TempDir dir;
    const std::string in = dir.Write("in.vdf", kProject);
    const auto first = Cli(dir, "resave --out '" + dir.File("once.vdf") + "' '" + in + "'");
    ASSERT_EQ(0, first.code) << first.err;
    ASSERT_EQ(0, Cli(dir, "resave --out '" + dir.File("twice.vdf") + "' '" + dir.File("once.vdf") + "'").code);
    const std::string once = ReadFile(dir.File("once.vdf"));
    // The password is protected afresh on every write; everything else is identical.
    auto withoutPassword = [](std::string text) {
        const auto start = text.find("<edtPasswort>");
        return text.erase(start, text.find("</edtPasswort>") - start);
    };
    EXPECT_EQ(withoutPassword(once), withoutPassword(ReadFile(dir.File("twice.vdf"))));
    // The odd line break in the memo is written back byte for byte.
    EXPECT_NE(std::string::npos, once.find("<memoEinleitung>a\r\r\nb</memoEinleitung>"));
    // The plain password from the input must not appear again.
    EXPECT_EQ(std::string::npos, once.find("<edtPasswort>pw<"));
    // Without --out the project is rewritten in place.
    ASSERT_EQ(0, Cli(dir, "resave '" + in + "'").code);
    EXPECT_EQ(withoutPassword(once), withoutPassword(ReadFile(in)));
}

TEST(CliResave, UnreadableProjectFailsWithOneLineAndNoOutput) {
    TempDir dir;
    // A file whose Prog tag names another program is refused.
    const std::string in = dir.Write("in.vdf", "<xml><FileInfo><Prog>Other</Prog></FileInfo><FileContent/></xml>");
    const auto run = Cli(dir, "resave --out '" + dir.File("out.vdf") + "' '" + in + "'");
    EXPECT_EQ(1, run.code);
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.vdf")));
    const std::string& err = run.err;
    EXPECT_EQ(1, std::count(err.begin(), err.end(), '\n')) << err;
    EXPECT_NE(std::string::npos, err.find("not written by Valdrin")) << err;
}

TEST(CliOptionsParsing, UsageErrors) {
    // In order: no command, unknown command, export without --format, unknown format, export
    // without a project, --lang on resave, two projects, --out with no value, unknown option.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"frobnicate", "p.vdf"},
        {"export", "p.vdf"},
        {"export", "--format", "pdf", "p.vdf"},
        {"export", "--format", "html"},
        {"resave", "--lang", "Deutsch", "p.vdf"},
        {"resave", "a.vdf", "b.vdf"},
        {"resave", "--out"},
        {"resave", "--bogus", "p.vdf"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(ParseCliOptions(args, error)) << ::testing::PrintToString(args);
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    const auto ok = ParseCliOptions({"export", "--format", "php", "--lang", "Englisch", "--appdir", "/a", "--out", "o",
                                     "p.vdf"},
                                    error);
    ASSERT_TRUE(ok);
    EXPECT_EQ("php", ok->format);
    EXPECT_EQ("Englisch", ok->language);
    EXPECT_EQ("/a", ok->appDir);
    EXPECT_EQ("o", ok->outFile);
    EXPECT_EQ("p.vdf", ok->project);
}

TEST(CliExitCodes, HelpVersionAndUsage) {
    TempDir dir;
    const auto help = Cli(dir, "--help");
    EXPECT_EQ(0, help.code);
    EXPECT_NE(std::string::npos, help.out.find("valdrin-cli export"));
    EXPECT_EQ(0, Cli(dir, "--version").code);
    // resave without a project is a usage error, exit code 2, unlike the exit code 1 of a failed
    // run.
    EXPECT_EQ(2, Cli(dir, "resave").code);
}
