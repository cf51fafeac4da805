#pragma once
// Which texts the game hands to the system's web browser: configured links are data, and
// only a plain http(s) address may leave the game, so a link can never name a local file,
// a script or an option of the program that opens it.
#include <string_view>

namespace varnok {

// "http://" or "https://" (scheme in any case), a host, and no blank or control character
// anywhere.
bool IsWebLink(std::string_view url);

}  // namespace varnok
