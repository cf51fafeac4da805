#pragma once
// Describes the shared core configuration types (stats, ranges, currencies, reward
// actions, conditions, triggers) and the small scene components, so assets and templates
// can name them. Needs the engine's types described first. Safe to call more than once.
namespace varnok {

void RegisterCoreTypes();

}  // namespace varnok
