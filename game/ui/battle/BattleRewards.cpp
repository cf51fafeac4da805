/*
 * Routes the showing, wording and granting of rewards through one shared set of replaceable
 * functions, with a built-in fallback for each one left empty. Show grants nothing by itself: it
 * ends in the caller's onTake, and the battle screen calls Apply from there for each reward.
 */
#include "game/ui/battle/BattleRewards.h"

#include "engine/log/Log.h"
#include "engine/ui/text/NumberFormat.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/PlayerHolder.h"

namespace varnok {

BattleRewards& BattleRewards::Current() {
  // Built on the first call, so installing functions during start-up does not depend on the order
  // of static initialization.
  static BattleRewards current;
  return current;
}

void BattleRewards::Show(const std::vector<TRewardData>& rewards, std::function<void()> onTake) {
  if (const PopupFn& popup = Current().ShowRewardPopup) {
    popup(rewards, std::move(onTake));
    return;
  }
  if (onTake) onTake();
}

std::string BattleRewards::Text(const TRewardData& reward) {
  if (const TextFn& text = Current().RewardText) return text(reward);
  if (reward.type == RewardType::Currency) {
    const CurrencyItemConfig* config = CurrencyConfig::Find(reward.data1);
    return engine::FormatComposite("<sprite index={0}>{1}", config ? config->spriteIndex : 0, reward.count);
  }
  return reward.data1;
}

void BattleRewards::Apply(const TRewardData& reward) {
  if (const ApplyFn& apply = Current().ApplyReward) {
    apply(reward);
    return;
  }
  if (reward.type != RewardType::Currency) {
    engine::LogError("BattleRewards: no grant for item reward {} is installed", reward.data1);
    return;
  }
  GameManager* gm = GameManager::Instance();
  // With no level running there is no battle balance to credit, so the player's own holder takes
  // the amount.
  if (gm == nullptr || !gm->Level) {
    PlayerHolder::Instance().CurrencyHolder().Add(reward.data1, reward.count);
    return;
  }
  // Inside a level only the battle's own currency can be granted.
  if (!reward.CanGrantInBattle()) {
    engine::LogError("BattleRewards: {} cannot be granted during a battle", reward.data1);
    return;
  }
  // The manager's balance and the session's holder rise by the same count: 30 Core and a reward of
  // 20 make 50.
  gm->SetCoreCurrency(gm->CoreCurrency() + reward.count);
  if (gm->Session) gm->Session->CurrencyHolder().Add(reward.data1, reward.count);
}

}  // namespace varnok
