/*
 * Ties the names used in configuration to C++ members of the battle types, along with the limits
 * their values must meet. Each description lists its base, its fields and their bounds, and a few
 * add a check for rules that a single field's bound cannot express. The strings are separate from
 * the member pointers, so renaming a member leaves the configuration name as it was, while
 * changing a string changes what configuration must contain. Within each group, a battle base type
 * is described before the types that derive from it.
 */
#include "game/battle/units/UnitTypes.h"

#include <fmt/format.h>

#include "engine/assets/EnumDescription.h"
#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/physics/WalkingAgent.h"
#include "engine/render/Look.h"
#include "engine/templates/NodeRef.h"
#include "game/battle/units/AnimationEventListener.h"
#include "game/battle/units/BuffIcon.h"
#include "game/battle/units/CameraShaker.h"
#include "game/battle/units/DebuffArea.h"
#include "game/battle/units/Enemy.h"
#include "game/battle/units/MoveAgent.h"
#include "game/battle/units/Projectile.h"
#include "game/battle/units/UnitAbility_Enemy_Heal.h"
#include "game/battle/units/UnitAbility_Enemy_MeleeAttack.h"
#include "game/battle/units/UnitAbility_Enemy_Move.h"
#include "game/battle/units/UnitAbility_Enemy_RangeAttack.h"
#include "game/battle/units/UnitAbility_Hero_RangeAttack.h"
#include "game/battle/units/UnitAbility_Wait.h"
#include "game/battle/units/UnitBuffBurn.h"
#include "game/battle/units/UnitBuffSlow.h"
#include "game/battle/units/UnitBuffStun.h"
#include "game/battle/units/UnitStatusBar.h"

