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
  next_.clear();
  for (Unit* unit : inside) {
    auto record = std::find_if(units_.begin(), units_.end(), [&](const AreaUnitData& r) { return r.unit == unit; });
    if (record == units_.end()) {
      unit->BuffAdd(MakeBuff(Debuff));
      next_.push_back({unit, LifeTime});
    } else if (std::fabs(record->lastTime - LifeTime) >= DebuffUpdateTime) {
      unit->BuffAdd(MakeBuff(Debuff));
      next_.push_back({unit, LifeTime});
    } else {
      next_.push_back(*record);
    }
  }
  // Units that left lose their record, so coming back buffs them at once.
  units_.swap(next_);
}

}  // namespace varnok
