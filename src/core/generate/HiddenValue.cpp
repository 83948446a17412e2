/*
 * Turns text into the hidden values the HTML page hands to the form-mailer script. Text is first
 * reduced to code units at or below 0xFF, with other characters written as numeric references. It
 * may then be exclusive-or'ed with the key read from formmailer.ini, and is finally
 * Base64-encoded.
 */
#include "HiddenValue.h"

#include "PageExport.h"
#include "support/Base64.h"
#include "support/IniFile.h"
#include "support/TextEncoding.h"
#include "support/FileUtil.h"

#include <charconv>

namespace valdrin {

namespace {

// The text with every character above U+00FF written as "&#N;".
std::u16string Latin1Safe(const std::string& utf8Text) {
    std::u16string out;
    for (const char32_t c : DecodeUtf8(utf8Text)) {
        if (c <= 0xFF) {
            out += static_cast<char16_t>(c);
            continue;
        }
        // For example "€" (U+20AC) becomes the seven units of "&#8364;".
        for (const char d : "&#" + std::to_string(static_cast<unsigned long>(c)) + ";") out += static_cast<char16_t>(d);
    }
    return out;
}

}  // namespace

unsigned char ReadScrambleKey(const std::string& applicationFolder) {
    const std::string path = JoinPath(applicationFolder, "formmailer.ini");
    const auto ini = TIniFile::Load(path);
    if (!ini) throw TGenerateError("Cannot open file \"" + path + "\".");
    const auto value = ini->Value("FormMailer", "ScrambleKey");
    int key = -1;
    if (value) {
        const auto* end = value->data() + value->size();
        // from_chars stops at the first non-digit, so "12a" leaves ptr short of end and is
        // refused; "-3" parses but fails the range check.
        const auto [ptr, ec] = std::from_chars(value->data(), end, key);
        if (ec != std::errc() || ptr != end) key = -1;
    }
    // A missing setting leaves key at -1 and lands here too.
    if (key < 0 || key > 255) throw TGenerateError("\"" + path + "\" has no valid ScrambleKey (0 to 255).");
    return static_cast<unsigned char>(key);
}

std::u16string ScrambleText(const std::u16string& text, unsigned char key) {
    std::u16string out = text;
    // Inputs from Latin1Safe are all at or below 0xFF and the key is too, so the results stay in
    // that range: 'A' (0x41) with key 0x20 gives 0x61.
    for (char16_t& c : out) c = static_cast<char16_t>(c ^ key);
    return out;
}

std::string B64(const std::u16string& text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t c : text) {
        if (c <= 0xFF) {
            bytes += static_cast<char>(c);
        } else {
            // Only reachable for code units above 0xFF that did not come through Latin1Safe, such
            // as a direct u16string caller.
            bytes += "&#" + std::to_string(static_cast<unsigned>(c)) + ";";
        }
    }
    return Base64Encode(bytes);
}

std::string B64(const std::string& utf8Text) { return B64(Latin1Safe(utf8Text)); }

std::string Scrambled(const std::string& utf8Text, unsigned char key) {
    return B64(ScrambleText(Latin1Safe(utf8Text), key));
}

}  // namespace valdrin
