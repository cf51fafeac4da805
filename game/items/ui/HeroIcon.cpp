/*
 * Forwards presses of the node's button to OnClick, which is read at each press and so can be set
 * after Awake.
 */
#include "game/items/ui/HeroIcon.h"

#include "engine/ui/Button.h"

namespace varnok {

void HeroIcon::Awake() {
  if (engine::Button* button = gameObject()->GetComponent<engine::Button>())
    Track(button->onClick.AddListener([this] { OnButtonClick(); }));
}

void HeroIcon::OnButtonClick() {
  if (OnClick) OnClick();
}

}  // namespace varnok
