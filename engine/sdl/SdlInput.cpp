/*
 * Drains SDL's event queue and forwards each event it understands to the engine's Input service,
 * to the camera's screen size or to the engine's focus and pause calls. Mouse and touch both end
 * as pointer events in renderer pixels, the unit the camera's screen size is set in, so either can
 * drive the same game code. A few flags carry state from one event to the next: the finger being
 * followed, focus, minimising and the close request.
 */
#include "engine/sdl/SdlInput.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace engine::sdl {

namespace {

// Buttons beyond the first three, such as side buttons, give -1, which the caller drops.
int ToButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

// The ranges are mapped by offset, so they need KeyCode's letters, digits, F-keys and keypad
// digits to be consecutive: SDLK_c is SDLK_a + 2 and becomes KeyCode::A + 2. Keypad 0 has its own
// case below because SDL numbers it after keypad 9, outside the 1 to 9 range.
KeyCode ToKeyCode(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
  switch (key) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_PLUS: return KeyCode::Plus;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_BACKSLASH: return KeyCode::Backslash;
    case SDLK_SEMICOLON: return KeyCode::Semicolon;
    case SDLK_QUOTE: return KeyCode::Quote;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
  }
}

bool SdlInput::Poll(Engine& engine) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, engine);
  // Nothing resets the flag, so after one SDL_QUIT every later call returns false too.
  return !closeRequested_;
}

// Scales by the ratio of output size to window size: with an 800x600 window and a 1600x1200
// output, a click at (100, 50) becomes (200, 100). An empty window size returns the point
// unscaled, which avoids dividing by zero.
Vector2 SdlInput::ToPixels(float x, float y) const {
  const Vector2 window = window_.windowSize();
  const Vector2 pixels = window_.pixelSize();
  if (window.x <= 0 || window.y <= 0) return {x, y};
  return {x * pixels.x / window.x, y * pixels.y / window.y};
}

void SdlInput::Handle(const SDL_Event& event, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window, engine);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = ToButton(event.button.button);
      // Mouse events that SDL makes up from touches are dropped, since HandleTouch already reports
      // the finger itself and the press would count twice.
      if (button < 0 || event.button.which == SDL_TOUCH_MOUSEID) break;
      const Vector2 at = ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      Input& input = engine.Service<Input>();
      if (event.type == SDL_MOUSEBUTTONDOWN) input.PushPointerDown(at, button);
      else input.PushPointerUp(at, button);
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      engine.Service<Input>().PushPointerMove(
          ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleTouch(event.tfinger, engine);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Held keys repeat as further key-downs in SDL; the game wants the press once.
      if (event.key.repeat != 0) break;
      const KeyCode key = ToKeyCode(event.key.keysym.sym);
      if (key == KeyCode::None) break;
      if (event.type == SDL_KEYDOWN) engine.Service<Input>().PushKeyDown(key);
      else engine.Service<Input>().PushKeyUp(key);
      break;
    }
    case SDL_TEXTINPUT:
      // Text comes apart from key events, as UTF-8 after layout and input method have been
      // applied, so one keystroke may push both a key and a text.
      engine.Service<Input>().PushText(event.text.text);
      break;
    default:
      break;
  }
}

void SdlInput::HandleTouch(const SDL_TouchFingerEvent& event, Engine& engine) {
  // Finger positions are fractions of the window.
  const Vector2 pixels = window_.pixelSize();
  // Scaled straight to renderer pixels, so ToPixels is not needed: x = 0.5 on a 1080-pixel-wide
  // output gives 540.
  const Vector2 at{event.x * pixels.x, event.y * pixels.y};
  Input& input = engine.Service<Input>();
  if (event.type == SDL_FINGERDOWN) {
    // A second finger is ignored while the first is down; its later motion and lift fail the id
    // check below.
    if (fingerDown_) return;
    fingerDown_ = true;
    finger_ = event.fingerId;
    // The move goes first, because a finger can land far from the pointer's last position without
    // any motion in between.
    input.PushPointerMove(at);
    input.PushPointerDown(at, 0);
    return;
  }
  if (!fingerDown_ || event.fingerId != finger_) return;
  if (event.type == SDL_FINGERMOTION) {
    input.PushPointerMove(at);
  } else {
    input.PushPointerUp(at, 0);
    fingerDown_ = false;
  }
}

void SdlInput::HandleWindow(const SDL_WindowEvent& event, Engine& engine) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The size is asked from the window rather than taken from the event, whose numbers are in
      // window coordinates, not renderer pixels.
      Camera::SetScreenSize(window_.pixelSize());
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // The assignment in the argument records the new state and passes it on. The engine hears
      // changes only: focused_ starts true, so a first focus gain is not reported.
      if (!focused_) engine.SetFocus(focused_ = true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (focused_) engine.SetFocus(focused_ = false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!minimised_) engine.SetPause(minimised_ = true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      // Several of these events can follow one restore; the first clears the flag and the rest do
      // nothing.
      if (minimised_) engine.SetPause(minimised_ = false);
      break;
    default:
      break;
  }
}

}  // namespace engine::sdl
