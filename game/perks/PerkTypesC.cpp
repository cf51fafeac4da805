/*
 * Describes the grenade, molotov, mine, turret and rocket perks and their components to the asset
 * system. RegisterPerkTypesC runs three steps: the components, the thrown and placed perks, then
 * the turrets and rockets. Single-field limits are given as Min and Range, while CheckPeriod and
 * CheckRange cover what those cannot express: a strictly positive period and an ordered pair. The
 * two turret perks share one list of gun fields through a template.
 */
#include "game/perks/PerkTypesC.h"

#include <fmt/format.h>

#include "engine/assets/TypeDescription.h"
#include "engine/core/Component.h"
#include "game/battle/units/UnitBuff.h"
#include "game/perks/APerk.h"
#include "game/perks/grenade/Perk_Grenade.h"
#include "game/perks/grenade/Perk_Grenade_Bullet.h"
#include "game/perks/mines/Perk_Mine.h"
#include "game/perks/mines/Perk_MineImpl.h"
#include "game/perks/molotov/Perk_MolotovArea.h"
#include "game/perks/molotov/Perk_MolotovGrenade.h"
#include "game/perks/rockets/Perk_Rockets.h"
#include "game/perks/rockets/RocketBig.h"
#include "game/perks/superdrone/Rocket.h"
#include "game/perks/turret/LaserTurret.h"
#include "game/perks/turret/Perk_Turret.h"
#include "game/perks/turret/Perk_TurretImpl.h"
#include "game/perks/turret/Perk_TurretUltimate.h"
#include "game/perks/turret/Perk_TurretUltimateImpl.h"

