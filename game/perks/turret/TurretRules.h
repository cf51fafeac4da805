#pragma once
// The laser turret's rules on plain data, shared by the ordinary and the ultimate turrets
// and their simulator twins: where a new turret stands, which enemy it takes, how it turns
// and when it fires. Nothing here touches the scene; draws are made by the caller.
#include <cmath>
#include <numbers>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace varnok::TurretRules {

// What a turret's gun reads of its perk, copied into every placed turret.
struct GunTuning {
  float damageMod = 0;
  float damageConst = 0;
  float shootTimer = 0;      // seconds between two shots
  float rangeMod = 0.1f;     // reach = hero Range × rangeMod
  float turnSpeed = 1;       // interpolation fraction per second
  float fireAngle = 5;       // degrees
  float activateDelay = 0;   // seconds the range ring takes to grow
  float scaleTime = 0.25f;   // seconds the turret takes to grow in
};

// The gun fields both turret perks carry, as their assets name them, with their getters.
struct GunFields : GunTuning {
  float ShootTimer() const { return shootTimer; }
  float FireAngle() const { return fireAngle; }
  float RangeMod() const { return rangeMod; }
  float ActivateDelay() const { return activateDelay; }
  float ScaleTime() const { return scaleTime; }
  float DamageMod() const { return damageMod; }
  float DamageConst() const { return damageConst; }
  float TurnSpeed() const { return turnSpeed; }
  const GunTuning& GunSettings() const { return *this; }
};

// --- Placement ------------------------------------------------------------------------------

inline constexpr int kSpotCandidates = 10;

// A candidate spot around the origin: the ground direction of `inCircle` (a unit-disc draw;
// none when it is 1e-5 long or less) × `radiusDraw` × the hero's Range.
inline engine::Vector3 SpotCandidate(engine::Vector2 inCircle, float radiusDraw, float heroRange) {
  const float length = inCircle.magnitude();
  if (!(length > 1e-5f)) return engine::Vector3::zero();
  const float distance = radiusDraw * heroRange;
  return {inCircle.x / length * distance, 0, inCircle.y / length * distance};
}

// Of kSpotCandidates spots made by `draw()`, the one farthest from the turrets standing at
// `existing` (a range of positions): a spot scores its smallest distance to any of them,
// 1 when there is none, and the first of the highest scores wins.
template <class Draw, class Positions>
engine::Vector3 ChooseSpot(Draw&& draw, const Positions& existing) {
  engine::Vector3 best;
  float bestScore = 0;
  for (int i = 0; i < kSpotCandidates; ++i) {
    const engine::Vector3 spot = draw();
    float score = -1;
    for (const engine::Vector3& other : existing) {
      const float d = engine::Vector3::Distance(spot, other);
      if (score < 0 || d < score) score = d;
    }
    if (score < 0) score = 1;
    if (i == 0 || score > bestScore) {
      best = spot;
      bestScore = score;
    }
  }
  return best;
}

// The ring turrets' places: turret `index` of `count` stands at index × 360 / count degrees.
inline float RingAngle(int index, int count) {
  return count > 0 ? static_cast<float>(index) * 360.0f / static_cast<float>(count) : 0.0f;
}
// The point `angle` degrees round from the forward axis at `distance` from the origin.
inline engine::Vector3 RingPoint(float angleDegrees, float distance) {
  const float a = angleDegrees * std::numbers::pi_v<float> / 180.0f;
  return {std::sin(a) * distance, 0, std::cos(a) * distance};
}

// --- Targets --------------------------------------------------------------------------------

// A target is kept while it lives and stands within the turret's reach (3D).
inline bool KeepsTarget(bool alive, engine::Vector3 turret, engine::Vector3 target, float reach) {
  return alive && engine::Vector3::Distance(turret, target) <= reach;
}

// The nearest of `count` candidates (`positionOf(i)`, `aliveOf(i)`) within `reach` of
// `from`; the first wins ties. -1 when none is.
template <class PositionOf, class AliveOf>
int NearestWithin(int count, PositionOf&& positionOf, AliveOf&& aliveOf, engine::Vector3 from, float reach) {
  int best = -1;
  float bestDistance = 0;
  for (int i = 0; i < count; ++i) {
    if (!aliveOf(i)) continue;
    const float d = engine::Vector3::Distance(from, positionOf(i));
    if (d > reach) continue;
    if (best < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

// --- Aim ------------------------------------------------------------------------------------

// One step of turning from `rotation` toward `look` by `fraction` (spherical). The all-zero
// rotation a simulated turret starts from counts as the identity, so it turns like any
// other instead of staying degenerate.
inline engine::Quaternion Turn(engine::Quaternion rotation, engine::Quaternion look, float fraction) {
  if (rotation.IsZero()) rotation = engine::Quaternion::identity();
  return engine::Quaternion::Slerp(rotation, look, fraction);
}

// The angle in degrees the firing test reads between two rotations: 0 when
// min(|dot|, 1) > 0.999999, else 2 × acos of it. The all-zero rotation counts as identity.
inline float AimAngle(engine::Quaternion a, engine::Quaternion b) {
  if (a.IsZero()) a = engine::Quaternion::identity();
  if (b.IsZero()) b = engine::Quaternion::identity();
  const float d = std::fmin(std::fabs(engine::Quaternion::Dot(a.normalized(), b.normalized())), 1.0f);
  if (d > 0.999999f) return 0;
  return 2.0f * std::acos(d) * 57.29578f;
}

// --- Firing ---------------------------------------------------------------------------------

// The shot clock of one turret: it runs while the aim is within fireAngle of the target
// and starts again whenever the aim strays or the target goes.
struct Gun {
  float shootTimer = 0;

  void Reset() { shootTimer = 0; }
  // One step with the aim `angle` degrees off; true when a shot is fired in it.
  bool Step(float dt, float angle, const GunTuning& tuning) {
    if (!(angle < tuning.fireAngle)) {
      shootTimer = 0;
      return false;
    }
    shootTimer += dt;
    if (shootTimer < tuning.shootTimer) return false;
    shootTimer = 0;
    return true;
  }
};

// One shot's damage.
inline float ShotDamage(const GunTuning& tuning, float bonusDamage) {
  return bonusDamage * tuning.damageMod + tuning.damageConst;
}

}  // namespace varnok::TurretRules
