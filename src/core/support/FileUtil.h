#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace valdrin {

// Largest file the program reads whole; protects against runaway input.
inline constexpr std::size_t kMaxReadSize = 256u * 1024u * 1024u;

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit = kMaxReadSize);

// Writes `content` to a temporary file in the target's folder, flushes it to
// disk and renames it over `path`, so an interrupted write never destroys the
// previous file. Returns the empty text on success, else the system's reason.
std::string WriteFileAtomic(const std::string& path, const std::string& content);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder and its parents; true when it exists afterwards.
bool EnsureDirectory(const std::string& path);
// Copies a file; never overwrites an existing target when `overwrite` is false.
bool CopyFileTo(const std::string& from, const std::string& to, bool overwrite);

std::string StripUtf8Bom(const std::string& text);
std::string JoinPath(const std::string& folder, const std::string& name);
std::string FileNameOf(const std::string& path);
std::string FolderOf(const std::string& path);
std::string ExtensionOf(const std::string& path);  // with the dot, as written

}  // namespace valdrin
