/*
 * Reads and writes project files. The XML root holds FileInfo, which names the writing program,
 * and FileContent, which holds one element per setting key followed by an ItemList with one
 * element per field. Loading reads everything into copies and takes them over only once all
 * settings and fields were read, so a failed load leaves the document as it was. Saving builds the
 * whole text first and then writes the file atomically.
 */
#include "FormDocument.h"

#include "../fields/FieldRegistry.h"
#include "../fields/FieldXml.h"
#include "../support/FileUtil.h"
#include "SettingKeys.h"

#include <sstream>

namespace valdrin {

namespace {

// Project files are small; anything larger is not one of ours.
constexpr std::size_t kMaxProjectSize = 64u * 1024u * 1024u;

// Carries the reason a project cannot be read or written; the catch blocks in LoadProject and
// SaveProject turn its text into the returned error.
class TLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Scans left to right without rescanning inserted text: ReplaceAll("aaa", "aa", "b") gives "ba".
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (;;) {
        const auto hit = text.find(from, pos);
        if (hit == std::string::npos) break;
        out.append(text, pos, hit - pos);
        out += to;
        pos = hit + from.size();
    }
    out.append(text, pos, std::string::npos);
    return out;
}

// The text of the first child `key`, line breaks restored; nullopt when missing.
std::optional<std::string> ReadSettingText(const pugi::xml_node& fileContent, const char* key) {
    const auto child = fileContent.child(key);
    if (!child) return std::nullopt;
    // WrittenText stores each CR LF as CR CR LF. pugixml's default parsing turns both CR LF and a
    // lone CR into LF, so that sequence comes back as "\n\n", which is turned back into CR LF
    // here.
    return ReplaceAll(child.text().get(), "\n\n", "\r\n");
}

std::string WrittenText(const std::string& text) { return ReplaceAll(text, "\r\n", "\r\r\n"); }

class TSettingsReader {
public:
    TSettingsReader(const pugi::xml_node& fileContent, const TProjectEnvironment& env, TFormSettings& s,
                    TExtSettings& e)
        : content_(fileContent), env_(env), s_(s), e_(e) {}

    void ReadAll() {
        for (const auto& key : SettingKeys()) Read(key);
    }

private:
    void Read(const TSettingKey& key) {
        const std::string name = key.key;
        const auto text = ReadSettingText(content_, key.key);
        // The key's kind must match the member's type: Text keys bind strings, Flag keys bools,
        // and Index keys int or unsigned.
        const TSettingRef ref = key.member(s_, e_);
        switch (key.kind) {
            case TSettingKind::Text: ReadText(key, text, *std::get<std::string*>(ref)); break;
            case TSettingKind::Flag: ReadFlag(key, text, *std::get<bool*>(ref)); break;
            case TSettingKind::Index: ReadIndex(key, text, ref); break;
        }
    }

    void ReadText(const TSettingKey& key, const std::optional<std::string>& text, std::string& member) {
        const std::string name = key.key;
        if (name == "cboMailFormat") {
            // Any other stored mail format, or none, keeps the value the document already had.
            if (text && (*text == "html" || *text == "plain" || *text == "xml")) member = *text;
            return;
        }
        if (name == "edtPasswort") {
            // A missing password element leaves the password empty.
            member = text ? OpenPassword(*text) : std::string();
            return;
        }
        if (text) {
            member = *text;
        } else {
            switch (key.absent) {
                case TAbsentRule::Value: member = key.absentValue; break;
                case TAbsentRule::LanguageText: member = env_.lang.Text(key.absentValue); break;
                case TAbsentRule::FirstFormMailer: member.clear(); break;
                case TAbsentRule::Kept: break;
            }
        }
        // Also runs for a stored empty text, so an empty stored value gets the first form mailer
        // too.
        if (key.absent == TAbsentRule::FirstFormMailer && member.empty()) member = env_.firstFormMailer();
    }

