/*
 * Checks Url's functions on literal strings: escaping both ways, splitting an address into parts,
 * and resolving links against a base.
 */
#include "Engine/Data/Url.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

TEST(UrlTest, Escapes)
{
    EXPECT_EQ(Url::Escape("晴 a+/"), "%E6%99%B4+a%2B%2F");
    // Hex digits count in either case, and a % without two hex digits after it stays as it is.
    EXPECT_EQ(Url::Unescape("%e6%99%B4+a%2B 100%"), "晴 a+ 100%");
    EXPECT_EQ(Url::EscapeAddress("http://a/b?t=1 2&u=%20"), "http://a/b?t=1%202&u=%20");
}

TEST(UrlTest, Parses)
{
    const auto url = Url::Parse("HTTP://me:pw@Example.test:81/a/b?x=1&y=a%26b+c#top");
    ASSERT_TRUE(url);
    EXPECT_EQ(std::tie(url->scheme, url->host, url->port, url->path, url->fragment),
              std::tuple("http", "example.test", 81, "/a/b", "top"));
    EXPECT_EQ(url->QueryValue("y"), "a&b c");

    EXPECT_TRUE(Url::IsWeb("https://[::1]/"));
    for (const char* address :
         {"", "file:///etc", "javascript:x", "http:///a", "-http://a", "http://a:x", "http://a/\n"})
        EXPECT_FALSE(Url::IsWeb(address)) << address;
}

TEST(UrlTest, ResolvesLinks)
{
    // The base's last segment, b, gives way to a relative link. Climbing above the root stops
    // there, and a bare fragment keeps the base's query.
    const std::pair<const char*, const char*> cases[] = {
        {"d.html?z", "http://h:1/a/d.html?z"}, {"../../e/", "http://h:1/e/"}, {"/f", "http://h:1/f"},
        {"//other/g", "http://other/g"},       {"#y", "http://h:1/a/b?q#y"},  {"app:go", "app:go"}};
    for (const auto& [link, expected] : cases)
        EXPECT_EQ(Url::Resolve("http://h:1/a/b?q#x", link), expected);
}

}
