#pragma once
// One reward icon of the reward popups: a picture on a tinted back that grows in along a
// curve and then counts its amount up ("+7"). All of it runs on real time, so it plays
// while a popup holds the battle still. `Animated` turns true once the reveal is over.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace varnok {

class LevelRewardPickup_Icon : public engine::Component {
 public:
  static constexpr float kCountTime = 0.5f;  // seconds of the count-up

  engine::Ref<engine::Text> value;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Image> imageBack;  // tinted with the reward's colour
  engine::Ref<engine::GameObject> back;  // what grows in; the icon itself when unset
  int _count = 0;
  bool Animated = false;

  int Count() const { return _count; }
  // Stores the amount and shows it as plain digits.
  void SetCount(int count);
  void SetScale(float scale);

  // Grows in over `scaleTime` along `scaleCurve`, then counts from `startValue` to the
  // amount; an amount of 0 or less shows no number. Host it on the icon.
  engine::Routine AnimateCrt(float scaleTime, engine::AnimationCurve scaleCurve, int startValue = 0);

  // The count-up's text at progress t: "+" and the value rounded half to even.
  static int CountAt(float t, int startValue, int count);
};

}  // namespace varnok
