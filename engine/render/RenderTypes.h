#pragma once
// Describes the drawing components (the world look) for templates. Relies on the sprite
// types RegisterEngineTypes describes; safe to call twice.
namespace engine {

void RegisterRenderTypes();

}  // namespace engine
