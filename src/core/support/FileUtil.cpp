/*
 * Reads, writes and inspects files and splits '/'-separated paths. Reads are bounded by a size
 * limit. Writes go to a uniquely named temporary file beside the target, are flushed with fsync
 * and are then renamed over it; CopyFileTo combines the two. Failures come back as empty
 * optionals, false, or the strerror text of the failing call.
 */
#include "FileUtil.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace valdrin {

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const auto size = fs::file_size(path, ec);
    // The size is checked before anything is allocated, so a file over `limit` is refused without
    // being read. An empty file gives an empty text that is still present.
    if (ec || size > limit) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data(static_cast<std::size_t>(size), '\0');
    in.read(data.data(), static_cast<std::streamsize>(size));
    if (static_cast<std::size_t>(in.gcount()) != size) return std::nullopt;
    return data;
}

std::string WriteFileAtomic(const std::string& path, const std::string& content) {
    const std::string folder = FolderOf(path);
    std::random_device rd;
    const std::string tmp = JoinPath(folder.empty() ? "." : folder,
                                     "." + FileNameOf(path) + ".tmp" + std::to_string(rd()));
    // O_EXCL refuses a name that already exists. Since nothing was created in that case, the
    // reason is returned with nothing to clean up.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return std::string(std::strerror(err));
    };
    // Keep the permissions of a file that is replaced.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
    const char* p = content.data();
    std::size_t left = content.size();
    // write may store fewer bytes than asked, so the loop advances by what was written and retries
    // calls interrupted by EINTR.
    while (left > 0) {
        const auto n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return std::strerror(err);
    }
    // The rename replaces the target only after fsync and close have succeeded, so any earlier
    // failure leaves the old file untouched.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return std::strerror(err);
    }
    return {};
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool EnsureDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return DirectoryExists(path);
}

bool CopyFileTo(const std::string& from, const std::string& to, bool overwrite) {
    if (!overwrite && fs::exists(to)) return false;
    const auto data = ReadWholeFile(from);
    if (!data) return false;
    return WriteFileAtomic(to, *data).empty();
}

std::string StripUtf8Bom(const std::string& text) {
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) return text.substr(3);
    return text;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string FileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ExtensionOf(const std::string& path) {
    const std::string name = FileNameOf(path);
    const auto dot = name.find_last_of('.');
    // Only the file name is searched, so 'a.d/b' gives no extension and 'x.tar.gz' gives '.gz'.
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

}  // namespace valdrin
