#pragma once
// Describes the circular saw, drone, super drone and fire line perks and the scene objects
// they make (saw, drones, rocket launcher, rocket, burning ring) for the asset system. Safe
// to call more than once.
namespace varnok {

void RegisterPerkTypesB();

}  // namespace varnok
