#pragma once
// Turns SDL's events into what the game hears: pointer and key events for the engine's
// input service, the window's pixel size for the camera, focus and minimising for the
// application callbacks, and the close request for the main loop.
#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"
#include "engine/sdl/SdlWindow.h"

namespace engine::sdl {

// The engine's key for an SDL key; KeyCode::None for keys the game does not know.
KeyCode ToKeyCode(SDL_Keycode key);

class SdlInput {
 public:
  explicit SdlInput(SdlWindow& window) : window_(window) {}

  // Handles every pending event. False once the window has been asked to close.
  bool Poll(Engine& engine);
  bool minimised() const { return minimised_; }

 private:
  void Handle(const SDL_Event& event, Engine& engine);
  void HandleWindow(const SDL_WindowEvent& event, Engine& engine);
  void HandleTouch(const SDL_TouchFingerEvent& event, Engine& engine);
  // Window coordinates to renderer pixels, which differ on high-DPI displays.
  Vector2 ToPixels(float x, float y) const;

  SdlWindow& window_;
  bool closeRequested_ = false;
  bool minimised_ = false;
  bool focused_ = true;
  // The one finger that acts as the pointer, from its touch until it lifts.
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace engine::sdl
