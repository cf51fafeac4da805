/*
 * Tells the asset system which fields the APerk base and five perk families have, under which
 * names, and which values it accepts. Each description ties a name to a C++ member and adds
 * bounds; rules that involve two fields sit in a Check callback, which reports through the
 * CheckContext. The families name APerk as their base, so the shared fields are listed once.
 */
#include "game/perks/PerkTypes.h"

#include <fmt/format.h>

#include "engine/assets/TypeDescription.h"
#include "engine/render/Sprite.h"
#include "game/perks/APerk.h"
#include "game/perks/lightning/Perk_LightningShot.h"
#include "game/perks/meteor/Perk_MeteorRain.h"
#include "game/perks/ricochet/Perk_Ricochet.h"
#include "game/perks/ricochet/Perk_Shoker.h"
#include "game/perks/stats/Perk_Stats.h"

namespace varnok {

namespace {

// Reports a reversed pair against the upper field. With minSpawnRange 3 and maxSpawnRange 2 the
// error is placed at "/maxSpawnRange", expects "a value of at least minSpawnRange (3)" and shows 2
// as found. Equal ends pass and give a fixed value.
void CheckRange(engine::CheckContext& ctx, const char* minName, float min, const char* maxName, float max) {
  if (min > max) ctx.Error(fmt::format("/{}", maxName), fmt::format("a value of at least {} ({})", minName, min),
                           fmt::format("{}", max));
}

}  // namespace

void RegisterPerkTypes() {
  using engine::Describe;

  // A quoted name is the one assets use, separate from the member it is tied to: renaming the
  // member alone leaves assets readable, changing the string does not. followPerk chains the
  // levels of a line.
  Describe<APerk>("APerk")
      .Field("followPerk", &APerk::followPerk)
      .Field("levelReq", &APerk::levelReq).Min(0)
      .Field("group", &APerk::group)
      .Field("statName", &APerk::statName)
      .Field("ultimate", &APerk::ultimate)
      .Field("icon", &APerk::icon)
      .Field("title", &APerk::title)
      .Field("info", &APerk::info)
      .Field("_analyticsName", &APerk::_analyticsName);

  Describe<Perk_Stats>("Perk_Stats").Base<APerk>().Field("StatDatas", &Perk_Stats::StatDatas);

  using L = Perk_LightningShot;
  // startCooldown and cooldown have no lower bound. In the Burst clock of PerkTiming.h a start
  // cooldown of 0 or less means no burst begins, and a cooldown of 0 or less means none follows
  // the first.
  Describe<L>("Perk_LightningShot")
      .Base<APerk>()
      .Field("damageMod", &L::damageMod)
      .Field("damageConst", &L::damageConst)
      .Field("shotsCount", &L::shotsCount).Min(0)
      .Field("startCooldown", &L::startCooldown)
      .Field("cooldown", &L::cooldown)
      .Field("duration", &L::duration)
      .Field("rangeMod", &L::rangeMod).Min(0)
      .Field("nearbyChance", &L::nearbyChance).Range(0, 1)
      .Field("minRandomShotDelay", &L::minRandomShotDelay).Min(0)
      .Field("maxRandomShotDelay", &L::maxRandomShotDelay).Min(0)
      .Field("shockFX", &L::shockFX)
      .Field("lightningTime", &L::lightningTime).Min(0)
      .Field("startYOffset", &L::startYOffset)
      .Field("boltTemplate", &L::boltTemplate)
      .Check([](const L& p, engine::CheckContext& ctx) {
        // A Min bound sees one field only, so the order of the two delays has to be tested here,
        // where the whole perk is at hand.
        CheckRange(ctx, "minRandomShotDelay", p.minRandomShotDelay, "maxRandomShotDelay", p.maxRandomShotDelay);
      });

  using M = Perk_MeteorRain;
  // Carries two min and max pairs, the spawn distance and the delay between shots. Each end is
  // bounded at 0 by itself, and the Check below compares the ends of each pair.
  Describe<M>("Perk_MeteorRain")
      .Base<APerk>()
      .Field("damageMod", &M::damageMod)
      .Field("damageConst", &M::damageConst)
      .Field("damageDelay", &M::damageDelay).Min(0)
      .Field("damageRadius", &M::damageRadius).Min(0)
      .Field("startCooldown", &M::startCooldown)
      .Field("cooldown", &M::cooldown)
      .Field("duration", &M::duration)
      .Field("shotsCount", &M::shotsCount).Min(0)
      .Field("minSpawnRange", &M::minSpawnRange).Min(0)
      .Field("maxSpawnRange", &M::maxSpawnRange).Min(0)
      .Field("minRandomShotDelay", &M::minRandomShotDelay).Min(0)
      .Field("maxRandomShotDelay", &M::maxRandomShotDelay).Min(0)
      .Field("meteorTemplate", &M::meteorTemplate)
      .Field("circleTemplate", &M::circleTemplate)
      .Field("destroyDelay", &M::destroyDelay).Min(0)
      .Check([](const M& p, engine::CheckContext& ctx) {
        CheckRange(ctx, "minSpawnRange", p.minSpawnRange, "maxSpawnRange", p.maxSpawnRange);
        CheckRange(ctx, "minRandomShotDelay", p.minRandomShotDelay, "maxRandomShotDelay", p.maxRandomShotDelay);
      });

  using R = Perk_Ricochet;
  // activateChance is a fraction, so a quarter is written 0.25 and not 25. The damage numbers are
  // unbounded, while range, step count and fade may not be negative.
  Describe<R>("Perk_Ricochet")
      .Base<APerk>()
      .Field("activateChance", &R::activateChance).Range(0, 1)
      .Field("count", &R::count).Min(0)
      .Field("damageMod", &R::damageMod)
      .Field("damageConst", &R::damageConst)
      .Field("stepRange", &R::stepRange).Min(0)
      .Field("stepCount", &R::stepCount).Min(0)
      .Field("damageStepFade", &R::damageStepFade).Min(0)
      .Field("bulletTemplate", &R::bulletTemplate)
      .Field("hitFX", &R::hitFX)
      .Field("bulletSpeed", &R::bulletSpeed).Min(0);

  using S = Perk_Shoker;
  // Repeats the chance, damage and step fields of Perk_Ricochet on members of its own. A bound
  // changed in one description does not reach the other.
  Describe<S>("Perk_Shoker")
      .Base<APerk>()
      .Field("activateChance", &S::activateChance).Range(0, 1)
      .Field("damageMod", &S::damageMod)
      .Field("damageConst", &S::damageConst)
      .Field("stepRange", &S::stepRange).Min(0)
      .Field("stepCount", &S::stepCount).Min(0)
      .Field("damageStepFade", &S::damageStepFade).Min(0)
      .Field("shockFX", &S::shockFX)
      .Field("lightningTime", &S::lightningTime).Min(0)
      .Field("lightningTemplate", &S::lightningTemplate);
}

}  // namespace varnok
