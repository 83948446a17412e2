/*
 * Checks how SplitOptionList cuts option text into options.
 */
#include "TestUtil.h"

#include "fields/OptionList.h"

#include <gtest/gtest.h>

using namespace valdrin;

// The cases show the rules. Pieces are split at '#' and at any line break, and empty pieces
// vanish. Leading blanks are dropped but trailing ones kept, so "  x  " gives "x  ". Either kind
// of quote protects '#' and line breaks up to its match, and an unclosed quote runs to the end.
// Only ASCII blanks are stripped.
TEST(SplitOptionList, SeparatorsBlanksAndQuotes) {
    struct Case {
        std::string text;
        std::vector<std::string> options;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"a#b#c", {"a", "b", "c"}},
        {" erstes # zweites##drittes", {"erstes ", "zweites", "drittes"}},
        {"a#b#", {"a", "b"}},
        {"#a", {"a"}},
        {"  \t\r\n", {}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"\t  x  #\r\n  y", {"x  ", "y"}},
        {"\"a#b\"#c", {"\"a#b\"", "c"}},
        {"'x\r\ny'#z", {"'x\r\ny'", "z"}},
        {"say \"it's\"#n", {"say \"it's\"", "n"}},
        {"it's#n", {"it's#n"}},  // an unclosed quote runs to the end
        {"Größe#Übergröße", {"Größe", "Übergröße"}},
        {"\xC2\xA0" "a#b", {"\xC2\xA0" "a", "b"}},  // a non-breaking space is no blank
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.options, SplitOptionList(c.text)) << valdrin::test::Visible(c.text);
}
