#pragma once
// The plain stat boost: taking a level adds its stat bonuses to the battle's perk bonuses,
// and the caller recomputes the hero's stats. A higher level of the line replaces them,
// since the lower level's bonuses leave before the higher level's enter.
#include <span>
#include <vector>

#include "game/core/Stats.h"
#include "game/perks/APerk.h"

namespace varnok {

class Perk_Stats : public APerk {
 public:
  std::vector<StatData> StatDatas;

  // The rule on a bonus list, shared with the simulator: every entry is appended; removing
  // takes out one equal entry for each (the latest), so other perks' bonuses stay.
  static void AddTo(std::vector<StatData>& bonuses, std::span<const StatData> entries);
  static void RemoveFrom(std::vector<StatData>& bonuses, std::span<const StatData> entries);

 protected:
  void OnApply() override;
  void OnRemove() override;
};

}  // namespace varnok
