#pragma once
// Describes the reward popups, the reward icon and the reward reveal configuration for
// templates and assets, and hands the battle screens the reward popup, texts and grants.
// Needs the UI shell's and the battle flow's descriptions too; safe to call twice.
namespace varnok {

void RegisterRewardTypes();

}  // namespace varnok
