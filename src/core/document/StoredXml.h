#pragma once

#include <pugixml.hpp>

#include <string>

namespace valdrin {

// A stored list read from its XML file. `missing` tells a file that is not
// there (which the lists treat as empty) from one that cannot be read (which
// must never be replaced silently).
struct TStoredXml {
    pugi::xml_document doc;
    bool missing = false;
    std::string error;  // empty when the file was read
    explicit operator bool() const { return error.empty(); }
};

TStoredXml LoadStoredXml(const std::string& path);

// Writes the document indented, with the declaration version "1.0" and the
// encoding "UTF-8", through a temporary file and a rename. Returns the
// system's reason on failure, else the empty text.
std::string SaveStoredXml(const std::string& path, const pugi::xml_document& doc);

// Copies the list `fileName` shipped in the application folder into the
// application-data folder when it is not there yet; an existing copy is never
// overwritten. True when the user's copy exists afterwards.
bool EnsureUserList(const std::string& fileName, const std::string& applicationFolder,
                    const std::string& appDataFolder);

// "path: reason", the form in which the lists report a failure.
std::string ListError(const std::string& path, const std::string& reason);

}  // namespace valdrin
