#pragma once
// The plain stat boost: taking a level adds its stat bonuses to the battle's perk bonuses,
// and the caller recomputes the hero's stats. A higher level of the line replaces them,
// since the lower level's bonuses leave before the higher level's enter.
#include <memory>
#include <span>
#include <vector>

#include "game/core/Stats.h"
#include "game/perks/APerk.h"
#include "game/sim/SimPerkImpl.h"

namespace varnok {

class Perk_Stats : public APerk {
 public:
  std::vector<StatData> StatDatas;

  // The rule on a bonus list, shared with the simulator: every entry is appended; removing
  // takes out one equal entry for each (the latest), so other perks' bonuses stay.
  static void AddTo(std::vector<StatData>& bonuses, std::span<const StatData> entries);
  static void RemoveFrom(std::vector<StatData>& bonuses, std::span<const StatData> entries);

  // The simulator's twin (the odd name is the interface's): the same bonuses on the
  // simulated battle's perk bonuses, recomputed by the battle after a perk is taken. It
  // acts only when applied and removed, so it never joins the update list.
  class SimTurretContoller : public ISimPerkImpl {
   public:
    explicit SimTurretContoller(const Perk_Stats& perk) : perk_(&perk) {}

    void OnApply(SimBattle& battle) override;
    void OnRemove(SimBattle& battle) override;
    void SimUpdate(float, SimBattle&) override {}

   private:
    const Perk_Stats* perk_;
  };

  std::shared_ptr<ISimPerkImpl> CreateSimImpl(std::shared_ptr<const ASimPerkExtraData> data) const override;

 protected:
  void OnApply() override;
  void OnRemove() override;
};

}  // namespace varnok
