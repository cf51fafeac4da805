#pragma once
// A ground zone (the molotov's fire) that keeps putting its buff on the on-screen enemies
// inside it: at once on entering, then every DebuffUpdateTime while they stay. A unit that
// leaves and comes back is buffed at once. The zone destroys itself when its life ends.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/battle/units/UnitBuff.h"

namespace varnok {

class BattleController;
class Unit;

class DebuffArea : public engine::Component {
 public:
  std::shared_ptr<UnitBuffData> Debuff;
  float DebuffUpdateTime = 1;
  float LifeTime = 5;  // seconds left
  // The battle it burns in; nothing is buffed once it has ended.
  std::weak_ptr<BattleController> bc;

  float Radius() const { return _radius; }
  // Also scales the zone's object uniformly to (r, r, r).
  void SetRadius(float r);

  struct AreaUnitData {
    engine::Ref<Unit> unit;
    float lastTime = 0;  // LifeTime at the last application
  };
  const std::vector<AreaUnitData>& units() const { return units_; }

  void Update() override;

 private:
  float _radius = 1;
  std::vector<AreaUnitData> units_;
  std::vector<AreaUnitData> next_;  // reused each frame
  // units_ by unit, for the look-up of every unit inside: a zone over a crowd holds
  // hundreds, and a search through the records for each of them would grow with the square.
  std::vector<std::pair<const Unit*, size_t>> byUnit_;  // reused each frame
};

}  // namespace varnok
