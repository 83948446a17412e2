#include "support/StripHtml.h"

#include <gtest/gtest.h>

using valdrin::StripHTML;

TEST(StripHtml, LabelsAsTheFieldListShowsThem) {
    const struct {
        const char* label;
        const char* shown;
    } cases[] = {
        {"Name", "Name"},
        {"<b>Name</b>:&nbsp;", "Name: "},
        {"<font color=\"red\">E-Mail</font>", "E-Mail"},
        {"a < b", "a < b"},                     // no ">" after the "<": stays
        {"<i>x</i> 3 <4", "x 3 <4"},            // last "<" has no ">" after it
        {"a<b<c>d", "ad"},                       // from the first "<" to the first ">"
        {"x > y", "x > y"},
        {"&nbsp;&nbsp;", "  "},
        {"&NBSP;", "&NBSP;"},                    // letter case counts
        {"&nb<br>sp;", " "},                     // entities are replaced after the tags are gone
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StripHTML(c.label), c.shown) << c.label;
}
