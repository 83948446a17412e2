#pragma once

#include <optional>
#include <string>
#include <vector>

namespace valdrin {

// The parsed command line of valdrin-cli.
struct TCliOptions {
    std::string command;  // "export", "resave", "help" or "version"
    std::string format;   // export: "html" or "php"
    std::string language;
    std::string appDir;
    std::string outFile;
    std::string project;
};

// std::nullopt and a reason in `error` for a usage error.
std::optional<TCliOptions> ParseCliOptions(const std::vector<std::string>& args, std::string& error);

const char* CliUsage();

}  // namespace valdrin
