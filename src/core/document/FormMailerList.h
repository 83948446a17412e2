#pragma once

#include <string>
#include <vector>

namespace valdrin {

// The user's list of form-mailer script addresses, formmailers.xml in the
// application-data folder: `xml` / `formmailers` / one `formmail` per address.
class TFormMailerList {
public:
    static constexpr const char* kFileName = "formmailers.xml";

    struct TAddresses {
        std::vector<std::string> addresses;
        bool missing = false;  // no file: an empty list, nothing to report
        std::string error;     // the file exists but cannot be read
    };

    explicit TFormMailerList(std::string fileName) : fileName_(std::move(fileName)) {}

    const std::string& FileName() const { return fileName_; }

    TAddresses Read() const;
    // Replaces the file with `addresses`. A former file that could not be read
    // is kept beside it as "formmailers.xml.bak" rather than lost.
    std::string Write(const std::vector<std::string>& addresses) const;

    // The items of the form-mailer combo box. When no address equals
    // `defaultAddress` exactly, it is appended to the file (not to this
    // run's items; an empty default is never added). A missing file gives no
    // items and is left missing; an unreadable one is reported in `error` and
    // left untouched.
    TAddresses LoadFormmailers(const std::string& defaultAddress) const;

private:
    std::string fileName_;
};

// The address that opens the script's self-test page: the address followed
// directly by "?action=checkurl", whatever it already holds.
std::string CheckUrl(const std::string& address);

// Whether an address may be handed to the web browser for its self-test: only
// http and https addresses are, so that an address taken from a project file
// never opens a local file or another program.
bool IsWebAddress(const std::string& address);

// The first address of the user's list; when the user has no list yet, of the
// list shipped in the application folder. Empty when neither has one.
std::string FirstFormMailer(const std::string& appDataFolder, const std::string& applicationFolder);

}  // namespace valdrin
