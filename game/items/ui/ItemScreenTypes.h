#pragma once
// Describes the item screens and their widgets (the items page, the details and recycle
// popups, the merge screen and its result popups) so templates can name them, with the
// load checks their layouts need. Safe to call more than once.
namespace varnok {

void RegisterItemScreenTypes();

}  // namespace varnok
