/*
 * Turns queued keyboard, pointer and text events into state that holds from one input phase to the
 * next. The Push functions only append to the queue; OnInput takes the whole queue in arrival
 * order and updates the flags, the pointer and the text. The static functions look up the current
 * engine's input and read that state through it.
 */
#include "engine/input/Input.h"

#include "engine/render/Camera.h"

namespace engine {

Input::Input(Engine& /*engine*/) {}

Input* Input::Find() {
  Engine* e = Engine::Current();
  return e ? e->FindService<Input>() : nullptr;
}

void Input::Enqueue(InputEvent event) { queue_.push_back(std::move(event)); }

void Input::PushPointerDown(Vector2 windowPixels, int button) {
  Enqueue({InputEvent::Kind::PointerDown, windowPixels, button, KeyCode::None, {}});
}
void Input::PushPointerMove(Vector2 windowPixels) {
  Enqueue({InputEvent::Kind::PointerMove, windowPixels, 0, KeyCode::None, {}});
}
void Input::PushPointerUp(Vector2 windowPixels, int button) {
  Enqueue({InputEvent::Kind::PointerUp, windowPixels, button, KeyCode::None, {}});
}
void Input::PushKeyDown(KeyCode key) { Enqueue({InputEvent::Kind::KeyDown, {}, 0, key, {}}); }
void Input::PushKeyUp(KeyCode key) { Enqueue({InputEvent::Kind::KeyUp, {}, 0, key, {}}); }
void Input::PushText(std::string utf8) { Enqueue({InputEvent::Kind::Text, {}, 0, KeyCode::None, std::move(utf8)}); }

// The down and up flags and the text describe a single phase, so they are cleared first; the held
// flags and the pointer carry over.
void Input::OnInput() {
  down_.reset();
  up_.reset();
  for (int b = 0; b < kMouseButtons; ++b) buttonDown_[b] = buttonUp_[b] = false;
  text_.clear();
  frame_.clear();
  // The swap hands over the batch and leaves the queue empty for the next phase. Without the clear
  // before it, the previous events would land back in the queue and be replayed.
  frame_.swap(queue_);
  for (const InputEvent& e : frame_) {
    switch (e.kind) {
      case InputEvent::Kind::KeyDown:
        // A held key repeating is not a new press.
        if (Valid(e.key) && !held_[Index(e.key)]) {
          held_[Index(e.key)] = true;
          down_[Index(e.key)] = true;
        }
        break;
      case InputEvent::Kind::KeyUp:
        // A release counts only for a key known to be held, so a stray one sets nothing. Down and
        // up in one batch leave both flags set and the key not held.
        if (Valid(e.key) && held_[Index(e.key)]) {
          held_[Index(e.key)] = false;
          up_[Index(e.key)] = true;
        }
        break;
      case InputEvent::Kind::PointerDown:
        // The position is taken even when the button is out of range or already held.
        pointer_ = e.position;
        if (ValidButton(e.button) && !buttonHeld_[e.button]) {
          buttonHeld_[e.button] = true;
          buttonDown_[e.button] = true;
        }
        break;
      case InputEvent::Kind::PointerMove:
        pointer_ = e.position;
        break;
      case InputEvent::Kind::PointerUp:
        pointer_ = e.position;
        if (ValidButton(e.button) && buttonHeld_[e.button]) {
          buttonHeld_[e.button] = false;
          buttonUp_[e.button] = true;
        }
        break;
      case InputEvent::Kind::Text:
        text_ += e.text;
        break;
    }
  }
}

bool Input::GetKey(KeyCode key) {
  const Input* in = Find();
  return in && in->IsHeld(key);
}
bool Input::GetKeyDown(KeyCode key) {
  const Input* in = Find();
  return in && in->WentDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
  const Input* in = Find();
  return in && in->WentUp(key);
}
bool Input::GetMouseButton(int button) {
  const Input* in = Find();
  return in && in->IsButtonHeld(button);
}
bool Input::GetMouseButtonDown(int button) {
  const Input* in = Find();
  return in && in->ButtonWentDown(button);
}
bool Input::GetMouseButtonUp(int button) {
  const Input* in = Find();
  return in && in->ButtonWentUp(button);
}
// Looks at keys only; mouse buttons do not count.
bool Input::anyKey() {
  const Input* in = Find();
  return in && in->anyHeld();
}
bool Input::anyKeyDown() {
  const Input* in = Find();
  return in && in->anyWentDown();
}

Vector2 Input::pointerPosition() {
  const Input* in = Find();
  return in ? in->pointerPixels() : Vector2{};
}

Vector2 Input::mousePosition() {
  const Vector2 p = pointerPosition();
  // Flips y: on a screen 600 high, a pointer 100 below the top reads 500.
  return {p.x, Camera::screenSize().y - p.y};
}

std::string Input::inputString() {
  const Input* in = Find();
  return in ? in->text() : std::string();
}

}  // namespace engine
