/*
 * Passes the link to SDL_OpenURL when built against SDL 2.0.14 or later; older headers compile in
 * a fixed failure message instead.
 */
#include "engine/sdl/SdlBrowser.h"

#include <SDL.h>

#include <fmt/format.h>

namespace engine::sdl {

bool OpenInBrowser(const std::string& url, std::string& error) {
#if SDL_VERSION_ATLEAST(2, 0, 14)
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  error = SDL_GetError();
#else
  error = fmt::format("SDL {}.{}.{} cannot open links (2.0.14 can)", SDL_MAJOR_VERSION, SDL_MINOR_VERSION,
                      SDL_PATCHLEVEL);
#endif
  return false;
}

}  // namespace engine::sdl
