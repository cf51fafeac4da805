#pragma once
// What every shop panel does around a grant: the player's wallet, the reward popup, the
// lobby refresh that brings new items to the items page, and the save that follows every
// purchase (what the player pays for is written at once, not at the next autosave).
#include <functional>
#include <vector>

#include "game/battle/flow/TRewardData.h"

namespace varnok {

class CurrencyHolder;
class IRewardExtraButtonListener;
class RewardUI;

namespace ShopServices {

CurrencyHolder& Wallet();
// The reward popup; null (logged) when the screens have none.
RewardUI* Popup();
// Opens the reward popup; without one the claim runs at once, so nothing is lost.
void ShowRewards(const std::vector<TRewardData>& rewards, std::function<void()> onTake = {},
                 IRewardExtraButtonListener* listener = nullptr);
// The lobby's refresh: its pages, items and shop included.
void RefreshLobby();

}  // namespace ShopServices

}  // namespace varnok
