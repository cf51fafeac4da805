#pragma once
// Describes the screen shell, the fly texts and the UI widgets for templates. Needs the
// engine's UI and text descriptions (RegisterUITypes, RegisterTextTypes) too; safe to call
// twice.
namespace varnok {

void RegisterUIShellTypes();

}  // namespace varnok
