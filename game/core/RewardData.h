#pragma once
// Reward actions that a shop product grants: lasting currency, or a permanent raise of
// the player's global kill-reward multipliers.
#include "game/core/PlayerHolder.h"

namespace varnok {

class RewardData {
 public:
  virtual ~RewardData() = default;
  // Grants to the live player.
  void GiveReward() const { GiveReward(PlayerHolder::Instance()); }
  virtual void GiveReward(PlayerHolder& player) const = 0;
};

class AddCurrency : public RewardData {
 public:
  int addMetaCurrency = 0;
  int addHardCurrency = 0;  // configured but never granted: there is no hard currency

  void GiveReward(PlayerHolder& player) const override;
};

// Multiplies the saved global multipliers. A factor left out of the configuration is 1,
// so a product that raises one multiplier leaves the others as they are.
class MultiplyGlobalMultiplier : public RewardData {
 public:
  float globalExpMultiplier = 1;
  float globalCoreCurrencyMultiplier = 1;  // stored as "globalСoreCurrencyMultiplier", Cyrillic С
  float globalMetaCurrencyMultiplier = 1;

  void GiveReward(PlayerHolder& player) const override;
};

}  // namespace varnok
