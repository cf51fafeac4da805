/*
 * Checks a link in three steps: no blanks or control characters, a known scheme, then something
 * that can start a host.
 */
#include "game/core/WebLink.h"

#include <algorithm>
#include <cctype>

namespace varnok {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // tolower is undefined for most negative values, so a plain char is converted first.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool IsWebLink(std::string_view url) {
  const bool blankOrControl = std::any_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so UTF-8 text is not refused here.
    return u <= 0x20 || u == 0x7f;
  });
  if (blankOrControl) return false;
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
  else return false;
  // The host comes first: "http:///etc/passwd" names none.
  return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

}  // namespace varnok
