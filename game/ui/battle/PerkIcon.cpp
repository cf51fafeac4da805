/*
 * Plays a card's reaction to a choice and switches a star between its looks. OnSelect pulses the
 * chosen card and OnSelectOther darkens the rest; both first make the card's button dead.
 * IsAnimated tells the popup when the pulse is over.
 */
#include "game/ui/battle/PerkIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/HelperRoutines.h"

namespace varnok {

// Every node is set on each call, so the previous look is switched off without having to be known.
void PerkStar::Show(Look look) {
  look_ = look;
  const auto set = [](const engine::Ref<engine::GameObject>& node, bool on) {
    if (engine::GameObject* o = node.get()) o->SetActive(on);
  };
  set(empty, look == Look::Empty);
  set(select, look == Look::Select);
  set(filled, look == Look::Filled);
  set(highlight, look == Look::Highlight);
  set(ultimate, look == Look::Ultimate);
}

void PerkIcon::StopResponding() {
  if (engine::Button* b = button.get()) b->interactable = false;
}

void PerkIcon::OnSelect(float t) {
  StopResponding();
  IsAnimated = true;
  if (gameObject()->activeInHierarchy()) StartRoutine(SelectCrt(t));
  else IsAnimated = false;
}

void PerkIcon::OnSelectOther(float t) {
  StopResponding();
  if (darkImage && gameObject()->activeInHierarchy()) StartRoutine(DarkenCrt(t));
}

engine::Routine PerkIcon::SelectCrt(float t) {
  const engine::Vector3 start = transform()->localScale();
  co_await Helper::CrtRT(t, [this, start](float p) {
    // The half sine starts and ends at the original scale: the factor is 1 at p = 0, 1 + kPulse at
    // p = 0.5 and 1 again at p = 1.
    const float grow = 1 + kPulse * std::sin(std::numbers::pi_v<float> * std::clamp(p, 0.0f, 1.0f));
    transform()->SetLocalScale(start * grow);
  });
  IsAnimated = false;
}

engine::Routine PerkIcon::DarkenCrt(float t) {
  if (engine::Image* dark = darkImage.get()) {
    dark->gameObject()->SetActive(true);
    // Clear before the fade, so an alpha set in the template does not flash.
    dark->color = engine::Color{0, 0, 0, 0};
  }
  co_await Helper::CrtRT(t, [this](float p) {
    if (engine::Image* dark = darkImage.get()) dark->color = engine::Color{0, 0, 0, kDarkAlpha * std::clamp(p, 0.0f, 1.0f)};
  });
}

}  // namespace varnok
