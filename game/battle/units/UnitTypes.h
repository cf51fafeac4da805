#pragma once
// Describes every battle unit type for configuration and templates: units and enemies,
// their abilities, buffs and their data, projectiles, debuff areas, status bars, buff
// icons, and the camera shaker. Safe to call more than once.
namespace varnok {

void RegisterBattleUnitTypes();

}  // namespace varnok
