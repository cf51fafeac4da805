/*
 * Each running frame asks the battle for the enemies in range, matches them with the previous
 * records and builds the next record list from the result. LifeTime doubles as the clock: it
 * counts down, and a record keeps its value at the last application.
 */
#include "game/battle/units/DebuffArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"

namespace varnok {

void DebuffArea::SetRadius(float r) {
  _radius = r;
  transform()->SetLocalScale({r, r, r});
}

void DebuffArea::Update() {
  LifeTime -= engine::Time::deltaTime();
  if (LifeTime <= 0) {
    engine::Destroy(gameObject());
    return;
  }
  const std::shared_ptr<BattleController> battle = bc.lock();
  if (!battle || !battle->IsRunning() || !Debuff) return;

  UnitList inside = battle->GetEnemyInScreenInRange(BattleSide::Friend, transform()->position(), 0, _radius);
  byUnit_.clear();
  for (size_t i = 0; i < units_.size(); ++i)
    if (const Unit* unit = units_[i].unit.get()) byUnit_.emplace_back(unit, i);
  std::sort(byUnit_.begin(), byUnit_.end());
  next_.clear();
  for (Unit* unit : inside) {
    // Index 0 is the smallest second value, so the search lands on this unit's pair whatever its
    // index; it relies on the sort above.
    const auto found = std::lower_bound(byUnit_.begin(), byUnit_.end(), std::pair<const Unit*, size_t>(unit, 0));
    const auto record =
        found != byUnit_.end() && found->first == unit ? units_.begin() + std::ptrdiff_t(found->second) : units_.end();
    if (record == units_.end()) {
      unit->BuffAdd(MakeBuff(Debuff));
      next_.push_back({unit, LifeTime});
    } else if (std::fabs(record->lastTime - LifeTime) >= DebuffUpdateTime) {
      unit->BuffAdd(MakeBuff(Debuff));
      next_.push_back({unit, LifeTime});
    } else {
      // The old lastTime is kept so the interval adds up over frames: applied at 5 with an
      // interval of 1, the buff is due again once LifeTime is 4 or less.
      next_.push_back(*record);
    }
  }
  // Units that left lose their record, so coming back buffs them at once.
  units_.swap(next_);
}

}  // namespace varnok
