#pragma once
// Describes the item and upgrade configuration types (items, rarities and costs, sets,
// item perks, slots, upgrade rows) and the upgrade screens' components, so assets and
// templates can name them. The screens derive from the UI shell's UIComponent, which the
// shell's registration describes. Safe to call more than once.
namespace varnok {

void RegisterItemTypes();

}  // namespace varnok
