#pragma once
// The desktop window: SDL video, one resizable window and its renderer with vsync, falling
// back to the software renderer where no accelerated one exists (Xvfb). Also reads back the
// frame just drawn for screenshots.
#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/math/Vector.h"

namespace engine::sdl {

struct SdlWindowOptions {
  int width = 540;  // portrait, a half of the reference canvas
  int height = 960;
  std::string title = "Varnok";
  bool vsync = true;
};

class SdlWindow {
 public:
  enum class OpenResult { Opened, NoDisplay, Failed };

  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // NoDisplay when SDL finds no display to open a window on; `error()` says what SDL said.
  OpenResult Open(const SdlWindowOptions& options);
  const std::string& error() const { return error_; }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // What the renderer draws into, in pixels (may differ from window coordinates on high-DPI).
  Vector2 pixelSize() const;
  Vector2 windowSize() const;
  // Whether presenting waits for the display's refresh; when not, the loop caps the rate.
  bool vsync() const { return vsync_; }
  bool software() const { return software_; }

  // Reads the current frame back (call before presenting it) and writes it as a BMP, or as a
  // binary PPM when the path ends in ".ppm".
  bool SaveScreenshot(const std::filesystem::path& path);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool videoStarted_ = false;
  bool vsync_ = false;
  bool software_ = false;
  std::string error_;
};

}  // namespace engine::sdl
