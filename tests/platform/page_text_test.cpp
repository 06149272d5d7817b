// The browser panel's text: tags, scripts and entities of real-looking pages.
#include "platform/browser/page_text.hpp"

#include <gtest/gtest.h>

using platform::browser::PageText;
using platform::browser::PageTitle;

// Feeds small literal pages to PageText and PageTitle and compares the whole result, so a stray
// space or blank line fails too.
TEST(PageText, BlocksBecomeLinesAndMarkupIsDropped) {
    const char* page =
        "<html><head><title>Our &amp; your</title><style>p{color:red}</style></head><body>"
        "<h1>Privacy</h1><p>We  keep\n  nothing.</p><script>alert('x<y')</script>"
        "<ul><li>no names</li><li>no &quot;chat&quot;</li></ul>Fish &lt; cats</body></html>";
    EXPECT_EQ(PageText(page), "Privacy\nWe keep nothing.\n- no names\n- no \"chat\"\nFish < cats");
    EXPECT_EQ(PageTitle(page), "Our & your");
    EXPECT_EQ(PageTitle("<p>untitled</p>"), "");
    // A tag that is never closed is dropped to the end of the text, while an ampersand that begins
    // no entity stays.
    EXPECT_EQ(PageText("plain & simple <unclosed"), "plain & simple");
}
