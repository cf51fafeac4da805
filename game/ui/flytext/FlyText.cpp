#include "game/ui/flytext/FlyText.h"

#include "engine/core/GameObject.h"
#include "engine/render/Look.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/HelperScene.h"

namespace varnok {

void FlyText::SetText(const std::string& value) {
  if (engine::Text* t = text.get()) t->SetText(value);
  if (engine::Look* l = look.get()) l->label = value;
}

void FlyText::SetColor(engine::Color color) {
  color_ = color;
  if (engine::Text* t = text.get()) t->color = color;
  if (engine::Look* l = look.get()) l->labelColor = color;
}

void FlyText::SetAlpha(float alpha) {
  if (engine::CanvasGroup* g = canvasGroup.get()) g->alpha = alpha;
  if (engine::Look* l = look.get()) l->labelColor.a = color_.a * alpha;
}

void FlyText::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
  if (engine::Image* i = image.get()) i->sprite = std::move(sprite);
}

namespace {

// A part on a child node goes off with its node; one on the label's own node is only
// disabled, so the label itself stays on.
void ShowPart(engine::Component* part, const engine::GameObject* label, bool show) {
  if (part == nullptr) return;
  if (part->gameObject() == label) part->SetEnabled(show);
  else Helper::SafeSetActive(part->gameObject(), show);
}

}  // namespace

void FlyText::ShowIcon(bool show) { ShowPart(image.get(), gameObject(), show); }

void FlyText::ShowText(bool show) { ShowPart(text.get(), gameObject(), show); }

}  // namespace varnok
