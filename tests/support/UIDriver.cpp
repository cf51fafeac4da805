/*
 * Turns test gestures into engine input for the booted game. Pointer and key helpers queue events
 * and then step one frame, in which they are handled. Press instead goes straight to the event
 * system and steps nothing, so a test steps the driver itself to see later effects.
 */
#include "tests/support/UIDriver.h"

#include "engine/core/ScenePath.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace varnok::test {

namespace {

void Pointer(GameDriver& driver, engine::InputEvent::Kind kind, engine::Vector2 canvasPoint, float dt) {
  engine::InputEvent e;
  e.kind = kind;
  // Tests speak in canvas units while input events carry screen positions, so the point is
  // converted before it is queued.
  e.position = engine::CanvasScaler::CanvasToScreen(canvasPoint);
  driver.engine().Service<engine::Input>().Enqueue(e);
  // Routed by the event system in the input phase; make sure it exists to route it.
  driver.engine().Service<engine::UIEventSystem>();
  driver.Step(dt);
}

}  // namespace

engine::GameObject* FindUI(GameDriver& driver, const std::string& path) {
  engine::GameObject* found = engine::FindByPath(driver.engine().scene(), path);
  // A node without a rect transform counts as not found, so Press reports it with the same reason
  // as a missing path.
  if (found == nullptr || dynamic_cast<engine::RectTransform*>(found->transform()) == nullptr) return nullptr;
  return found;
}

engine::PressResult Press(GameDriver& driver, const std::string& path) {
  engine::GameObject* node = FindUI(driver, path);
  if (node == nullptr) return {false, "no UI node at " + path};
  return driver.engine().Service<engine::UIEventSystem>().TryPress(node);
}

void PressKey(GameDriver& driver, engine::KeyCode key, float dt) {
  auto& input = driver.engine().Service<engine::Input>();
  // Both edges are queued before the step, so one frame receives the whole tap and the key is not
  // left down for later frames.
  input.PushKeyDown(key);
  input.PushKeyUp(key);
  driver.Step(dt);
}

void PointerDown(GameDriver& driver, engine::Vector2 canvasPoint, float dt) {
  Pointer(driver, engine::InputEvent::Kind::PointerDown, canvasPoint, dt);
}

void PointerMove(GameDriver& driver, engine::Vector2 canvasPoint, float dt) {
  Pointer(driver, engine::InputEvent::Kind::PointerMove, canvasPoint, dt);
}

void PointerUp(GameDriver& driver, engine::Vector2 canvasPoint, float dt) {
  Pointer(driver, engine::InputEvent::Kind::PointerUp, canvasPoint, dt);
}

}  // namespace varnok::test
