#pragma once
// What the game does with a reward record (TRewardData) outside the battle's own kill
// pay-outs: scaling it, resolving a random currency into concrete amounts under the
// currencies' caps, granting it, and the short text that names it. Records are values:
// nothing here changes a configured record.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/battle/flow/TRewardData.h"
#include "game/core/CurrencyItemsData.h"

namespace varnok {

class CurrencyItemConfig;
struct ItemInfo;

// A currency record of the amount's id and count.
TRewardData RewardFromCurrency(const CurrencyItemData& amount);
// The same record with its count multiplied (saturating).
TRewardData operator*(const TRewardData& reward, int factor);

// The currency configuration `data1` names; null (logged) when there is none.
const CurrencyItemConfig* RewardCurrencyInfo(const TRewardData& reward);
// The item definition `data1` names; null when there is none.
std::shared_ptr<const ItemInfo> RewardItemInfo(const TRewardData& reward);
// The colour of the rarity an item record names, as an item of that kind and rarity wears
// it; white when the kind or the rarity is unknown.
engine::Color RewardItemColor(const TRewardData& reward);

// Unpacks one currency record with `count` draws: each draw asks the currency's
// configuration for an id, offering only currencies still below their cap in a running
// total of the player's wallet plus what `earlier` already holds and the draws so far.
// One record per drawn id, in first-drawn order; a draw that finds no candidate is lost.
std::vector<TRewardData> UnpackRandomCurrency(const TRewardData& reward, const std::vector<TRewardData>& earlier,
                                              int count);
// Unpacks a whole list in order; item records pass through as copies.
std::vector<TRewardData> UnpackRandomCurrency(const std::vector<TRewardData>& rewards);

// Grants the record: an item joins the saved items at its kind's start rarity; a currency
// goes to the player's wallet, or, while a level is loaded, only "Core" goes to the battle.
// Any other currency during a level throws std::logic_error and grants nothing.
void ApplyReward(const TRewardData& reward);

// "<sprite index=N>count" for a currency, "<color=#RRGGBB>Title</color>" for an item.
std::string RewardText(const TRewardData& reward);

}  // namespace varnok
