// URIs taken apart, and escaping both ways.
#include "engine/io/uri.hpp"

#include <gtest/gtest.h>

using namespace engine::io;

// Plain calls with literal input: parsing splits and normalises an address, and the escaping
// functions are checked in both directions.
TEST(Uri, Parts) {
    // Scheme and host come back in lower case, while the path keeps its slashes and the query
    // stays escaped.
    auto link = ParseUri("appdl://MyLink/shop/?id=5&x=a%20b#top");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->scheme, "appdl");
    EXPECT_EQ(link->host, "mylink");
    EXPECT_EQ(link->authority(), "mylink");
    EXPECT_EQ(link->path, "/shop/");
    EXPECT_EQ(link->query, "id=5&x=a%20b");
    EXPECT_EQ(link->fragment, "top");

    auto web = ParseUri("HTTPS://user@example.org:8443");
    ASSERT_TRUE(web);
    EXPECT_EQ(web->scheme, "https");
    EXPECT_EQ(web->user_info, "user");
    EXPECT_EQ(web->authority(), "example.org:8443");
    EXPECT_EQ(web->path, "/");
    // 443 is the default port of https, so the authority leaves it out; 8443 above is kept.
    EXPECT_EQ(ParseUri("https://example.org:443/a")->authority(), "example.org");
    EXPECT_EQ(ParseUri("http://[::1]:8080/x")->host, "[::1]");
    EXPECT_EQ(ParseUri("http://[::1]:8080/x")->effectivePort(), 8080);
    for (const char* bad :
         {"", "no scheme", "http:/one-slash", "http://", "http://host:99999/", "1x://h/", "http://host/with space"})
        EXPECT_FALSE(ParseUri(bad)) << bad;
}

TEST(Uri, EscapingAndQueries) {
    EXPECT_EQ(EscapeDataString("a b&c=d/é~"), "a%20b%26c%3Dd%2F%C3%A9~");
    EXPECT_EQ(EscapeUriString("https://h/p?q=a b&r=é"), "https://h/p?q=a%20b&r=%C3%A9");
    // A plus becomes a space and lower-case hex is accepted, but "%zz" and the lone "%" at the end
    // are no escapes and pass through unchanged.
    EXPECT_EQ(Unescape("a%20b+c%3d%zz%"), "a b c=%zz%");
    EXPECT_EQ(Unescape("a+b", false), "a+b");
    EXPECT_EQ(Unescape(EscapeDataString("päw & claw")), "päw & claw");
    EXPECT_EQ(BuildQuery({{"title", "test"}, {"event_data", "disk full: 100%"}}),
              "title=test&event_data=disk%20full%3A%20100%25");
}
