/*
 * Describes four perk families to the asset system together with the components their scene
 * objects carry. One local function handles each family, and RegisterPerkTypesB calls them in
 * turn. Perks name APerk as their base and components name engine::Component, so inherited fields
 * are not repeated here. Templates marked Required are the ones a perk asset has to supply.
 */
#include "game/perks/PerkTypesB.h"

#include <fmt/format.h>

#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Component.h"
#include "engine/templates/NodeRef.h"
#include "game/perks/APerk.h"
#include "game/perks/drones/Perk_Drone.h"
#include "game/perks/drones/Perk_Drone_Drone.h"
#include "game/perks/fireline/Perk_FireLine.h"
#include "game/perks/fireline/Perk_FireLineImpl.h"
#include "game/perks/saw/CircularSaw.h"
#include "game/perks/saw/Perk_CircularSaw.h"
#include "game/perks/superdrone/Perk_DroneSuper.h"
#include "game/perks/superdrone/Rocket.h"
#include "game/perks/superdrone/RocketHolder.h"

namespace varnok {

namespace {

// The perk holds the tuning and its saw template is Required. The CircularSaw component is
// described with no fields of its own, so damage, speed and radius are set on the perk asset and
// not on the template.
void DescribeSaw() {
  using engine::Describe;
  using S = Perk_CircularSaw;
  Describe<S>("Perk_CircularSaw")
      .Base<APerk>()
      .Field("damageMod", &S::damageMod)
      .Field("damageConst", &S::damageConst)
      .Field("damageRad", &S::damageRad).Min(0)
      .Field("damageTimer", &S::damageTimer).Min(0)
      .Field("speed", &S::speed).Min(0)
      .Field("height", &S::height)
      .Field("sawTemplate", &S::sawTemplate).Required()
      .Field("hitFX", &S::hitFX);
  Describe<CircularSaw>("CircularSaw").Base<engine::Component>();
}

// Covers the perk and the drone component. radialSpeed and height have no bounds, so negative
// values are accepted there, while count, radii, timers and droneFollowSpeed start at 0.
void DescribeDrones() {
  using engine::Describe;
  using D = Perk_Drone;
  Describe<D>("Perk_Drone")
      .Base<APerk>()
      .Field("count", &D::count).Min(0)
      .Field("damageMod", &D::damageMod)
      .Field("damageConst", &D::damageConst)
      .Field("damageRad", &D::damageRad).Min(0)
      .Field("shootTimer", &D::shootTimer).Min(0)
      .Field("radius", &D::radius).Min(0)
      .Field("radialSpeed", &D::radialSpeed)
      .Field("height", &D::height)
      .Field("droneFollowSpeed", &D::droneFollowSpeed).Min(0)
      .Field("droneTemplate", &D::droneTemplate).Required();
  using O = Perk_Drone_Drone;
  // rotateSpeed, beam and range belong to the component, so they are set on the drone template and
  // shared by every perk level that uses that template.
  Describe<O>("Perk_Drone_Drone")
      .Base<engine::Component>()
      .Field("rotateSpeed", &O::rotateSpeed).Min(0)
      .Field("beam", &O::beam)
      .Field("range", &O::range);
}

// Describes three linked types: the perk, the RocketHolder launcher and the Rocket it fires.
// Rocket is also the base of RocketBig in PerkTypesC.cpp, so a field or bound changed here reaches
// that type too.
void DescribeSuperDrone() {
  using engine::Describe;
  using P = Perk_DroneSuper;
  Describe<P>("Perk_DroneSuper")
      .Base<APerk>()
      .Field("damageMod", &P::damageMod)
      .Field("damageConst", &P::damageConst)
      .Field("damageRad", &P::damageRad).Min(0)
      .Field("shootTimer", &P::shootTimer).Min(0)
      .Field("speed", &P::speed).Min(0)
      .Field("minRadius", &P::minRadius).Min(0)
      .Field("maxRadius", &P::maxRadius).Min(0)
      .Field("height", &P::height)
      .Field("droneTemplate", &P::droneTemplate).Required()
      .Field("mergeTime", &P::mergeTime).Min(0)
      .Field("mergePos", &P::mergePos)
      .Check([](const P& p, engine::CheckContext& ctx) {
        // Equal radii pass. With minRadius 6 and maxRadius 4 the error is placed at maxRadius and
        // quotes both numbers, so the asset's author sees which pair disagrees.
        if (p.minRadius > p.maxRadius)
          ctx.Error("/maxRadius", fmt::format("a value of at least minRadius ({})", p.minRadius),
                    fmt::format("{}", p.maxRadius));
      });
  using H = RocketHolder;
  // The launcher carries its own damage and explosion numbers, apart from damageMod and
  // damageConst of Perk_DroneSuper above. Its cooldown has just the lower bound of 0; the field of
  // the same name in Perk_Rockets gets a stricter check in PerkTypesC.cpp.
  Describe<H>("RocketHolder")
      .Base<engine::Component>()
      .Field("damageMod", &H::damageMod)
      .Field("damageConst", &H::damageConst)
      .Field("explosionRadius", &H::explosionRadius).Min(0)
      .Field("explosionDistance", &H::explosionDistance).Min(0)
      .Field("cooldown", &H::cooldown).Min(0)
      .Field("rocketCount", &H::rocketCount).Min(0)
      .Field("launchdelay", &H::launchdelay).Min(0)
      .Field("launchHeight", &H::launchHeight)
      .Field("launchRadius", &H::launchRadius).Min(0)
      .Field("rocketTemplate", &H::rocketTemplate);
  using R = Rocket;
  // Both delays and both speeds are bounded at 0. explosionFX is not marked Required.
  Describe<R>("Rocket")
      .Base<engine::Component>()
      .Field("speed", &R::speed).Min(0)
      .Field("rotateSpeed", &R::rotateSpeed).Min(0)
      .Field("autoTargetDelay", &R::autoTargetDelay).Min(0)
      .Field("selfDestructDelay", &R::selfDestructDelay).Min(0)
      .Field("explosionFX", &R::explosionFX);
}

void DescribeFireLine() {
  using engine::Describe;
  using F = Perk_FireLine;
  Describe<F>("Perk_FireLine")
      .Base<APerk>()
      .Field("mobHealthLoss", &F::mobHealthLoss)
      .Field("damageMod", &F::damageMod)
      .Field("damageConst", &F::damageConst)
      .Field("ringTemplate", &F::ringTemplate).Required();
  using I = Perk_FireLineImpl;
  // These names differ from the perk's only by their capital letter: MobHealthLoss here,
  // mobHealthLoss on Perk_FireLine. Keep the case when editing, because each string has to match
  // what the assets of its own type use.
  Describe<I>("Perk_FireLineImpl")
      .Base<engine::Component>()
      .Field("enemyHitFX", &I::enemyHitFX)
      .Field("MobHealthLoss", &I::MobHealthLoss)
      .Field("DamageMod", &I::DamageMod)
      .Field("DamageConst", &I::DamageConst)
      .Field("StatName", &I::StatName);
}

}  // namespace

// A new family in this group needs its own Describe function and a call here; without the call its
// types are not registered.
void RegisterPerkTypesB() {
  DescribeSaw();
  DescribeDrones();
  DescribeSuperDrone();
  DescribeFireLine();
}

}  // namespace varnok
