#pragma once

#include <cstdint>
#include <string>

namespace valdrin {

// Converts between a colour value (red in the low byte, green in the second,
// blue in the third; negative values are system colours) and six hex digits.
class TKvRGBToHTML {
public:
    TKvRGBToHTML() { SetRGBColor(0); }

    void SetRGBColor(std::int32_t value);
    // Only six hexadecimal digits change anything; the text keeps its case.
    void SetHTMLColor(const std::string& text);

    const std::string& FHTMLColor() const { return html_; }
    std::int32_t FRGBColor() const { return rgb_; }

private:
    std::string html_;
    std::int32_t rgb_ = 0;
};

std::string ColorToHTML(std::int32_t value);
// 0 when the text is not six hexadecimal digits.
std::int32_t HTMLToColor(const std::string& text);

}  // namespace valdrin
