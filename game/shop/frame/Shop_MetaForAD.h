#pragma once
// The crystals panel: once a calendar day the player claims crystals for free, and after
// that for a rewarded advert whenever the cool-down of `timerAD` seconds since the last one
// has run out. The amounts come from the crystal table at the shop stage, claim stage 0
// before the day's free claim and 1 after. The free claim is offered only on a day later
// than every day already claimed, so setting the device clock back never brings it again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/shop/ShopNotification.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace varnok {

class Shop_MetaForAD : public engine::Component, public ShopNotification {
 public:
  int timerAD = 0;
  engine::Ref<engine::Text> crystallGain;
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::GameObject> freeGO;  // shown while an advert claim is ready
  engine::Ref<engine::Button> buttonAD;
  engine::Ref<engine::Button> buttonFree;

  // The crystals a claim gives now.
  int MetaValue() const;
  bool IsADReady() const;
  // Today lies after every day on which the free claim was taken.
  bool IsFreeClaimOffered() const;
  // Refreshes the amount, the buttons, the timer text and the red dot.
  void CheckTimer();
  // Opens the reward popup; its claim button grants the day's free crystals.
  void OnClickFree();
  // Grants the crystals for a rewarded advert, then shows them.
  void OnClickAD();

 protected:
  void Start() override;

 private:
  void ClaimFree();
};

}  // namespace varnok
