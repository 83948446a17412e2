#include "KvRGBToHTML.h"

#include <cstdio>

namespace valdrin {

namespace {

// Linux has no system colour scheme; system colours resolve to the classic
// light scheme's values (index in the low byte).
std::int32_t ResolveSystemColor(std::int32_t value) {
    switch (value & 0xFF) {
        case 5:   // window
        case 14:  // highlighted text
            return 0xFFFFFF;
        case 15:  // button face
        case 4:   // menu
            return 0xF0F0F0;
        case 13:  // highlight
            return 0xD77800;
        case 16:  // button shadow
            return 0xA0A0A0;
        case 17:  // grey text
            return 0x6D6D6D;
        default:
            return 0x000000;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void TKvRGBToHTML::SetRGBColor(std::int32_t value) {
    rgb_ = value;
    const std::int32_t rgb = value < 0 ? ResolveSystemColor(value) : value;
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    html_ = buf;
}

void TKvRGBToHTML::SetHTMLColor(const std::string& text) {
    if (text.size() != 6) return;
    std::int32_t parts[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = HexDigit(text[2 * i]);
        const int lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return;
        parts[i] = hi * 16 + lo;
    }
    rgb_ = parts[0] + parts[1] * 256 + parts[2] * 65536;
    html_ = text;
}

std::string ColorToHTML(std::int32_t value) {
    TKvRGBToHTML c;
    c.SetRGBColor(value);
    return c.FHTMLColor();
}

std::int32_t HTMLToColor(const std::string& text) {
    TKvRGBToHTML c;
    c.SetHTMLColor(text);
    return c.FRGBColor();
}

}  // namespace valdrin
