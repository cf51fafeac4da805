#pragma once
// Describes the engine's own component types (colliders, the walking agent, the animator,
// effects) for templates, and registers the raw "Template" asset type. Safe to call twice.
namespace engine {

void RegisterEngineTypes();

}  // namespace engine
