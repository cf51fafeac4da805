#pragma once
// Hands a link to the desktop's web browser through SDL (SDL 2.0.14 and later). SDL starts
// the system's link opener with the link as one argument of its own, never through a
// shell, so nothing in the text is run as a command. Which links may come here is the
// caller's business.
#include <string>

namespace engine::sdl {

// False, with the reason in `error`, when the system's opener could not be started or
// this SDL cannot open links.
bool OpenInBrowser(const std::string& url, std::string& error);

}  // namespace engine::sdl
