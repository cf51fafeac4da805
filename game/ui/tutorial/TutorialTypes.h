#pragma once
// Describes the tutorial for templates: the controller, its step kinds and conditions, the
// actions steps run, the highlight button, the backdrop and the info popup. Needs the UI
// shell's and the core's descriptions too; safe to call twice.
namespace varnok {

void RegisterTutorialTypes();

}  // namespace varnok
