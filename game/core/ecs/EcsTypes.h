#pragma once
// Describes the scene components of the game's world (the bootstrap, the scene data and
// the ECS-aware components) for templates.
namespace varnok {

void RegisterEcsTypes();

}  // namespace varnok
