/*
 * Turns a click on the popup's button into a request for the speed-up advert, with no callback of
 * its own.
 */
#include "game/ui/battle/GameSpeedForAD.h"

#include "engine/ui/Button.h"
#include "game/ui/battle/SpeedUpAdvert.h"

namespace varnok {

void GameSpeedForAD::Prepare() {
  if (engine::Button* b = button.get()) Track(b->onClick.AddListener([this] { Button_AD(); }));
}

void GameSpeedForAD::Button_AD() {
  RequestSpeedUpAdvert(nullptr);
  Hide();
}

}  // namespace varnok
