#pragma once
// The bounce-out curve of the drop animations (mines, turrets) and the perk reroll.
namespace varnok::Easing::Bounce {

// 0 maps to 0 and 1 to 1, with three shrinking bounces on the way.
constexpr float Out(float k) {
  if (k < 1.0f / 2.75f) return 7.5625f * k * k;
  if (k < 2.0f / 2.75f) {
    k -= 1.5f / 2.75f;
    return 7.5625f * k * k + 0.75f;
  }
  if (k < 2.5f / 2.75f) {
    k -= 2.25f / 2.75f;
    return 7.5625f * k * k + 0.9375f;
  }
  k -= 2.625f / 2.75f;
  return 7.5625f * k * k + 0.984375f;
}

}  // namespace varnok::Easing::Bounce
