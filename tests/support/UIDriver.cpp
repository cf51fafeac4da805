#include "tests/support/UIDriver.h"

#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace varnok::test {

namespace {

bool NameMatches(const engine::GameObject& object, std::string_view name) {
  const std::string& own = object.name();
  return own == name || (own.size() == name.size() + 7 && own.starts_with(name) && own.ends_with("(Clone)"));
}

std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    if (slash != 0) parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

engine::GameObject* FindPath(const std::vector<engine::GameObject*>& level, const std::vector<std::string_view>& parts,
                             size_t at) {
  for (engine::GameObject* candidate : level) {
    if (candidate->destroyPending() || !NameMatches(*candidate, parts[at])) continue;
    if (at + 1 == parts.size()) return candidate;
    if (engine::GameObject* found = FindPath(candidate->children(), parts, at + 1)) return found;
  }
  return nullptr;
}

void Pointer(GameDriver& driver, engine::InputEvent::Kind kind, engine::Vector2 canvasPoint, float dt) {
  engine::InputEvent e;
  e.kind = kind;
  e.position = engine::CanvasScaler::CanvasToScreen(canvasPoint);
  driver.engine().Service<engine::Input>().Enqueue(e);
  // Routed by the event system in the input phase; make sure it exists to route it.
  driver.engine().Service<engine::UIEventSystem>();
  driver.Step(dt);
}

}  // namespace

engine::GameObject* FindUI(GameDriver& driver, const std::string& path) {
  const std::vector<std::string_view> parts = Split(path);
  if (parts.empty()) return nullptr;
  engine::GameObject* found = FindPath(driver.engine().scene().roots(), parts, 0);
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
