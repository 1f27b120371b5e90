/*
 * Fixes how queries are written and read back, and how addresses are sorted by what they may be
 * used for. Encoding and parsing are tested as inverses, while parsing alone also accepts untidy
 * input. The address table gives four separate verdicts for each address, so a change to one rule
 * shows up without hiding behind another.
 */
#include "runtime/web/url.h"

#include <gtest/gtest.h>

namespace pawkeep {
namespace {

TEST(Url, QueryKeepsItsOrderAndEncodesWhatCouldBreakIt) {
    const Query query = Query().add("z", "a&b=c d+é").add("list", "A-1._~,2").add("n n", -7);
    // Spaces become %20 and é its two UTF-8 bytes, while the comma and - . _ ~ stay as they are.
    EXPECT_EQ(query.encoded(), "z=a%26b%3Dc%20d%2B%C3%A9&list=A-1._~,2&n%20n=-7");
    EXPECT_EQ(Query::parse(query.encoded()).fields(), query.fields());
}

TEST(Url, QueryJoinsAnAddressBeforeItsFragment) {
    const Query query = Query().add("a", 1);
    EXPECT_EQ(query.appendedTo("http://h/p"), "http://h/p?a=1");
    // A bare '?' at the end is reused, not doubled, and an empty query adds nothing.
    EXPECT_EQ(query.appendedTo("http://h/p?"), "http://h/p?a=1");
    EXPECT_EQ(query.appendedTo("http://h/p?b=2#top"), "http://h/p?b=2&a=1#top");
    EXPECT_EQ(Query().appendedTo("http://h/p"), "http://h/p");
}

TEST(Url, ParsingToleratesSloppyQueries) {
    // '+' reads as a space, the empty field between && is dropped, and a field without '=' has an
    // empty value. Only the first '=' splits, and broken escapes stay as written.
    const std::vector<Query::Field> expected{{"a", "x y"}, {"flag", ""}, {"b", "=%zz%4"}};
    EXPECT_EQ(Query::parse("a=x+y&&flag&b==%zz%4").fields(), expected);
}

TEST(Url, AddressesAreJudgedByTheirRealSchemeAndHost) {
    struct Case {
        std::string_view url;
        bool web, openable, loopback, server;
    };
    using namespace std::string_view_literals;
    // A server must use https, unless its host is this very machine. The host is compared as a
    // whole: in 127.0.0.1.example.org the number is only a prefix, and before an '@' it is a user
    // name. Line breaks and zero characters rule an address out; the sv suffix keeps the text
    // behind the zero in the view.
    for (const Case& c : std::initializer_list<Case>{
             {"https://example.org/a?b=c d", true, true, false, true},
             {"HTTP://example.org", true, true, false, false},
             {"http://127.0.0.1:8080/x", true, true, true, true},
             {"http://LocalHost", true, true, true, true},
             {"http://[::1]:80/", true, true, true, true},
             {"http://127.0.0.1.example.org/", true, true, false, false},
             {"http://127.0.0.1@example.org/", true, true, false, false},
             {"market://details?id=a.b", false, true, false, false},
             {"file:///etc/passwd", false, false, false, false},
             {"javascript:alert(1)", false, false, false, false},
             {"--help", false, false, false, false},
             {"https://", false, false, false, false},
             {"http://localhost/\r\nHost: x", false, false, false, false},
             {"http://localhost\0.example.org"sv, false, false, false, false},
         }) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(isWebAddress(c.url), c.web);
        EXPECT_EQ(isOpenableLink(c.url), c.openable);
        EXPECT_EQ(isLoopback(c.url), c.loopback);
        EXPECT_EQ(isAcceptableServerAddress(c.url), c.server);
    }
}

} // namespace
} // namespace pawkeep
