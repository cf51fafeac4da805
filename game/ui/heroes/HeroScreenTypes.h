#pragma once
// Describes the heroes page, the hero unlock popup and the hero previews for templates.
// Needs the UI shell's and the items screens' descriptions too; safe to call twice.
namespace varnok {

void RegisterHeroScreenTypes();

}  // namespace varnok
