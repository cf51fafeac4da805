#pragma once
// One buff's icon on a status bar: its sprite and a fill of the time left, coloured by
// side; it pops in over animTime and shrinks away over the buff's last animTime.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/battle/units/BattleSide.h"

namespace engine {
class Look;
}

namespace varnok {

class UnitBuffImpl;

class BuffIcon : public engine::Component {
 public:
  engine::Color colorEnemy = engine::Color(1, 0, 0, 1);
  engine::Color colorFriend = engine::Color(0, 0, 1, 1);
  float animTime = 0.1f;
  engine::Ref<engine::Look> icon;
  engine::Ref<engine::Look> fillCD;
  std::weak_ptr<UnitBuffImpl> Buff;

  void SetSide(BattleSide side);
  // fill = time left / total.
  void UpdateCD();
  float fill() const { return fill_; }

  void Start() override;
  void Update() override;

 private:
  engine::Routine Resize(float from, float to);
  float fill_ = 1;
  engine::RoutineHandle changeSizeCrt;
};

}  // namespace varnok
