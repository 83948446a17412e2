#pragma once

#include <pugixml.hpp>

#include <optional>
#include <stdexcept>
#include <string>

namespace valdrin {

// A field element that cannot be read (a mandatory child missing or not
// convertible, an unknown "typ").
class TFieldReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Conversions of stored values: booleans as "-1"/"0" (read: any number, or
// True/False in any letter case), integers in decimal (read: also "$" hex).
std::optional<bool> ParseStoredBool(const std::string& text);
std::optional<int> ParseStoredInt(const std::string& text);
std::string StoredBool(bool value);

// Appends a field's children to its element, one per attribute.
class TFieldXmlWriter {
public:
    explicit TFieldXmlWriter(pugi::xml_node node) : node_(node) {}
    TFieldXmlWriter& Text(const char* name, const std::string& value);
    TFieldXmlWriter& Bool(const char* name, bool value);
    TFieldXmlWriter& Int(const char* name, int value);

private:
    pugi::xml_node node_;
};

// Reads a field's children by name. Mandatory readers throw TFieldReadError;
// optional readers fall back to the attribute's default. Field texts use
// CR LF for line breaks: the writer stores them as they are, XML end-of-line
// handling turns them into LF on reading, and the reader gives each bare LF
// its CR back, so a multi-line default value or label survives any number
// of saves.
class TFieldXmlReader {
public:
    explicit TFieldXmlReader(const pugi::xml_node& node) : node_(node) {}

    std::string Text(const char* name) const;
    bool Bool(const char* name) const;
    int Int(const char* name) const;

    std::string OptText(const char* name) const;
    bool OptBool(const char* name, bool fallback = false) const;
    int OptInt(const char* name, int fallback = 0) const;

    bool Has(const char* name) const { return static_cast<bool>(node_.child(name)); }
    pugi::xml_node Child(const char* name) const { return node_.child(name); }

private:
    pugi::xml_node node_;
};

}  // namespace valdrin
