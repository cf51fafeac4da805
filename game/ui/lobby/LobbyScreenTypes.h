#pragma once
// Describes the lobby with its tabs and pages, the unlock reveal and the battle end,
// pause and settings popups for templates. Needs the UI shell's, the core's and the
// battle flow's descriptions too; safe to call twice.
namespace varnok {

void RegisterLobbyScreenTypes();

}  // namespace varnok
