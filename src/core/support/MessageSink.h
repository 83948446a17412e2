#pragma once

#include <string>

namespace valdrin {

// How the core tells the user something: the designer shows a message box,
// the command-line tool writes a line to standard error.
class TMessageSink {
public:
    virtual ~TMessageSink() = default;
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void ShowError(const std::string& text) = 0;
};

// Swallows every message; for code paths that report through return values.
class TSilentSink final : public TMessageSink {
public:
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
};

}  // namespace valdrin