    void ReadFlag(const TSettingKey& key, const std::optional<std::string>& text, bool& member) {
        const std::string name = key.key;
        if (!text) {
            // A missing flag is false unless the key keeps its current value.
            if (key.absent != TAbsentRule::Kept) member = false;
            return;
        }
        const auto value = ParseStoredBool(*text);
        if (value) {
            member = *value;
            return;
        }
        // These flags keep their value when the stored text is unreadable.
        if (key.absent == TAbsentRule::Kept || name == "chkCaptcha") return;
        // Any other unreadable flag fails the whole load.
        throw TLoadError("\"" + name + "\" holds \"" + *text + "\", which is not a flag");
    }

    void ReadIndex(const TSettingKey& key, const std::optional<std::string>& text, const TSettingRef& ref) {
        const std::string name = key.key;
        // A missing element gives 0, and so does an unreadable text for cboTabAusrichtung.
        int value = 0;
        if (text) {
            const auto parsed = ParseStoredInt(*text);
            if (parsed) {
                value = *parsed;
            } else if (name != "cboTabAusrichtung") {
                throw TLoadError("\"" + name + "\" holds \"" + *text + "\", which is not a number");
            }
        }
        if (auto* u = std::get_if<unsigned*>(&ref)) {
            // Unsigned members reject negative numbers rather than wrapping them: "-1" fails the
            // load.
            if (value < 0) throw TLoadError("\"" + name + "\" holds a negative number");
            **u = static_cast<unsigned>(value);
        } else {
            *std::get<int*>(ref) = value;
        }
    }

    std::string OpenPassword(const std::string& stored) const {
        if (!env_.secrets.IsProtected(stored)) return stored;  // clear password of an older file
        // A password protected for another user cannot be opened: it is left
        // empty and asked for again rather than failing the whole project.
        return env_.secrets.Unprotect(stored).value_or(std::string());
    }

    const pugi::xml_node& content_;
    const TProjectEnvironment& env_;
    TFormSettings& s_;
    TExtSettings& e_;
};

void WriteSettings(pugi::xml_node fileContent, const TFormDocument& doc, const TProjectEnvironment& env) {
    // key.member takes non-const settings; this loop only reads through the pointers.
    auto& s = const_cast<TFormSettings&>(doc.FormSettings);
    auto& e = const_cast<TExtSettings&>(doc.ExtSettings);
    for (const auto& key : SettingKeys()) {
        const TSettingRef ref = key.member(s, e);
        std::string text;
        if (const auto* str = std::get_if<std::string*>(&ref)) {
            text = **str;
            if (std::string(key.key) == "edtPasswort" && !text.empty()) {
                const auto protectedText = env.secrets.Protect(text);
                // Thrown here and caught by SaveProject, so nothing is written when protection
                // fails.
                if (!protectedText) throw TLoadError("the FTP password could not be protected");
                text = *protectedText;
            }
            text = WrittenText(text);
        } else if (const auto* flag = std::get_if<bool*>(&ref)) {
            text = StoredBool(**flag);
        } else if (const auto* index = std::get_if<int*>(&ref)) {
            text = std::to_string(**index);
        } else {
            text = std::to_string(*std::get<unsigned*>(ref));
        }
        auto child = fileContent.append_child(key.key);
        // An empty value gives an empty element, which ReadSettingText reads back as an empty text
        // rather than as missing.
        if (!text.empty()) child.append_child(pugi::node_pcdata).set_value(text.c_str());
    }
}

}  // namespace

TFormDocument::TFormDocument(const TFormDocument& other)
    : FormSettings(other.FormSettings),
      ExtSettings(other.ExtSettings),
      bSaved(other.bSaved),
      strSavePath(other.strSavePath) {
    // Each field is copied through Clone.
    for (const auto& f : other.ListField) ListField.push_back(f->Clone());
}

TFormDocument& TFormDocument::operator=(const TFormDocument& other) {
    // The full copy, cloned fields included, is built before *this is assigned.
    if (this != &other) *this = TFormDocument(other);
    return *this;
}

