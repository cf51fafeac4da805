/*
 * Reveals a reward icon: AnimateCrt scales it in along a curve, then counts up to the amount that
 * SetCount stored, so SetCount has to come first. Animated also turns true when there is no number
 * to count.
 */
#include "game/shop/rewards/LevelRewardPickup_Icon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/text/Text.h"
#include "game/core/HelperRoutines.h"

namespace varnok {

namespace {

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.get()) t->SetText(std::move(text));
}

}  // namespace

void LevelRewardPickup_Icon::SetCount(int count) {
  _count = count;
  SetText(value, std::to_string(count));
}

void LevelRewardPickup_Icon::SetScale(float scale) {
  engine::GameObject* target = back ? back.get() : gameObject();
  target->transform()->SetLocalScale({scale, scale, scale});
}

int LevelRewardPickup_Icon::CountAt(float t, int startValue, int count) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The difference is taken in double, so it cannot overflow int. From 0 to 7 at t = 0.5 gives
  // 3.5, shown as 4; from 0 to 5 gives 2.5, shown as 2.
  const double v = startValue + static_cast<double>(t) * (static_cast<double>(count) - startValue);
  // The default rounding mode sends halves to the even neighbour.
  return static_cast<int>(std::nearbyint(v));
}

engine::Routine LevelRewardPickup_Icon::AnimateCrt(float scaleTime, engine::AnimationCurve scaleCurve,
                                                   int startValue) {
  Animated = false;
  SetText(value, "");
  co_await Helper::CrtRT(scaleTime, [this, &scaleCurve](float t) { SetScale(scaleCurve.Evaluate(t)); });
  if (_count <= 0) {
    Animated = true;
    co_return;
  }
  // Fixed here, so a SetCount during the count-up does not move its target.
  const int count = _count;
  co_await Helper::CrtRT(kCountTime, [this, startValue, count](float t) {
    SetText(value, "+" + std::to_string(CountAt(t, startValue, count)));
  });
  Animated = true;
}

}  // namespace varnok
