/*
 * Finds the local days still owed to the subscriber, shows one popup for them and pays on claim.
 * Check leads to CheckMissingReward, which gets the days from DaysDue, rolls the reward and gives
 * the popup a callback. That callback is what records days and grants rewards, and it reads the
 * saved list afresh. The list must stay ascending, since its last entry is taken as the newest day
 * paid.
 */
#include "game/shop/subscribe/SubscribeManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/core/Facade.h"
#include "game/core/GameState.h"
#include "game/core/SaveManager.h"
#include "game/shop/ShopServices.h"
#include "game/shop/TimeManager.h"
#include "game/shop/rewards/RewardRecord.h"
#include "game/shop/rewards/SubscribeRewardUI.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

namespace {

engine::Ref<SubscribeManager> gInstance;

}  // namespace

SubscribeManager* SubscribeManager::Instance() { return gInstance.get(); }

void SubscribeManager::Awake() {
  if (gInstance.get() == nullptr) gInstance = this;
}

void SubscribeManager::Start() {
  if (gInstance.get() != this) engine::Destroy(gameObject());
}

void SubscribeManager::OnDestroy() {
  // A duplicate manager being destroyed must not empty the slot that the live one holds.
  if (gInstance.get() == this) gInstance = nullptr;
}

void SubscribeManager::Check() { CheckMissingReward(TimeManager::LocalTicks()); }

std::vector<int64_t> SubscribeManager::DaysDue(const std::vector<int64_t>& paid, int64_t localTicks) const {
  const int64_t today = engine::Calendar::DayStart(localTicks);
  // A subscriber with no day on record is owed today alone, with no catch-up.
  if (paid.empty()) return {today};
  const int64_t last = paid.back();
  // Today already paid, or the clock set back behind the last day paid.
  if (today <= last) return {};
  std::vector<int64_t> days;
  const int cap = std::max(1, maxMissedDays);
  // Walks back from today so that the cap keeps the newest days. With day 10 paid last and today
  // day 13, it collects 13, 12, 11 and returns them reversed; with a cap of 2 it returns 12 and
  // 13, and once 13 is recorded day 11 is no longer due. A cap below 1 is treated as 1.
  for (int64_t day = today; day > last && static_cast<int>(days.size()) < cap; day -= engine::Calendar::kTicksPerDay)
    days.push_back(day);
  std::reverse(days.begin(), days.end());
  return days;
}

void SubscribeManager::CheckMissingReward(int64_t localTicks) {
  const std::vector<int64_t> days = DaysDue(Facade::State().PurchasesState.Subscribe_rewardDate, localTicks);
  if (days.empty()) return;
  UIMain* root = UIMain::main();
  SubscribeRewardUI* popup = root ? root->Get<SubscribeRewardUI>() : nullptr;
  if (popup == nullptr) {
    engine::LogError("SubscribeManager: no SubscribeRewardUI to show the daily reward");
    return;
  }
  // One roll serves every day of the catch-up.
  const std::vector<TRewardData> rolled = UnpackRandomCurrency(dailyReward.reward);
  const int count = static_cast<int>(days.size());
  // The days and the roll are captured by value because the claim comes after this method has
  // returned; the player gets exactly the amounts the popup showed, once per granted day.
  popup->Show(count, rolled, [days, rolled] {
    // Only days after the last one paid by then: a second claim of the same days pays nothing.
    std::vector<int64_t>& paid = Facade::State().PurchasesState.Subscribe_rewardDate;
    int granted = 0;
    for (int64_t day : days) {
      // Each push moves `paid.back()` forward, which works because `days` is ascending. If days 11
      // to 13 were offered and 12 has been recorded since, just 13 is added and `granted` is 1.
      if (!paid.empty() && day <= paid.back()) continue;
      paid.push_back(day);
      ++granted;
    }
    for (int i = 0; i < granted; ++i)
      for (const TRewardData& record : rolled) ApplyReward(record);
    // Saving comes after both the day records and the grants, so one save holds the two together.
    if (granted > 0) SaveManager::SaveNow();
    ShopServices::RefreshLobby();
  });
}

}  // namespace varnok
