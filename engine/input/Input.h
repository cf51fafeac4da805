#pragma once
// Keyboard and pointer input. Front ends and the test driver queue events as they arrive;
// the queue is worked through in the frame's input phase, so game code sees one consistent
// state for the whole frame: keys and buttons held, and those that went down or up in this
// frame (a tap within one frame counts as both). Pointer positions arrive in window pixels
// (origin top-left, y down); the UI event system routes the pointer events to the UI.
//
//   engine.Service<Input>().PushKeyDown(KeyCode::Q);  // a front end
//   if (Input::GetKeyDown(KeyCode::Q)) ...            // game code, in this frame
#include <bitset>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {

struct InputEvent {
  enum class Kind : uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };
  Kind kind = Kind::PointerMove;
  Vector2 position;  // window pixels, pointer events
  int button = 0;    // 0 primary, 1 secondary, 2 middle
  KeyCode key = KeyCode::None;
  std::string text;  // UTF-8, text events
};

class Input : public EngineService {
 public:
  static constexpr int kMouseButtons = 3;

  explicit Input(Engine& engine);

  // The current engine's input; null when nothing created it yet.
  static Input* Find();

  // Queued until the next input phase.
  void Enqueue(InputEvent event);
  void PushPointerDown(Vector2 windowPixels, int button = 0);
  void PushPointerMove(Vector2 windowPixels);
  void PushPointerUp(Vector2 windowPixels, int button = 0);
  void PushKeyDown(KeyCode key);
  void PushKeyUp(KeyCode key);
  void PushText(std::string utf8);

  void OnInput() override;
  // The events worked through in this frame's input phase, in order.
  const std::vector<InputEvent>& frameEvents() const { return frame_; }

  bool IsHeld(KeyCode key) const { return Valid(key) && held_[Index(key)]; }
  bool WentDown(KeyCode key) const { return Valid(key) && down_[Index(key)]; }
  bool WentUp(KeyCode key) const { return Valid(key) && up_[Index(key)]; }
  bool IsButtonHeld(int button) const { return ValidButton(button) && buttonHeld_[button]; }
  bool ButtonWentDown(int button) const { return ValidButton(button) && buttonDown_[button]; }
  bool ButtonWentUp(int button) const { return ValidButton(button) && buttonUp_[button]; }
  // Window pixels, origin top-left.
  Vector2 pointerPixels() const { return pointer_; }
  const std::string& text() const { return text_; }
  bool anyHeld() const { return held_.any(); }
  bool anyWentDown() const { return down_.any(); }

  // The same for the current engine; false / zero when no input exists.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool anyKey();
  static bool anyKeyDown();
  // Pixels from the bottom-left of the screen, the camera's screen space, so it goes
  // straight into Camera::ScreenPointToRay.
  static Vector2 mousePosition();
  // Window pixels (origin top-left), what CanvasScaler::ScreenToCanvas takes.
  static Vector2 pointerPosition();
  // Text typed in this frame.
  static std::string inputString();

 private:
  static bool Valid(KeyCode key) { return key != KeyCode::None && static_cast<size_t>(key) < kKeyCodeCount; }
  static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
  static bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

  std::vector<InputEvent> queue_;
  std::vector<InputEvent> frame_;
  std::bitset<kKeyCodeCount> held_, down_, up_;
  bool buttonHeld_[kMouseButtons] = {};
  bool buttonDown_[kMouseButtons] = {};
  bool buttonUp_[kMouseButtons] = {};
  Vector2 pointer_;
  std::string text_;
};

}  // namespace engine
