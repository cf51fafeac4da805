#pragma once
// Registers every game type with the asset system (configuration types and components),
// so assets and templates can name them. Safe to call more than once.
namespace varnok {

void RegisterGameTypes();

}  // namespace varnok
