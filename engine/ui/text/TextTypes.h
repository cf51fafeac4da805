#pragma once
// Describes the text types for configuration and templates: the Text component, the
// sprite atlas asset and the alignment names. Safe to call twice.
namespace engine {

void RegisterTextTypes();

}  // namespace engine
