/*
 * Converts stored booleans and integers to and from text. TFieldXmlWriter appends one child
 * element per attribute, and TFieldXmlReader reads children by name. Mandatory reads throw
 * TFieldReadError, while optional reads fall back to a default. The reader restores CR before each
 * bare LF in every text it returns.
 */
#include "FieldXml.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "../support/IniFile.h"

namespace valdrin {

// "true" and "false" are matched in any letter case first. Any other text must be a plain number,
// and any non-zero number is true.
std::optional<bool> ParseStoredBool(const std::string& text) {
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    // A text with a leading blank is rejected rather than parsed.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    // Any number: an integer or a decimal fraction with a point.
    bool digits = false;
    bool point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A sign is allowed only at the first position. "-1" gives true, "0.0" gives false, and
        // "." or "1e3" give nullopt.
        if ((c == '-' || c == '+') && i == 0) continue;
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        digits = true;
    }
    if (!digits) return std::nullopt;
    return std::strtod(text.c_str(), nullptr) != 0.0;
}

std::optional<int> ParseStoredInt(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::size_t pos = 0;
    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        pos = 1;
    }
    int base = 10;
    // A "$" after the optional sign selects base 16, so "$1F" gives 31.
    if (pos < text.size() && text[pos] == '$') {
        base = 16;
        ++pos;
    }
    if (pos >= text.size()) return std::nullopt;
    long long value = 0;
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, value, base);
    // from_chars would accept a second sign, so "--5" and "-+5" are rejected here.
    if (ec != std::errc() || end != last || *first == '-' || *first == '+') return std::nullopt;
    if (negative) value = -value;
    // Hex values above the int maximum but within the unsigned range wrap around. "-$FFFFFFFF"
    // gives -4294967295 and is therefore rejected below.
    if (base == 16 && value > std::numeric_limits<int>::max() &&
        value <= static_cast<long long>(std::numeric_limits<unsigned>::max()))
        value = static_cast<int>(static_cast<unsigned>(value));  // "$FFFFFFFF" is -1
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// True is stored as "-1", and ParseStoredBool reads it back as true.
std::string StoredBool(bool value) { return value ? "-1" : "0"; }

namespace {

std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR is added only where none precedes the LF: "a\nb" becomes "a\r\nb", and "a\r\nb"
        // stays as it is.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace

TFieldXmlWriter& TFieldXmlWriter::Text(const char* name, const std::string& value) {
    auto child = node_.append_child(name);
    // An empty value leaves an empty element without a text node, which reads back as "".
    if (!value.empty()) child.append_child(pugi::node_pcdata).set_value(value.c_str());
    return *this;
}

TFieldXmlWriter& TFieldXmlWriter::Bool(const char* name, bool value) { return Text(name, StoredBool(value)); }

TFieldXmlWriter& TFieldXmlWriter::Int(const char* name, int value) { return Text(name, std::to_string(value)); }

std::string TFieldXmlReader::Text(const char* name) const {
    const auto child = node_.child(name);
    if (!child) throw TFieldReadError(std::string("the field element lacks \"") + name + "\"");
    // Only a missing child throws; a present but empty child gives "".
    return WithCrLf(child.text().get());
}

bool TFieldXmlReader::Bool(const char* name) const {
    const auto value = ParseStoredBool(Text(name));
    if (!value) throw TFieldReadError(std::string("\"") + name + "\" is not a boolean");
    return *value;
}

int TFieldXmlReader::Int(const char* name) const {
    const auto value = ParseStoredInt(Text(name));
    if (!value) throw TFieldReadError(std::string("\"") + name + "\" is not an integer");
    return *value;
}

// A missing child reads as "", since the text of a null node is empty.
std::string TFieldXmlReader::OptText(const char* name) const { return WithCrLf(node_.child(name).text().get()); }

bool TFieldXmlReader::OptBool(const char* name, bool fallback) const {
    // The fallback applies to both a missing and an unreadable value.
    return ParseStoredBool(OptText(name)).value_or(fallback);
}

int TFieldXmlReader::OptInt(const char* name, int fallback) const {
    return ParseStoredInt(OptText(name)).value_or(fallback);
}

}  // namespace valdrin
