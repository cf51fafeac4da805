/*
 * Opens the SDL window and its renderer, reports their sizes and writes the current frame to an
 * image file. Open works in stages (display check, video subsystem, window, renderer) and stops at
 * the first that fails, leaving the reason in error_. Whatever was created by then stays in the
 * members, and the destructor releases it. The input code relies on the two sizes reported here to
 * convert between window coordinates and renderer pixels.
 */
#include "engine/sdl/SdlWindow.h"

#include <fmt/format.h>

#include <cstdio>
#include <vector>

namespace engine::sdl {

namespace {

// A variable that is set but empty counts as absent.
bool HasEnv(const char* name) {
  const char* value = SDL_getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

// Released in reverse order of creation, each only if Open got that far.
SdlWindow::~SdlWindow() {
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::OpenResult SdlWindow::Open(const SdlWindowOptions& options) {
  // Stops SDL from also sending touches as mouse events; fingers arrive only as finger events.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Without a display SDL would still start, on its offscreen driver: a game running where
  // nobody can see it. Those drivers are used only when asked for by SDL_VIDEODRIVER.
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  const bool driverRequested = requested != nullptr && *requested != '\0';
  if (!driverRequested && !HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY")) {
    error_ = "$DISPLAY and $WAYLAND_DISPLAY are empty";
    return OpenResult::NoDisplay;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = SDL_GetError();
    return OpenResult::NoDisplay;
  }
  videoStarted_ = true;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // A display variable can be set and still lead nowhere, so the driver SDL actually chose is
  // checked as well.
  if (!driverRequested && (driver == "offscreen" || driver == "dummy")) {
    error_ = fmt::format("SDL found no display, only its {} video driver", driver);
    return OpenResult::NoDisplay;
  }

  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // From here on a failure is Failed rather than NoDisplay: a display was found, but something on
  // it could not be created.
  if (window_ == nullptr) {
    error_ = fmt::format("SDL could not open a window: {}", SDL_GetError());
    return OpenResult::Failed;
  }
  SDL_SetWindowMinimumSize(window_, 180, 320);

  const Uint32 vsyncFlag = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
  // The software fallback is requested without the vsync flag, so a missing accelerated driver
  // does not prevent the game from starting.
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    error_ = fmt::format("SDL could not create a renderer: {}", SDL_GetError());
    return OpenResult::Failed;
  }
  SDL_RendererInfo info;
  // Records what the renderer reports, which may differ from what was asked for, so vsync_ can be
  // false although options.vsync was true.
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return OpenResult::Opened;
}

// With high-DPI allowed, this can be larger than windowSize(). Both give 0 by 0 before Open has
// succeeded.
Vector2 SdlWindow::pixelSize() const {
  int w = 0, h = 0;
  if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 SdlWindow::windowSize() const {
  int w = 0, h = 0;
  if (window_ != nullptr) SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// Call this after drawing and before presenting, as SDL does not promise the back buffer's
// contents afterwards. Only the exact extension ".ppm" selects PPM; any other path receives BMP
// data.
bool SdlWindow::SaveScreenshot(const std::filesystem::path& path) {
  int w = 0, h = 0;
  if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    error_ = "no frame to read back";
    return false;
  }
  // Bytes in memory order R, G, B whatever the machine's endianness.
  std::vector<unsigned char> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  // The pitch of w * 3 means rows without padding, which PPM requires: a 1920x1080 frame is
  // 6,220,800 bytes.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), w * 3) != 0) {
    error_ = fmt::format("could not read the frame back: {}", SDL_GetError());
    return false;
  }
  if (path.extension() == ".ppm") {
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    if (f == nullptr) {
      error_ = fmt::format("could not write {}", path.string());
      return false;
    }
    std::fprintf(f, "P6\n%d %d\n255\n", w, h);
    const bool ok = std::fwrite(rgb.data(), 1, rgb.size(), f) == rgb.size();
    // fclose comes first in the condition so that the file is closed even after a short write; its
    // result also catches errors from flushing buffered data.
    return std::fclose(f) == 0 && ok;
  }
  // The surface borrows rgb's memory instead of copying it, so it must be freed before the vector
  // goes out of scope.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), w, h, 24, w * 3, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) {
    error_ = SDL_GetError();
    return false;
  }
  const bool ok = SDL_SaveBMP(surface, path.string().c_str()) == 0;
  if (!ok) error_ = fmt::format("could not write {}: {}", path.string(), SDL_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine::sdl
