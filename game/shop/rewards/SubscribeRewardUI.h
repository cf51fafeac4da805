#pragma once
// The subscriber's daily reward popup: the reward popup's reveal with its waits on game
// time, no extra buttons, and the list it shows kept in `reward`.
#include <functional>
#include <vector>

#include "game/shop/rewards/RewardRevealPopup.h"

namespace varnok {

class SubscribeRewardUI : public RewardRevealPopup {
 public:
  std::vector<TRewardData> reward;

  using UIComponent::Show;
  // `count` is carried for the callers' sake and changes nothing.
  void Show(int count, const std::vector<TRewardData>& rewards, std::function<void()> onTake);

 protected:
  bool RevealsInRealTime() const override { return false; }
};

}  // namespace varnok
