/*
 * Small helpers that the item screens share for filling widgets, emptying holders and showing
 * warnings. The setters accept unset references and then do nothing, so callers need no checks of
 * their own. ClearChildren and HasLiveChild both treat a child awaiting destruction as already
 * gone.
 */
#include "game/items/ui/ItemViews.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/ui/flytext/FlyText.h"
#include "game/ui/flytext/UIFlyText.h"
#include "game/ui/shell/UIMain.h"

namespace varnok::ItemViews {

void SetActive(const engine::Ref<engine::GameObject>& node, bool on) {
  if (engine::GameObject* o = node.get()) o->SetActive(on);
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.get()) t->SetText(std::move(text));
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
  engine::Image* i = image.get();
  if (i == nullptr) return;
  i->sprite = sprite;
  // Without a sprite the image is switched off, and a later sprite switches it back on.
  i->SetEnabled(sprite != nullptr);
}

void SetColor(const engine::Ref<engine::Image>& image, engine::Color color) {
  if (engine::Image* i = image.get()) i->color = color;
}

void ClearChildren(engine::Transform* holder) {
  if (holder == nullptr) return;
  // A copy: destroying does not change the list, but switching off may run callbacks.
  const std::vector<engine::GameObject*> children = holder->gameObject()->children();
  for (engine::GameObject* child : children) {
    if (child->destroyPending()) continue;
    // Destruction is deferred, so the child is switched off now to disappear before its
    // replacements are added.
    child->SetActive(false);
    engine::Destroy(child);
  }
}

// Skips children awaiting destruction, so a holder that was just cleared counts as empty.
bool HasLiveChild(const engine::Transform* holder) {
  if (holder == nullptr) return false;
  for (const engine::GameObject* child : holder->gameObject()->children())
    if (!child->destroyPending()) return true;
  return false;
}

// Clamping keeps each channel at two hex digits. A grey of 0.5 with alpha 1 gives #808080FF, as
// 127.5 rounds up to 128.
std::string ColorCode(engine::Color color) {
  const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

void ShowWarning(const engine::Component& screen, const engine::TemplateRef& tmpl, const std::string& text) {
  // Logged first, so the message is recorded even when no fly text can be shown.
  engine::LogInfo("{}: {}", screen.DebugPath(), text);
  UIMain* root = UIMain::main();
  UIFlyText* spawner = root ? root->FlyText() : nullptr;
  const auto* from = engine::RectTransform::Of(screen.transform());
  if (spawner == nullptr || from == nullptr) return;
  // An unset template falls back to the spawner's own.
  const engine::TemplateRef& label = tmpl ? tmpl : spawner->canvasTemplate;
  if (FlyText* fly = spawner->AddTextCanvas(label, *from, text, engine::Color::white(), {2, 2, 2}, 1))
    fly->SetColor(fly->defaultColor);
}

// Stored levels start at zero, so 0 reads as 1 lvl.
std::string LevelTitle(int upgradeLevel) { return std::to_string(upgradeLevel + 1) + " lvl"; }

}  // namespace varnok::ItemViews
