// Which configured links may reach the system's browser.
#include <gtest/gtest.h>

#include "game/core/WebLink.h"

namespace varnok::test {
namespace {

TEST(WebLink, OnlyPlainHttpAddressesWithAHostPass) {
  const struct {
    std::string url;
    bool web;
  } cases[] = {
      {"https://example.org/varnok/privacy", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c#d", true},
      {"", false},
      {"https://", false},
      {"http:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"example.org", false},
      {"--help", false},                              // an option of the program that opens links
      {"https://example.org/a b", false},             // a blank splits it into two words
      {"https://example.org\n--help", false},         // a second line
      {std::string("https://example.org\0x", 21), false},  // a NUL ends the text early
  };
  for (const auto& c : cases) EXPECT_EQ(IsWebLink(c.url), c.web) << c.url;
}

}  // namespace
}  // namespace varnok::test
