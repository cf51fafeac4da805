#pragma once
// The laser turret's rules on plain data, shared by the ordinary and the ultimate turrets
// and their simulator twins: where a new turret stands, which enemy it takes, how it turns
// and when it fires. Nothing here touches the scene; draws are made by the caller.
#include <cmath>
#include <numbers>

#include "engine/math/Mathf.h"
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
  float bestSquare = 0;
  for (int i = 0; i < count; ++i) {
    if (!aliveOf(i)) continue;
    // Two tests spare most square roots without changing the pick: a rounded distance is
    // never below the offset along one axis, and never shrinks as its square grows.
    const engine::Vector3 offset = from - positionOf(i);
    if (std::fabs(offset.x) > reach || std::fabs(offset.y) > reach || std::fabs(offset.z) > reach) continue;
    const float square = offset.sqrMagnitude();
    if (best >= 0 && !(square < bestSquare)) continue;
    const float d = std::sqrt(square);
    if (d > reach) continue;
    if (best < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
      bestSquare = square;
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

// The cosine the firing test starts from: min(|dot|, 1) of two rotations as normalized()
// left them.
inline float AimCosine(engine::Quaternion unitA, engine::Quaternion unitB) {
  return std::fmin(std::fabs(engine::Quaternion::Dot(unitA, unitB)), 1.0f);
}
// The angle in degrees of that cosine: 0 above 0.999999, else 2 × acos of it.
inline float AngleOfAimCosine(float d) {
  if (d > 0.999999f) return 0;
  return 2.0f * std::acos(d) * 57.29578f;
}

// The angle in degrees the firing test reads between two rotations: 0 when
// min(|dot|, 1) > 0.999999, else 2 × acos of it. The all-zero rotation counts as identity.
inline float AimAngle(engine::Quaternion a, engine::Quaternion b) {
  if (a.IsZero()) a = engine::Quaternion::identity();
  if (b.IsZero()) b = engine::Quaternion::identity();
  return AngleOfAimCosine(AimCosine(a.normalized(), b.normalized()));
}

// The firing test, AngleOfAimCosine(d) < fireAngle, read off the cosine d. The angle falls
// as the cosine grows, so away from the cosine of half the fire angle the cosine alone
// decides: 1e-4 off it the angle is a hundredth of a degree off the fire angle, a
// thousand times what rounding the angle can move it. Only nearer does it take the arc
// cosine, as the angle itself would.
class AimCone {
 public:
  AimCone() = default;  // a fire angle of 0: never within
  explicit AimCone(float fireAngle)
      : fireAngle_(fireAngle), cut_(std::cos(static_cast<double>(fireAngle) / (2.0 * double(57.29578f)))) {}

  float FireAngle() const { return fireAngle_; }
  bool Within(float d) const {
    if (d > 0.999999f) return 0 < fireAngle_;
    // The angle is above 0 here and at most 180: beyond these the answer is fixed.
    if (!(fireAngle_ > 0)) return false;
    if (fireAngle_ > 181) return true;
    if (d > cut_ + kMargin) return true;
    if (d < cut_ - kMargin) return false;
    return AngleOfAimCosine(d) < fireAngle_;
  }

 private:
  static constexpr double kMargin = 1e-4;
  float fireAngle_ = 0;
  double cut_ = 1;  // cos(fireAngle / 2), in the angle's own degree factor
};

// One step of turning toward `unitLook` and the firing test after it, sharing each
// normalisation between the two: Turn(rotation, look, fraction) and
// AimAngle(look, turned) < cone's angle, from `unitRotation` (rotation, the all-zero one
// read as identity, normalised) and `unitLook` (look normalised). `unitTurned` is the turn
// normalised, which is unitRotation for the next step when the turn is kept as it is.
struct TurnAndAim {
  engine::Quaternion turned;
  engine::Quaternion unitTurned;
  bool aimed = false;

  TurnAndAim(engine::Quaternion unitRotation, engine::Quaternion unitLook, float fraction, const AimCone& cone)
      : turned(engine::Quaternion::SlerpUnitUnclamped(unitRotation, unitLook, engine::Mathf::Clamp01(fraction))),
        unitTurned(turned.normalized()),
        aimed(cone.Within(AimCosine(unitLook, unitTurned))) {}
};

// --- Firing ---------------------------------------------------------------------------------

// The shot clock of one turret: it runs while the aim is within fireAngle of the target
// and starts again whenever the aim strays or the target goes.
struct Gun {
  float shootTimer = 0;

  void Reset() { shootTimer = 0; }
  // One step with the aim `angle` degrees off; true when a shot is fired in it.
  bool Step(float dt, float angle, const GunTuning& tuning) { return StepAimed(dt, angle < tuning.fireAngle, tuning); }
  // The same with the firing test already made: `aimed`, the aim within fireAngle.
  bool StepAimed(float dt, bool aimed, const GunTuning& tuning) {
    if (!aimed) {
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
