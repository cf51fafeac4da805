#pragma once
// The subscriber's daily reward: every time the lobby is shown, one popup pays the reward
// once for every local calendar day since the last day paid, rolled once and multiplied.
// A day counts as paid only once the popup is claimed. A clock set back behind the last
// day paid shows and pays nothing; a clock set far ahead pays at most `maxMissedDays` days
// and records only those, so the saved list grows by no more than that at once.
//
// One manager holds the slot: the first one made; any later one removes its own object
// when it starts.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/battle/flow/TRewardData.h"

namespace varnok {

struct SubscribeReward {
  std::vector<TRewardData> reward;
};

class SubscribeManager : public engine::Component {
 public:
  SubscribeReward dailyReward;
  int maxMissedDays = 30;  // the most days one popup pays

  // The live manager; null when there is none.
  static SubscribeManager* Instance();

  // The lobby's check, on the local calendar of now.
  void Check();
  // The daily rule for the local time `localTicks` (100-nanosecond ticks).
  void CheckMissingReward(int64_t localTicks);

  // The local midnights that a claim at `localTicks` would record, ascending (empty when
  // nothing is due), for a saved list `paid`.
  std::vector<int64_t> DaysDue(const std::vector<int64_t>& paid, int64_t localTicks) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace varnok
