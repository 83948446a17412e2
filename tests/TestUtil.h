#pragma once

#include "support/MessageSink.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace valdrin::test {

// Shows CR, LF and TAB so that a failed comparison of generated text tells
// exactly where the bytes differ.
inline std::string Visible(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '\r': out += "<CR>"; break;
            case '\n': out += "<LF>\n"; break;
            case '\t': out += "<TAB>"; break;
            default: out += c;
        }
    }
    return out;
}

// A fresh folder below the temporary folder, removed with the object.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("valdrin-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    std::string Write(const std::string& name, const std::string& content) const {
        const auto p = path_ / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }

private:
    std::filesystem::path path_;
};

// Keeps every message the core shows, in order.
class TRecordingSink final : public TMessageSink {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void ShowError(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace valdrin::test

#define EXPECT_SAME_TEXT(expected, actual) \
    EXPECT_EQ(::valdrin::test::Visible(expected), ::valdrin::test::Visible(actual))
