/*
 * Applies rewards to the given player: currency through the wallet, multipliers directly on the
 * saved record.
 */
#include "game/core/RewardData.h"

#include <string>

#include "game/core/GameConstants.h"

namespace varnok {

void AddCurrency::GiveReward(PlayerHolder& player) const {
  player.CurrencyHolder().Add(std::string(GameConstants::CurrencyMeta), addMetaCurrency);
}

void MultiplyGlobalMultiplier::GiveReward(PlayerHolder& player) const {
  PlayerState& state = player.State().PlayerState;
  // Factors compound across grants: from 1, a factor of 1.5 granted twice gives 2.25.
  state.GlobalCurrencyExpMultiplier *= globalExpMultiplier;
  state.GlobalCoreCurrencyMultiplier *= globalCoreCurrencyMultiplier;
  state.GlobalMetaCurrencyMultiplier *= globalMetaCurrencyMultiplier;
}

}  // namespace varnok