namespace varnok {

namespace {

using engine::Describe;

void DescribeUnits() {
  engine::DescribeEnum<BattleSide>("BattleSide", {{"enemy", BattleSide::Enemy}, {"friend", BattleSide::Friend}});

  // The 0 to 1 range of debuffResist matters to UnitBuffImpl::OnApply, which multiplies a buff's
  // time by 1 − debuffResist. At 1 a timed buff starts with nothing left and counts as done at
  // once; above 1 the time would turn negative, and below 0 resistance would lengthen buffs.
  Describe<Unit>("Unit")
      .Base<engine::Component>()
      .Field("_statDatas", &Unit::_statDatas)
      .Field("moveSpeed", &Unit::moveSpeed).Min(0)
      .Field("debuffResist", &Unit::debuffResist).Range(0, 1)
      .Field("abilities", &Unit::abilities)
      .Field("startAbility", &Unit::startAbility)
      .Field("unitStatusBar", &Unit::unitStatusBar)
      .Field("modelObj", &Unit::modelObj)
      .Field("_mana", &Unit::_mana)
      .Check([](const Unit& unit, engine::CheckContext& ctx) {
        // The index goes into the error path, so an empty third entry is reported at /abilities/2.
        // The loop carries on after an error and reports every empty entry.
        for (size_t i = 0; i < unit.abilities.size(); ++i)
          if (!unit.abilities[i]) ctx.Error(fmt::format("/abilities/{}", i), "an ability", "null");
      });

  Describe<Enemy>("Enemy")
      .Base<Unit>()
      .Field("killExp", &Enemy::killExp).Min(0)
      .Field("killCoreCurrency", &Enemy::killCoreCurrency).Min(0)
      .Field("killMetaCurrency", &Enemy::killMetaCurrency).Min(0)
      .Field("hitDelay", &Enemy::hitDelay).Min(0)
      .Check([](const Enemy& enemy, engine::CheckContext& ctx) {
        // An enemy born dead would never count as alive and could not be killed or waited for.
        float hp = 0;
        // Several MaxHp entries add up, so 50 and −50 fail just as a list without any MaxHp does,
        // both giving 0. Entries of other stat types are ignored.
        for (const StatData& s : enemy._statDatas)
          if (s.type == StatType::MaxHp) hp += s.value;
        if (hp <= 0) ctx.Error("/_statDatas", "a MaxHp above 0", fmt::format("MaxHp {}", hp));
      });

  Describe<MoveAgent>("MoveAgent")
      .Base<engine::Component>()
      .Field("checkDist", &MoveAgent::checkDist).Min(0)
      .Field("agent", &MoveAgent::agent);
  Describe<AnimationEventListener>("AnimationEventListener").Base<engine::Component>();
}

void DescribeAbilities() {
  // The range, cooldown and mana limits are stated once here; the abilities below name this type
  // as their base and list only what they add.
  Describe<UnitAbility>("UnitAbility")
      .Field("_minRange", &UnitAbility::_minRange).Min(0)
      .Field("_maxRange", &UnitAbility::_maxRange).Min(0)
      .Field("_cooldown", &UnitAbility::_cooldown).Min(0)
      .Field("_manaCost", &UnitAbility::_manaCost).Min(0);
  // A projectile template is required here and for the enemy's ranged attack; the melee attack has
  // no such field. fireAngle stops at 180, the widest angle in degrees that two directions can
  // form.
  Describe<UnitAbility_Hero_RangeAttack>("UnitAbility_Hero_RangeAttack")
      .Base<UnitAbility>()
      .Field("damage", &UnitAbility_Hero_RangeAttack::damage)
      .Field("animation", &UnitAbility_Hero_RangeAttack::animation)
      .Field("projectileTemplate", &UnitAbility_Hero_RangeAttack::projectileTemplate).Required()
      .Field("turnRate", &UnitAbility_Hero_RangeAttack::turnRate).Min(0)
      .Field("fireAngle", &UnitAbility_Hero_RangeAttack::fireAngle).Range(0, 180)
      .Field("targetChangeDiff", &UnitAbility_Hero_RangeAttack::targetChangeDiff).Min(0);
  Describe<UnitAbility_Enemy_MeleeAttack>("UnitAbility_Enemy_MeleeAttack")
      .Base<UnitAbility>()
      .Field("damage", &UnitAbility_Enemy_MeleeAttack::damage)
      .Field("animation", &UnitAbility_Enemy_MeleeAttack::animation);
  Describe<UnitAbility_Enemy_Heal>("UnitAbility_Enemy_Heal")
      .Base<UnitAbility>()
      .Field("healAmount", &UnitAbility_Enemy_Heal::healAmount).Min(0)
      .Field("healSelf", &UnitAbility_Enemy_Heal::healSelf)
      .Field("animation", &UnitAbility_Enemy_Heal::animation);
  Describe<UnitAbility_Enemy_RangeAttack>("UnitAbility_Enemy_RangeAttack")
      .Base<UnitAbility>()
      .Field("damage", &UnitAbility_Enemy_RangeAttack::damage)
      .Field("animation", &UnitAbility_Enemy_RangeAttack::animation)
      .Field("projectileTemplate", &UnitAbility_Enemy_RangeAttack::projectileTemplate).Required();
  Describe<UnitAbility_Enemy_Move>("UnitAbility_Enemy_Move").Base<UnitAbility>();
  Describe<UnitAbility_Enemy_MoveDist>("UnitAbility_Enemy_MoveDist")
      .Base<UnitAbility>()
      .Field("m_MoveDist", &UnitAbility_Enemy_MoveDist::m_MoveDist).Min(0);
  Describe<UnitAbility_Wait>("UnitAbility_Wait").Base<UnitAbility>().Field("animation", &UnitAbility_Wait::animation);

  Describe<Projectile>("Projectile")
      .Base<engine::Component>()
      .Field("speed", &Projectile::speed).Min(0)
      .Field("hOver", &Projectile::hOver)
      .Field("muzzleFX", &Projectile::muzzleFX);
}

void DescribeBuffs() {
  // time has no lower bound because 0 or less is a valid setting: such a buff never runs out.
  Describe<UnitBuffData>("UnitBuffData")
      .Field("time", &UnitBuffData::time)
      .Field("icon", &UnitBuffData::icon)
      .Field("makeNewOnReapply", &UnitBuffData::makeNewOnReapply);
  // maxStacks must be at least 1 because OnApply clamps the count between 0 and it: a maximum of 0
  // would hold the count, and so the damage, at 0, and a negative one would break std::clamp's
  // rule that the low bound not exceed the high. damageTimer stays above 0 because an interval of
  // 0 would deal damage on every Tick, whatever the frame time.
  Describe<UnitBuffData_Burn>("UnitBuffData_Burn")
      .Base<UnitBuffData>()
      .Field("maxStacks", &UnitBuffData_Burn::maxStacks).Min(1)
      .Field("damageMod", &UnitBuffData_Burn::damageMod)
      .Field("damageConst", &UnitBuffData_Burn::damageConst)
      .Field("damageTimer", &UnitBuffData_Burn::damageTimer).Min(0.01)
      .Field("objectNameFx", &UnitBuffData_Burn::objectNameFx)
      .Field("fxTemplate", &UnitBuffData_Burn::fxTemplate);
  Describe<UnitBuffData_Slow>("UnitBuffData_Slow").Base<UnitBuffData>().Field("slow", &UnitBuffData_Slow::slow);
  // fxTemplate has an effect only together with objectNameFx, here and for burning:
  // BuffFx::SetPlaying returns at once on an empty child name, before it looks at the template.
  Describe<UnitBuffData_Stun>("UnitBuffData_Stun")
      .Base<UnitBuffData>()
      .Field("objectNameFx", &UnitBuffData_Stun::objectNameFx)
      .Field("fxTemplate", &UnitBuffData_Stun::fxTemplate);

  Describe<DebuffArea>("DebuffArea")
      .Base<engine::Component>()
      .Field("Debuff", &DebuffArea::Debuff)
      .Field("DebuffUpdateTime", &DebuffArea::DebuffUpdateTime).Min(0)
      .Field("LifeTime", &DebuffArea::LifeTime);
}

void DescribeBars() {
  // None of the part references is required, since Awake and BindHealth look for missing ones by
  // child name. The owner is not a field: Setup supplies it at run time. Without buffIconTemplate
  // the bar works but shows no buff icons.
  Describe<UnitStatusBar>("UnitStatusBar")
      .Base<engine::Component>()
      .Field("imgHP_R", &UnitStatusBar::imgHP_R)
      .Field("imgHP_W", &UnitStatusBar::imgHP_W)
      .Field("colorHPFriend", &UnitStatusBar::colorHPFriend)
      .Field("colorHPEnemy", &UnitStatusBar::colorHPEnemy)
      .Field("healthGO", &UnitStatusBar::healthGO)
      .Field("manaGO", &UnitStatusBar::manaGO)
      .Field("buffIconHolder", &UnitStatusBar::buffIconHolder)
      .Field("buffIconTemplate", &UnitStatusBar::buffIconTemplate)
      .Field("healthTemplate", &UnitStatusBar::healthTemplate)
      .Field("onDamageFlashTime", &UnitStatusBar::onDamageFlashTime).Min(0);
  // The buff and the side an icon stands for are not configured; UnitStatusBar::OnBuffChange sets
  // both right after creating the icon.
  Describe<BuffIcon>("BuffIcon")
      .Base<engine::Component>()
      .Field("colorEnemy", &BuffIcon::colorEnemy)
      .Field("colorFriend", &BuffIcon::colorFriend)
      .Field("animTime", &BuffIcon::animTime).Min(0)
      .Field("icon", &BuffIcon::icon)
      .Field("fillCD", &BuffIcon::fillCD);
  Describe<CameraShaker>("CameraShaker")
      .Base<engine::Component>()
      .Field("power", &CameraShaker::power).Min(0)
      .Field("time", &CameraShaker::time).Min(0)
      .Field("camPos", &CameraShaker::camPos);
}

}  // namespace

// The helpers above are local to this source, so this is the only way to reach them. A new battle
// type has to be described in one of them, or in a new one called from here, to be registered with
// the rest.
void RegisterBattleUnitTypes() {
  DescribeUnits();
  DescribeAbilities();
  DescribeBuffs();
  DescribeBars();
}

}  // namespace varnok
