#pragma once
// The popup that hands the player a batch of rewards: the icons are revealed one after
// the other in real time (it plays while the battle is paused), then the claim button and
// the opener's extra buttons appear. The chests' extra buttons call ShowRewards to show
// the next batch in the open popup, so the first opener's onTake and listener stay.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/templates/Template.h"
#include "game/shop/rewards/IRewardExtraButtonListener.h"
#include "game/shop/rewards/RewardRevealPopup.h"

namespace varnok {

class RewardUI : public RewardRevealPopup {
 public:
  engine::Ref<engine::Transform> extraButtonHolder;
  engine::TemplateRef extraButtonTemplate;

  using UIComponent::Show;
  // Opens the popup with `rewards`; `onTake` and `listener` may be absent. A listener that
  // is a scene component is dropped once it is destroyed.
  void Show(const std::vector<TRewardData>& rewards, std::function<void()> onTake,
            IRewardExtraButtonListener* listener);

  // The listener of the last Show; null when none or when it is gone.
  IRewardExtraButtonListener* ExtraButtonListener() const;

 protected:
  bool RevealsInRealTime() const override { return true; }
  void OnRevealStart() override;
  void OnRevealEnd() override;

 private:
  IRewardExtraButtonListener* extraButtonListener_ = nullptr;
  engine::Ref<engine::Object> listenerObject_;  // set when the listener is a scene object
};

}  // namespace varnok
