/*
 * Converts between UTF-8, code points, UTF-16 and the Windows-1252 single-byte page. NextCodePoint
 * is the single UTF-8 decoder, used by DecodeUtf8 and by the Windows-1252 encoder; AppendUtf8 is
 * the single encoder. The high-control table serves both directions: it is indexed by byte minus
 * 0x80 when reading bytes and searched linearly when writing them.
 */
#include "TextEncoding.h"

#include <array>

namespace valdrin {

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned bytes, which
// are taken as the C1 control of the same number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

int Windows1252Byte(char32_t c) {
    // Bytes below 0x80 and from 0xA0 to 0xFF stand for the code point of the same number, so they
    // pass unchanged; only 0x80..0x9F need the table.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Example: U+00E9 is below 0x800, so it takes two bytes: 0xC0|0x03 = 0xC3, then 0x80|0x29 =
    // 0xA9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one character at `i` and moves `i` past it.
char32_t NextCodePoint(const std::string& text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // extra is the number of continuation bytes, and minimum is the smallest value that length may
    // carry, so an overlong form such as C0 80 becomes U+FFFD.
    int extra = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    // Too few bytes are left for the sequence, so only the lead byte is consumed and the bytes
    // after it are decoded afresh.
    if (i + extra >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        // A byte that is not a continuation consumes only the lead byte; that byte then starts the
        // next character.
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Example: C3 A9 starts with 0x03, then gives (0x03<<6)|0x29 = 0xE9.
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    // Surrogates and values above U+10FFFF are rejected only after the whole sequence has been
    // consumed.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
    return c;
}

}  // namespace

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out += NextCodePoint(text, i);
    return out;
}

std::string EncodeUtf8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) AppendUtf8(out, c);
    return out;
}

std::string Windows1252ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        char32_t c = u;
        if (u >= 0x80 && u < 0xA0 && kHighControls[u - 0x80] != 0) c = kHighControls[u - 0x80];
        AppendUtf8(out, c);
    }
    return out;
}

std::string Utf8ToWindows1252(const std::string& text, std::string& unrepresentable) {
    std::string out;
    out.reserve(text.size());
    // Characters listed by earlier calls are decoded first, so each one is added at most once
    // across calls.
    std::u32string missing = DecodeUtf8(unrepresentable);
    for (std::size_t i = 0; i < text.size();) {
        const auto u = static_cast<unsigned char>(text[i]);
        if (u < 0x80) {  // the common case, kept fast for large pages
            out += text[i++];
            continue;
        }
        const char32_t c = NextCodePoint(text, i);
        const int b = Windows1252Byte(c);
        if (b >= 0) {
            out += static_cast<char>(b);
            continue;
        }
        // Example: U+2192 is above 0xFF and not in the table, so it is written as "&#8594;".
        out += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
        if (missing.find(c) == std::u32string::npos) missing += c;
    }
    unrepresentable = EncodeUtf8(missing);
    return out;
}

std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char32_t c : DecodeUtf8(text)) {
        // Example: U+1F600 minus 0x10000 is 0xF600, which gives the high unit 0xD800+0x3D = 0xD83D
        // and the low unit 0xDC00+0x200 = 0xDE00.
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

}  // namespace valdrin