TFileResult TFormDocument::LoadProject(const std::string& path, const TProjectEnvironment& env) {
    std::string reason;
    try {
        const auto data = ReadWholeFile(path, kMaxProjectSize);
        if (!data) throw TLoadError("the file cannot be read");
        pugi::xml_document xml;
        const auto parsed = xml.load_buffer(data->data(), data->size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed) throw TLoadError(std::string("the file is not valid XML (") + parsed.description() + ")");
        const auto root = xml.document_element();
        const auto fileInfo = root.child("FileInfo");
        const auto fileContent = root.child("FileContent");
        // FileContent is checked before FileInfo, so a file missing both reports FileContent; the
        // root element's own name is not checked.
        if (!fileContent) throw TLoadError("\"FileContent\" is missing");
        if (!fileInfo) throw TLoadError("\"FileInfo\" is missing");
        const auto prog = fileInfo.child("Prog");
        // Prog must hold exactly "Valdrin", the value ProjectText writes.
        if (!prog || std::string(prog.text().get()) != "Valdrin")
            throw TLoadError("the file was not written by Valdrin");

        // Read into copies and take them over only when everything was read.
        TFormSettings settings = FormSettings;
        TExtSettings ext = ExtSettings;
        TSettingsReader(fileContent, env, settings, ext).ReadAll();

        const auto itemList = fileContent.child("ItemList");
        if (!itemList) throw TLoadError("\"ItemList\" is missing");
        TFieldList fields;
        std::size_t index = 0;
        // Only element children count, so `index` is the one-based position shown in the error:
        // the third field element is "field 3".
        for (const auto& item : itemList.children()) {
            if (item.type() != pugi::node_element) continue;
            ++index;
            try {
                fields.push_back(CreateFieldFromNode(item));
            } catch (const TFieldReadError& err) {
                throw TLoadError("field " + std::to_string(index) + ": " + err.what());
            }
        }
        FormSettings = std::move(settings);
        ExtSettings = std::move(ext);
        ListField = std::move(fields);
        return {};
    } catch (const TLoadError& err) {
        reason = err.what();
    } catch (const std::bad_alloc&) {
        reason = "the file is too large";
    }
    // Every load failure shows the same general message through the sink; the specific reason goes
    // only to the caller.
    env.sink.ShowError(env.lang.Text("txtMainFrmNoVDFile"));
    return {reason};
}

std::string TFormDocument::ProjectText(const TProjectEnvironment& env) const {
    pugi::xml_document xml;
    auto root = xml.append_child("xml");
    auto fileInfo = root.append_child("FileInfo");
    fileInfo.append_child("Prog").text().set("Valdrin");
    fileInfo.append_child("Version").text().set("1");
    auto fileContent = root.append_child("FileContent");
    WriteSettings(fileContent, *this, env);
    auto itemList = fileContent.append_child("ItemList");
    // Fields are written as "forms" elements in list order; LoadProject accepts any element name
    // inside ItemList.
    for (const auto& field : ListField) field->SetXMLNode(itemList.append_child("forms"));
    std::ostringstream out;
    // The text has no XML declaration, a two-space indent and UTF-8 encoding, the encoding
    // LoadProject asks the parser for.
    xml.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

TFileResult TFormDocument::SaveProject(const std::string& path, const TProjectEnvironment& env) const {
    std::string error;
    try {
        error = WriteFileAtomic(path, ProjectText(env));
    } catch (const TLoadError& err) {
        error = err.what();
    }
    // Write errors and protection failures are also shown through the sink with their own text,
    // while LoadProject shows only a general message.
    if (!error.empty()) env.sink.ShowError(error);
    return {error};
}

int TFormDocument::GetFieldNr(const std::string& name) const {
    // The search runs from the end, so when several fields match, the last one wins; -1 means no
    // field matches.
    for (int i = static_cast<int>(ListField.size()) - 1; i >= 0; --i) {
        const auto& f = ListField[static_cast<std::size_t>(i)];
        if (f->Name == name || f->ContainsName(name)) return i;
    }
    return -1;
}

}  // namespace valdrin
