/*
 * Shows a buff's remaining time as a shrinking fill, and grows the icon in at the start and out at
 * the end. The buff is held weakly and locked at each use, so the icon never keeps it alive.
 */
#include "game/battle/units/BuffIcon.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Look.h"
#include "game/battle/units/UnitBuff.h"
#include "game/core/HelperRoutines.h"

namespace varnok {

void BuffIcon::SetSide(BattleSide side) {
  if (engine::Look* fill = fillCD.get()) fill->color = side == BattleSide::Friend ? colorFriend : colorEnemy;
}

void BuffIcon::UpdateCD() {
  const std::shared_ptr<UnitBuffImpl> buff = Buff.lock();
  // Also keeps the division below from a zero total. With 3 of 12 seconds left the fill is 0.25
  // wide.
  if (!buff || buff->TimeTotal() <= 0) return;
  fill_ = std::clamp(buff->TimeLeft() / buff->TimeTotal(), 0.0f, 1.0f);
  if (engine::Look* fill = fillCD.get()) {
    engine::Vector3 s = fill->transform()->localScale();
    s.x = fill_;
    fill->transform()->SetLocalScale(s);
  }
}

void BuffIcon::Start() {
  if (const std::shared_ptr<UnitBuffImpl> buff = Buff.lock())
    if (engine::Look* look = icon.get()) look->sprite = buff->data().icon;
  UpdateCD();
  if (animTime > 0) changeSizeCrt = StartRoutine(Resize(0, 1));
}

void BuffIcon::Update() {
  UpdateCD();
  const std::shared_ptr<UnitBuffImpl> buff = Buff.lock();
  if (!buff || animTime <= 0 || buff->TimeLeft() > animTime || changeSizeCrt.running()) return;
  // Full size means the growth has finished; once shrunk, the scale is no longer one, so the
  // shrinking does not start again.
  if (transform()->localScale() == engine::Vector3::one()) changeSizeCrt = StartRoutine(Resize(1, 0));
}

engine::Routine BuffIcon::Resize(float from, float to) {
  co_await Helper::Crt(animTime, [this, from, to](float f) {
    const float s = from + (to - from) * f;
    transform()->SetLocalScale({s, s, s});
  });
}

}  // namespace varnok
