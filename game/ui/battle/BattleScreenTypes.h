#pragma once
// Describes the battle screens (the battle screen and its tabs, banners and fly button, the
// perk choice popup and its cards, the level progress bar and the other battle popups) and
// the component that installs them for the game flow. Needs the UI shell and the stat
// upgrade types too; safe to call twice.
namespace varnok {

void RegisterBattleScreenTypes();

}  // namespace varnok
