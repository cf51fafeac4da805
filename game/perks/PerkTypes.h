#pragma once
// Describes the perk contract (APerk, its fields and lines) and the stats, lightning,
// meteor rain, ricochet and shocker perks for the asset system. Safe to call more than once.
namespace varnok {

void RegisterPerkTypes();

}  // namespace varnok
