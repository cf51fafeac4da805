#pragma once
// Describes the grenade, molotov, mine, turret, turret ultimate and rockets perks, and the
// scene components they place (thrown bullets, mines, turrets, rockets), for the asset and
// template systems. Needs the perk contract (RegisterPerkTypes) and the rocket of the super
// drone launcher (RegisterPerkTypesB), in any order, before anything loads. Safe to
// call more than once.
namespace varnok {

void RegisterPerkTypesC();

}  // namespace varnok
