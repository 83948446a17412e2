/*
 * Finds the folders the program works with: where its binary lies, where its shipped files lie,
 * where per-user settings go and where temporary files go. Each is chosen from environment
 * variables first, with fixed fallbacks after.
 */
#include "Folders.h"

#include "FileUtil.h"

#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <unistd.h>

namespace valdrin {

namespace {

std::string EnvOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string StripTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string GetProgramFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec).string();
    return exe.parent_path().string();
}

std::string GetApplicationFolder() {
    const std::string overridden = EnvOrEmpty("VALDRIN_APPDIR");
    if (!overridden.empty()) return StripTrailingSlash(overridden);
    const std::string programFolder = GetProgramFolder();
    if (FileExists(JoinPath(programFolder, "lang.ini"))) return programFolder;
    std::error_code ec;
    // weakly_canonical folds the '..', so /usr/bin gives /usr/share/valdrin; that folder need not
    // exist.
    const auto installed = std::filesystem::weakly_canonical(
        std::filesystem::path(programFolder) / ".." / "share" / "valdrin", ec);
    return ec ? programFolder : installed.string();
}

std::string GetAppDataFolder() {
    std::string base = EnvOrEmpty("XDG_CONFIG_HOME");
    if (base.empty()) {
        std::string home = EnvOrEmpty("HOME");
        if (home.empty()) {
            if (const passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir;
        }
        // With neither variable set and no password entry, home is empty and the result is the
        // relative path .config/Valdrin.
        base = JoinPath(home, ".config");
    }
    return JoinPath(StripTrailingSlash(base), "Valdrin");
}

std::string GetTempFolder() {
    const std::string tmp = EnvOrEmpty("TMPDIR");
    return tmp.empty() ? std::string("/tmp") : StripTrailingSlash(tmp);
}

}  // namespace valdrin
