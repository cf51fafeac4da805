#pragma once
// A reward record as configuration writes it: a currency with an amount, or an item. The
// battle reads only currency records (wave rewards); the reward line, packs and chests
// grant and show the rest.
#include <string>

#include "game/core/GameConstants.h"

namespace varnok {

enum class RewardType : int32_t {
  Currency = 0,
  Item = 1,
};

struct TRewardData {
  RewardType type = RewardType::Currency;
  int count = 1;
  std::string data1;  // the currency id, or the item id
  std::string data2;  // an item's rarity id; empty for currencies

  RewardType GetRewardType() const { return type; }
  int Count() const { return count; }
  const std::string& CurrencyID() const { return data1; }
  const std::string& ItemID() const { return data1; }
  const std::string& ItemRarity() const { return data2; }

  // Whether it can be granted while a level is loaded: an item, or the battle's own Core.
  // Every other currency lives in the player's wallet, which a battle does not touch.
  bool CanGrantInBattle() const { return type == RewardType::Item || data1 == GameConstants::CurrencyCore; }

  TRewardData Copy() const { return *this; }
  bool operator==(const TRewardData&) const = default;
};

}  // namespace varnok
