/*
 * Turns press events and interactability into a tint. Pointer handlers and OnDisable change
 * pressed_, and ApplyTint combines it with IsInteractable; LateUpdate repeats this, so a flag or
 * canvas group changed without a pointer event still shows.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  return CanvasGroup::Resolve(gameObject()).interactable;
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData& data) {
  if (data.button != 0 || !IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData& /*data*/) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = TargetGraphic()) g->SetStateTint(Color::white());
}

void Selectable::ApplyTint() {
  if (transition != SelectableTransition::ColorTint) return;
  Graphic* g = TargetGraphic();
  if (g == nullptr) return;
  // Disabled wins over pressed: a widget that stops being interactable mid-press shows
  // disabledColor even while pressed_ is still set.
  const Color state = !IsInteractable() ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
  g->SetStateTint(state * colors.colorMultiplier);
}

}  // namespace engine
