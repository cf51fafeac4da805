#pragma once
// Describes the battle flow's types for configuration and templates: the settings asset,
// the hero list, levels, waves, spawn tables, rewards, the level and spawn point
// components, the Meta pickup and the game-flow manager. Needs the engine's, the core's
// and the battle units' types described first. Safe to call more than once.
namespace varnok {

void RegisterBattleFlowTypes();

}  // namespace varnok
