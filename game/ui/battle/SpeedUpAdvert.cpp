/*
 * Offers the speed-up reward to the battle that asked for it, holding that battle weakly while the
 * advert plays and comparing it with the running one when the reward arrives.
 */
#include "game/ui/battle/SpeedUpAdvert.h"

#include <memory>

#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"
#include "game/services/AdsController.h"

namespace varnok {

bool RequestSpeedUpAdvert(std::function<void()> onUnlocked) {
  GameManager* gm = GameManager::Instance();
  const std::weak_ptr<BattleSession> asking = gm ? gm->Session : nullptr;
  return AdsController::ActivateWithRewardedVideo(
      [asking, onUnlocked = std::move(onUnlocked)] {
        const std::shared_ptr<BattleSession> session = asking.lock();
        GameManager* now = GameManager::Instance();
        // A finished session may still be alive, so it must also be the current one.
        if (!session || now == nullptr || now->Session != session) return;
        session->State().IsSpeedUpAdShowed = true;
        if (onUnlocked) onUnlocked();
      },
      "speedUp", "speedUp", "", 0);
}

}  // namespace varnok
