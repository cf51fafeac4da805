#pragma once
// Describes the saved-game components for templates, so a scene can carry the autosave
// with its period set. Safe to call more than once.
namespace varnok {

void RegisterCoreStateTypes();

}  // namespace varnok
