#pragma once
// The flight of a simulated homing rocket, shared by the rockets perk's twin and the super
// drone's: straight along its launch direction, then homing on a random living enemy of the
// battle, turning as the live Rocket does (RocketRules), until it comes within its
// explosion distance of the target or its life runs out. What the blast deals and how far
// it reaches belong to the launcher; the reach itself is the simulated one (RocketRules).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/HelperRandom.h"
#include "game/perks/superdrone/RocketRules.h"
#include "game/sim/SimBattle.h"

namespace varnok {

// What a simulated rocket flies by: its template's flight, and how close to its target its
// launcher makes it blow up.
struct SimRocketTuning {
  float autoTargetDelay = 1;
  float speed = 5;
  float rotateSpeed = 1;  // radians per second
  float lifeTime = 5;
  float explosionDistance = 0.1f;
};

// How many rockets of a launcher can be aloft at once: `count` a volley, a volley every
// `cooldown`, each living at most `lifeTime`. What a twin reserves for its rockets.
inline size_t RocketsAloftAtMost(int count, float cooldown, float lifeTime) {
  constexpr double kCap = 4096;
  if (count <= 0) return 0;
  const double volleys = cooldown > 0 ? std::ceil(std::max(lifeTime, 0.0f) / cooldown) + 1 : kCap;
  return static_cast<size_t>(std::min(static_cast<double>(count) * volleys, kCap));
}

struct SimRocketFlight {
  engine::Vector3 Pos;
  engine::Vector3 Dir;  // a unit vector, or zero for a rocket that never moves
  float timer = 0;      // age in seconds
  SimEnemyRef target;

  void Launch(engine::Vector3 from, engine::Vector3 direction) {
    Pos = from;
    Dir = direction;
    timer = 0;
    target = {};
  }

  // One step of flight; true when the rocket blows up in it. After autoTargetDelay a rocket
  // without a target draws one among the living enemies (none: it flies on) and turns
  // towards it in the same step; a target that died is dropped, and the next one is drawn
  // in the following step.
  bool Step(float dt, const SimRocketTuning& tuning, SimBattle& battle) {
    Pos += Dir * tuning.speed * dt;
    timer += dt;
    if (timer >= tuning.lifeTime) return true;
    if (timer < tuning.autoTargetDelay) return false;
    if (target.Empty()) {
      const std::span<const int> enemies = battle.Enemy();
      if (enemies.empty()) return false;
      target = battle.RefOf(Helper::Random(enemies, battle.RandomGen()));
    }
    const SimEnemy* enemy = battle.Get(target);
    if (enemy == nullptr || !enemy->Alive()) {
      target = {};
      return false;
    }
    Dir = RocketRules::Turn(Dir, enemy->Pos - Pos, tuning.rotateSpeed, dt);
    return RocketRules::Arrived(Pos, enemy->Pos, tuning.explosionDistance);
  }

  // The blast at the rocket's position: every living enemy at `radius` or closer takes
  // `damage`. `scratch` holds the snapshot the damage is dealt from.
  void Blast(SimBattle& battle, float radius, float damage, std::vector<SimEnemyRef>& scratch) const {
    const engine::Vector3 at = Pos;
    battle.DamageWhere(
        [at, radius](engine::Vector3 enemy) {
          return RocketRules::InSimBlast(engine::Vector3::Distance(enemy, at), radius);
        },
        damage, scratch);
  }
};

}  // namespace varnok
