/*
 * Keeps the form-mailer addresses in an XML file and turns them into the items the program offers.
 * OpenList is the one reader: it loads the file through LoadStoredXml, checks the root and list
 * elements and collects the text of each element child. Read, Write and LoadFormmailers all start
 * from it, and LoadFormmailers reuses the same parsed document to append a default address and
 * save it back. Write reads first so that a file that exists but cannot be read is copied aside
 * before being replaced.
 */
#include "FormMailerList.h"

#include "../support/FileUtil.h"
#include "StoredXml.h"

#include <algorithm>
#include <cctype>

namespace valdrin {

namespace {

constexpr const char* kRoot = "xml";
constexpr const char* kList = "formmailers";
constexpr const char* kEntry = "formmail";

// Reads the file into `xml` and gives its `formmailers` element; an empty
// node when the file is missing or cannot be read, noted in `result`.
pugi::xml_node OpenList(const std::string& fileName, TStoredXml& xml, TFormMailerList::TAddresses& result) {
    xml = LoadStoredXml(fileName);
    if (xml.missing) {
        result.missing = true;
        return {};
    }
    if (!xml) {
        result.error = xml.error;
        return {};
    }
    const auto root = xml.doc.document_element();
    // A root with any name other than "xml" is handled like a missing list element, so a
    // well-formed file of another shape is reported as an error rather than read as an empty list.
    const auto list = std::string(root.name()) == kRoot ? root.child(kList) : pugi::xml_node();
    if (!list) {
        result.error = ListError(fileName, std::string("\"") + kRoot + "\" with \"" + kList + "\" is missing");
        return {};
    }
    // Only element children count, whatever their name, so comments or stray text between entries
    // are skipped; an element with no text gives an empty address.
    for (const auto& entry : list.children())
        if (entry.type() == pugi::node_element) result.addresses.emplace_back(entry.text().get());
    // The node belongs to the caller's xml.doc, which is why each caller keeps its own TStoredXml
    // alive while it uses the result.
    return list;
}

}  // namespace

TFormMailerList::TAddresses TFormMailerList::Read() const {
    TAddresses result;
    TStoredXml xml;
    OpenList(fileName_, xml, result);
    return result;
}

std::string TFormMailerList::Write(const std::vector<std::string>& addresses) const {
    const TAddresses former = Read();
    // LoadStoredXml also fills error for a missing file, so the missing flag must be tested first;
    // there is nothing to keep when no file exists.
    if (!former.missing && !former.error.empty()) {
        // When the copy fails the function returns before writing, so the unreadable file is never
        // overwritten.
        if (!CopyFileTo(fileName_, fileName_ + ".bak", true))
            return ListError(fileName_, "the unreadable list could not be kept as \"" + FileNameOf(fileName_) +
                                            ".bak\"; nothing was written");
    }
    pugi::xml_document doc;
    // The document is built from scratch; anything the former file held besides its addresses is
    // not carried over.
    auto list = doc.append_child(kRoot).append_child(kList);
    for (const auto& address : addresses) list.append_child(kEntry).text().set(address.c_str());
    return SaveStoredXml(fileName_, doc);
}

TFormMailerList::TAddresses TFormMailerList::LoadFormmailers(const std::string& defaultAddress) const {
    TAddresses result;
    TStoredXml xml;
    auto list = OpenList(fileName_, xml, result);
    // A missing or unreadable file is returned as it stands and never written here, and neither is
    // an empty default.
    if (!list || defaultAddress.empty()) return result;
    if (std::find(result.addresses.begin(), result.addresses.end(), defaultAddress) == result.addresses.end()) {
        list.append_child(kEntry).text().set(defaultAddress.c_str());
        // A failed save becomes the error, while the returned addresses still lack the appended
        // default.
        result.error = SaveStoredXml(fileName_, xml.doc);
    }
    return result;
}

std::string CheckUrl(const std::string& address) { return address + "?action=checkurl"; }

bool IsWebAddress(const std::string& address) {
    std::string scheme;
    // With no "://" in the address, find gives npos and the whole address becomes the scheme,
    // which then fails the test below.
    for (const char c : address.substr(0, address.find("://")))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool web = scheme == "http" || scheme == "https";
    return web && address.size() > scheme.size() + 3;
}

std::string FirstFormMailer(const std::string& appDataFolder, const std::string& applicationFolder) {
    TFormMailerList user(JoinPath(appDataFolder, TFormMailerList::kFileName));
    auto read = user.Read();
    // Only a missing user file falls back to the shipped list; an unreadable one has no addresses
    // and gives the empty text.
    if (read.missing) read = TFormMailerList(JoinPath(applicationFolder, TFormMailerList::kFileName)).Read();
    return read.addresses.empty() ? std::string() : read.addresses.front();
}

}  // namespace valdrin
