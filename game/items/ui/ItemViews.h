#pragma once
// The small writes every item screen makes to its nodes. Each does nothing for a node the
// template leaves out, so a screen's optional parts can simply be missing.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/templates/Template.h"

namespace engine {
class Image;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace engine {
class Component;
}  // namespace engine

namespace varnok::ItemViews {

void SetActive(const engine::Ref<engine::GameObject>& node, bool on);
void SetLabel(const engine::Ref<engine::Text>& label, std::string text);
// The image shows `sprite`; an image without one is switched off rather than drawn as a
// plain rectangle.
void SetSprite(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite);
void SetColor(const engine::Ref<engine::Image>& image, engine::Color color);

// Switches the children of `holder` off and destroys them at the end of the frame, so the
// layouts and the "is it empty" tests of this frame already see the holder empty.
void ClearChildren(engine::Transform* holder);
// Some child of `holder` is not on its way out.
bool HasLiveChild(const engine::Transform* holder);

// "#RRGGBBAA" in upper-case hexadecimal, the code perk descriptions are coloured with.
std::string ColorCode(engine::Color color);

// The item screens' warning: `text` rising from the middle of `screen` at twice its size
// for a second of real time, in `tmpl`'s own colour (the fly-text spawner's default label
// without one). Logged as well, so a run without a screen still says why nothing happened.
void ShowWarning(const engine::Component& screen, const engine::TemplateRef& tmpl, const std::string& text);

// How every item picture titles an upgrade level: level 0 is "1 lvl".
std::string LevelTitle(int upgradeLevel);

}  // namespace varnok::ItemViews
