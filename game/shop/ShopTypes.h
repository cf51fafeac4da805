#pragma once
// Describes the shop's configuration and its panels, offers and packs for assets and
// templates, and hands the lobby the offers, the shop page's refresh and the chapter-pack
// probe of the conditions. Needs the core, UI shell and reward descriptions too; safe to
// call twice.
namespace varnok {

void RegisterShopTypes();

}  // namespace varnok
