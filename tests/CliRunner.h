#pragma once

#include "TestUtil.h"

#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace valdrin::test {

struct CliRun {
    int code;         // exit code, -1 when the program did not exit normally
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs the built valdrin-cli with `args` (already quoted for the shell), with
// `home` as its private configuration folder and no standard input.
inline CliRun RunCli(const TempDir& home, const std::string& args) {
    const std::string errFile = home.File("cli-stderr.txt");
    const std::string cmd = "XDG_CONFIG_HOME='" + home.Path() + "' '" VALDRIN_BIN_DIR "/valdrin-cli' " + args + " 2>'" +
                            errFile + "' </dev/null";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return {-1, {}, "cannot start valdrin-cli"};
    std::string out;
    std::array<char, 4096> buf{};
    while (const auto n = std::fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, ReadFile(errFile)};
}

}  // namespace valdrin::test
