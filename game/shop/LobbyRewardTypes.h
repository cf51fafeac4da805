#pragma once
// Describes the lobby's own rewards for templates: the battle summary popup and the sheet
// importer. Needs the core, UI shell and reward descriptions too; safe to call twice.
namespace varnok {

void RegisterLobbyRewardTypes();

}  // namespace varnok
