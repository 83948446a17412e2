/*
 * Reads and writes the small XML files that hold the program's lists. LoadStoredXml tells a
 * missing file, an unreadable or oversized one, malformed XML and a document with no element
 * apart, and sets an error for each of them; only the first also sets missing. SaveStoredXml
 * rebuilds the document under a fixed declaration and writes it atomically. EnsureUserList gives
 * the user a copy of a shipped list once.
 */
#include "StoredXml.h"

#include "../support/FileUtil.h"

#include <cerrno>
#include <cstring>
#include <sstream>

namespace valdrin {

namespace {

// Stored lists are small; anything larger is not one of ours.
constexpr std::size_t kMaxListSize = 16u * 1024u * 1024u;

void ResetWithDeclaration(pugi::xml_document& doc) {
    // reset drops every node, so a declaration copied in later cannot sit beside this one.
    doc.reset();
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
}

}  // namespace

std::string ListError(const std::string& path, const std::string& reason) { return path + ": " + reason; }

TStoredXml LoadStoredXml(const std::string& path) {
    TStoredXml result;
    if (!FileExists(path)) {
        result.missing = true;
        // A missing file still gets an error text, so callers must check missing before error. A
        // directory at the path is reported as EISDIR, not ENOENT.
        result.error = ListError(path, DirectoryExists(path) ? std::strerror(EISDIR) : std::strerror(ENOENT));
        return result;
    }
    // errno is cleared so a value left over from earlier is not taken as the read's reason; a
    // failure that sets no errno, such as a file over the size limit, gets the generic text.
    errno = 0;
    const auto data = ReadWholeFile(path, kMaxListSize);
    if (!data) {
        const int err = errno;
        result.error = ListError(path, err != 0 ? std::strerror(err) : "the file is too large or cannot be read");
        return result;
    }
    // encoding_auto lets pugixml detect the encoding from a byte order mark or the declaration, so
    // files in other encodings still load.
    const auto parsed = result.doc.load_buffer(data->data(), data->size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        result.error = ListError(path, std::string(parsed.description()) + " at offset " +
                                           std::to_string(parsed.offset));
        return result;
    }
    // A file that parses but holds only a declaration or a comment has no document element and is
    // treated as unreadable.
    if (!result.doc.document_element()) result.error = ListError(path, "the file holds no XML element");
    return result;
}

std::string SaveStoredXml(const std::string& path, const pugi::xml_document& doc) {
    pugi::xml_document out;
    ResetWithDeclaration(out);
    // Declarations from the source document are skipped, so the written file holds exactly one
    // declaration.
    for (const auto& child : doc.children())
        if (child.type() != pugi::node_declaration) out.append_copy(child);
    std::ostringstream text;
    out.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    const std::string error = WriteFileAtomic(path, text.str());
    return error.empty() ? error : ListError(path, error);
}

bool EnsureUserList(const std::string& fileName, const std::string& applicationFolder,
                    const std::string& appDataFolder) {
    const std::string target = JoinPath(appDataFolder, fileName);
    if (FileExists(target)) return true;
    // A failure here is not checked; it shows up as the copy failing and the function returning
    // false.
    EnsureDirectory(appDataFolder);
    return CopyFileTo(JoinPath(applicationFolder, fileName), target, false);
}

}  // namespace valdrin
