/*
 * Turns a click of button 0 into onClick while interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& data) {
  if (data.button != 0 || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