namespace varnok {

namespace {

// The error goes to the upper field: minRadius 5 with maxRadius 3 is reported at "/maxRadius" as
// needing at least 5. Equal values pass, which pins the distance to one number.
void CheckRange(engine::CheckContext& ctx, const char* minName, float min, const char* maxName, float max) {
  if (min > max)
    ctx.Error(fmt::format("/{}", maxName), fmt::format("a value of at least {} ({})", minName, min),
              fmt::format("{}", max));
}

// A volley every frame would flood the battle with objects: the period must be positive.
void CheckPeriod(engine::CheckContext& ctx, const char* name, float seconds) {
  // The negated test refuses 0, negative numbers and NaN alike. It matters for VolleyTimer in
  // PerkTiming.h, which reloads with the period: reloaded with 0, a step of 0.02 s takes the timer
  // to -0.02 and a volley is due again on each frame.
  if (!(seconds > 0)) ctx.Error(fmt::format("/{}", name), "a period above 0 seconds", fmt::format("{}", seconds));
}

// LaserTurret comes ahead of the two turret components that name it as their base. The base of
// RocketBig, Rocket, is described by RegisterPerkTypesB, so RocketBig relies on that function
// being called as well.
void DescribeComponents() {
  using engine::Describe;

  Describe<Perk_Grenade_Bullet>("Perk_Grenade_Bullet").Base<engine::Component>();

  // Only references to parts of the mine and its effect are set on the template. Timing, radius
  // and damage are described on Perk_Mine.
  Describe<Perk_MineImpl>("Perk_MineImpl")
      .Base<engine::Component>()
      .Field("activeObj", &Perk_MineImpl::activeObj)
      .Field("inactiveObj", &Perk_MineImpl::inactiveObj)
      .Field("scaleObj", &Perk_MineImpl::scaleObj)
      .Field("explosionFX", &Perk_MineImpl::explosionFX);

  // The moving part, the range display and the beam are listed once here, and the templates of
  // both turret kinds use these names.
  Describe<LaserTurret>("LaserTurret")
      .Base<engine::Component>()
      .Field("turnObj", &LaserTurret::turnObj)
      .Field("rangeObj", &LaserTurret::rangeObj)
      .Field("beam", &LaserTurret::beam);
  // Adds no fields to LaserTurret, but needs its own description so that assets can name the type.
  Describe<Perk_TurretImpl>("Perk_TurretImpl").Base<LaserTurret>();
  Describe<Perk_TurretUltimateImpl>("Perk_TurretUltimateImpl").Base<LaserTurret>();

  // Rocket itself is described with the super drone's launcher, which fires it too.
  Describe<RocketBig>("RocketBig").Base<Rocket>().Field("areaRangeTemplate", &RocketBig::areaRangeTemplate);
}

void DescribeThrown() {
  using engine::Describe;

  using G = Perk_Grenade;
  // shootCooldown has no Min because the Check at the end is stricter. startCD is left free: a
  // VolleyTimer started at 0 or below fires on its first step, once it is allowed to.
  Describe<G>("Perk_Grenade")
      .Base<APerk>()
      .Field("shootCooldown", &G::shootCooldown)
      .Field("count", &G::count).Min(0)
      .Field("launchDelay", &G::launchDelay).Min(0)
      .Field("damageMod", &G::damageMod)
      .Field("damageConst", &G::damageConst)
      .Field("debuff", &G::debuff)
      .Field("expRadius", &G::expRadius).Min(0)
      .Field("startCD", &G::startCD)
      .Field("bulletSpeed", &G::bulletSpeed).Min(0)
      .Field("bulletHeight", &G::bulletHeight)
      .Field("bulletTemplate", &G::bulletTemplate)
      .Field("bulletHitFX", &G::bulletHitFX)
      .Check([](const G& p, engine::CheckContext& ctx) { CheckPeriod(ctx, "shootCooldown", p.shootCooldown); });

  using MG = Perk_MolotovGrenade;
  // The fields run from the throw, through the bullet, to the burning area that is left behind.
  // areaLifeTime and areaDebuffUpdateTime are bounded at 0 only; CheckPeriod is applied to the
  // throw's period alone.
  Describe<MG>("Perk_MolotovGrenade")
      .Base<APerk>()
      .Field("shootCooldown", &MG::shootCooldown)
      .Field("startCD", &MG::startCD)
      .Field("count", &MG::count).Min(0)
      .Field("launchDelay", &MG::launchDelay).Min(0)
      .Field("minRadius", &MG::minRadius).Min(0)
      .Field("maxRadius", &MG::maxRadius).Min(0)
      .Field("bulletSpeed", &MG::bulletSpeed).Min(0)
      .Field("bulletHeight", &MG::bulletHeight)
      .Field("bulletTemplate", &MG::bulletTemplate)
      .Field("bulletHitFX", &MG::bulletHitFX)
      .Field("areaRadius", &MG::areaRadius).Min(0)
      .Field("areaLifeTime", &MG::areaLifeTime).Min(0)
      .Field("areaDebuff", &MG::areaDebuff)
      .Field("areaDebuffUpdateTime", &MG::areaDebuffUpdateTime).Min(0)
      .Field("zoneTemplate", &MG::zoneTemplate)
      .Check([](const MG& p, engine::CheckContext& ctx) {
        CheckPeriod(ctx, "shootCooldown", p.shootCooldown);
        // The radius ends are bounded separately above, so a reversed pair such as 4 and 2 would
        // pass without this test.
        CheckRange(ctx, "minRadius", p.minRadius, "maxRadius", p.maxRadius);
      });

  using MA = Perk_MolotovArea;
  // Shares the names areaDebuff, areaDebuffUpdateTime and zoneTemplate with Perk_MolotovGrenade,
  // but on members of its own. It has no shootCooldown and no radius pair, so it needs no Check.
  Describe<MA>("Perk_MolotovArea")
      .Base<APerk>()
      .Field("areaDebuff", &MA::areaDebuff)
      .Field("areaDebuffUpdateTime", &MA::areaDebuffUpdateTime).Min(0)
      .Field("zoneTemplate", &MA::zoneTemplate);

  using M = Perk_Mine;
  // Two groups of times meet here: shootCooldown, launchDelay and startCD pace the laying of
  // mines, while lifeTime, activateDelay, scaleTime and expDelay belong to each mine laid. Of
  // these only shootCooldown must be above 0.
  Describe<M>("Perk_Mine")
      .Base<APerk>()
      .Field("shootCooldown", &M::shootCooldown)
      .Field("count", &M::count).Min(0)
      .Field("launchDelay", &M::launchDelay).Min(0)
      .Field("minRadius", &M::minRadius).Min(0)
      .Field("maxRadius", &M::maxRadius).Min(0)
      .Field("lifeTime", &M::lifeTime).Min(0)
      .Field("activateDelay", &M::activateDelay).Min(0)
      .Field("scaleTime", &M::scaleTime).Min(0)
      .Field("expRadius", &M::expRadius).Min(0)
      .Field("expDelay", &M::expDelay).Min(0)
      .Field("damageMod", &M::damageMod)
      .Field("damageConst", &M::damageConst)
      .Field("startCD", &M::startCD)
      .Field("mineTemplate", &M::mineTemplate)
      .Check([](const M& p, engine::CheckContext& ctx) {
        CheckPeriod(ctx, "shootCooldown", p.shootCooldown);
        CheckRange(ctx, "minRadius", p.minRadius, "maxRadius", p.maxRadius);
      });
}

// The gun both turret perks carry, under the same names in both assets.
template <class D>
D& DescribeGunFields(D& description) {
  using G = TurretRules::GunFields;
  // The member pointers come from TurretRules::GunFields, so a gun field added there is listed
  // once, here, for both perks. Returning the description lets the caller go on with its own
  // Check. fireAngle is limited to 0 to 180.
  return description.Field("activateDelay", &G::activateDelay).Min(0)
      .Field("scaleTime", &G::scaleTime).Min(0)
      .Field("damageMod", &G::damageMod)
      .Field("damageConst", &G::damageConst)
      .Field("shootTimer", &G::shootTimer).Min(0)
      .Field("rangeMod", &G::rangeMod).Min(0)
      .Field("turnSpeed", &G::turnSpeed).Min(0)
      .Field("fireAngle", &G::fireAngle).Range(0, 180);
}

void DescribeTurretsAndRockets() {
  using engine::Describe;

  using T = Perk_Turret;
  // Held in a named variable because DescribeGunFields takes a non-const reference, to which a
  // temporary cannot bind.
  Describe<T> turret("Perk_Turret");
  turret.Base<APerk>()
      .Field("shootCooldown", &T::shootCooldown)
      .Field("count", &T::count).Min(0)
      .Field("launchDelay", &T::launchDelay).Min(0)
      .Field("minSpawnRadius", &T::minSpawnRadius).Min(0)
      .Field("maxSpawnRadius", &T::maxSpawnRadius).Min(0)
      .Field("startCD", &T::startCD)
      .Field("lifeTime", &T::lifeTime).Min(0)
      .Field("turretTemplate", &T::turretTemplate);
  // The Check is added after the gun fields but tests only the perk's own spawn settings.
  // shootCooldown, the time between placements, must be positive; shootTimer, one of the gun
  // fields, is merely bounded at 0.
  DescribeGunFields(turret).Check([](const T& p, engine::CheckContext& ctx) {
        CheckPeriod(ctx, "shootCooldown", p.shootCooldown);
        CheckRange(ctx, "minSpawnRadius", p.minSpawnRadius, "maxSpawnRadius", p.maxSpawnRadius);
      });

  using U = Perk_TurretUltimate;
  // This perk has one spawnRadius instead of a pair and neither a shootCooldown nor a lifeTime, so
  // neither CheckRange nor CheckPeriod has anything to test.
  Describe<U> ultimate("Perk_TurretUltimate");
  ultimate.Base<APerk>()
      .Field("count", &U::count).Min(0)
      .Field("spawnRadius", &U::spawnRadius).Min(0)
      .Field("turretTemplate", &U::turretTemplate);
  DescribeGunFields(ultimate);

  using R = Perk_Rockets;
  // Repeats the field names of RocketHolder in PerkTypesB.cpp and adds startCD and a radius pair.
  // The two types are described separately, so a change of a bound has to be made in both places
  // if it should hold for both.
  Describe<R>("Perk_Rockets")
      .Base<APerk>()
      .Field("damageMod", &R::damageMod)
      .Field("damageConst", &R::damageConst)
      .Field("explosionRadius", &R::explosionRadius).Min(0)
      .Field("explosionDistance", &R::explosionDistance).Min(0)
      .Field("cooldown", &R::cooldown)
      .Field("rocketCount", &R::rocketCount).Min(0)
      .Field("launchdelay", &R::launchdelay).Min(0)
      .Field("launchHeight", &R::launchHeight)
      .Field("launchRadius", &R::launchRadius).Min(0)
      .Field("rocketTemplate", &R::rocketTemplate)
      .Field("startCD", &R::startCD)
      .Field("minRadius", &R::minRadius).Min(0)
      .Field("maxRadius", &R::maxRadius).Min(0)
      .Check([](const R& p, engine::CheckContext& ctx) {
        // The period is called cooldown in this perk, and the name passed must match the field so
        // that the error points at the right place in the asset.
        CheckPeriod(ctx, "cooldown", p.cooldown);
        CheckRange(ctx, "minRadius", p.minRadius, "maxRadius", p.maxRadius);
      });
}

}  // namespace

// A type added to this group has to be described in one of these three functions to be registered.
void RegisterPerkTypesC() {
  DescribeComponents();
  DescribeThrown();
  DescribeTurretsAndRockets();
}

}  // namespace varnok
