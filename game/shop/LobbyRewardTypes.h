#pragma once
// Describes the lobby's own rewards for templates (the level reward line, the subscriber's
// daily reward, the battle summary popup, the sheet importer) and installs the lobby's daily
// reward check. Needs the core, UI shell and reward descriptions too; safe to call twice.
namespace varnok {

void RegisterLobbyRewardTypes();

}  // namespace varnok
