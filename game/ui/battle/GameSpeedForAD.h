#pragma once
// The speed-up advert popup: one button that asks for a rewarded advert and, when it is
// watched, unlocks the battle's speed selector. Nothing in the game opens it (the battle
// screen has its own button for the same advert); it stays for scenes that place it.
#include "engine/core/Object.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
}  // namespace engine

namespace varnok {

class GameSpeedForAD : public UIComponent {
 public:
  engine::Ref<engine::Button> button;

  // Asks for the advert and hides the popup at once, without waiting for it.
  void Button_AD();

  bool IsPopup() const override { return true; }
  void Prepare() override;
};

}  // namespace varnok
