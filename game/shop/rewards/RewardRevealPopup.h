#pragma once
// The part the reward popups share: icons made from reward records under `holder`, grown
// in one after the other, and only then the claim button. Claiming hides the popup and
// then runs the opener's `onTake` (what the rewards grant is the opener's business); a
// claim counts once per reveal, however often the button is pressed while the popup closes.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/templates/Template.h"
#include "game/battle/flow/TRewardData.h"
#include "game/shop/rewards/LevelRewardPickup_IconFactory.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Transform;
}  // namespace engine

namespace varnok {

class RewardRevealPopup : public UIComponent {
 public:
  engine::Ref<engine::Transform> holder;
  engine::TemplateRef iconTemplate;
  engine::Ref<engine::GameObject> claimButton;
  engine::AnimationCurve animCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float animDelay = 0.5f;  // seconds before the first icon
  float animTime = 0.5f;   // one icon's grow-in
  float animWait = 0.25f;  // between icon starts
  std::function<void()> onTake;

  // Replaces the icons with `rewards` and runs the reveal again.
  void ShowRewards(const std::vector<TRewardData>& rewards);
  // The claim button: hides, then runs onTake.
  void Button_Claim();

  // The icons of the current reveal, in reward order.
  const LevelRewardPickup_IconFactory::Icons& Icons() const { return icons_; }
  // The reveal has ended and the claim button is up.
  bool IsClaimable() const { return claimable_; }

  bool IsPopup() const override { return true; }
  void Prepare() override;

 protected:
  // The waits of the reveal follow real time, or the game's time scale.
  virtual bool RevealsInRealTime() const = 0;
  virtual void OnRevealStart() {}
  virtual void OnRevealEnd() {}

 private:
  engine::Routine RevealCrt(LevelRewardPickup_IconFactory::Icons icons);
  void SetClaimShown(bool shown);

  LevelRewardPickup_IconFactory::Icons icons_;
  engine::RoutineHandle reveal_;
  bool claimable_ = false;
};

}  // namespace varnok
