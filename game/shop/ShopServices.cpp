/*
 * Reaches the wallet through the player and the screens through the UI root, coping with a root or
 * screen that is absent. A missing reward popup is logged and the claim runs at once, while a
 * missing lobby is passed over silently.
 */
#include "game/shop/ShopServices.h"

#include "engine/log/Log.h"
#include "game/core/PlayerHolder.h"
#include "game/shop/rewards/RewardUI.h"
#include "game/ui/lobby/LobbyUI.h"
#include "game/ui/shell/UIMain.h"

namespace varnok::ShopServices {

CurrencyHolder& Wallet() { return PlayerHolder::Instance().CurrencyHolder(); }

RewardUI* Popup() {
  UIMain* root = UIMain::main();
  RewardUI* popup = root ? root->Get<RewardUI>() : nullptr;
  if (popup == nullptr) engine::LogError("Shop: no RewardUI screen to show the rewards");
  return popup;
}

void ShowRewards(const std::vector<TRewardData>& rewards, std::function<void()> onTake,
                 IRewardExtraButtonListener* listener) {
  RewardUI* popup = Popup();
  if (popup == nullptr) {
    // `onTake` is optional, and calling an empty std::function would throw.
    if (onTake) onTake();
    return;
  }
  popup->Show(rewards, std::move(onTake), listener);
}

void RefreshLobby() {
  UIMain* root = UIMain::main();
  if (LobbyUI* lobby = root ? root->Get<LobbyUI>() : nullptr) lobby->UpdateContent();
}

}  // namespace varnok::ShopServices
