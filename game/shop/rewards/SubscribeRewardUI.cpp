/*
 * Keeps a copy of the list in `reward`, stores the claim callback and starts the shared reveal.
 */
#include "game/shop/rewards/SubscribeRewardUI.h"

namespace varnok {

void SubscribeRewardUI::Show(int /*count*/, const std::vector<TRewardData>& rewards, std::function<void()> take) {
  UIComponent::Show();
  reward = rewards;
  onTake = std::move(take);
  ShowRewards(reward);
}

}  // namespace varnok
