#pragma once
// Describes the UI component types (rect transforms, canvases, images, buttons, layouts,
// scroll views) for templates. Needs the engine's own descriptions (Component, Transform,
// Sprite) registered too; safe to call twice.
namespace engine {

void RegisterUITypes();

}  // namespace engine
