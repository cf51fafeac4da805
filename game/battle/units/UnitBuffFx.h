#pragma once
// The particle holders buffs switch on and off: a named child of the unit. A unit that
// lacks the child gets it from the buff's effect template on first use, so idle units
// carry no effect objects of buffs they may never meet.
#include <string>

#include "engine/templates/Template.h"

namespace varnok {

class Unit;

namespace BuffFx {

// Plays or stops every particle effect under the unit's child `childName`. Without that
// child, playing instantiates `fxTemplate` (when set) under the unit under that name;
// otherwise, and for an empty name, there is nothing to switch.
void SetPlaying(Unit& unit, const std::string& childName, const engine::TemplateRef& fxTemplate, bool playing);

}  // namespace BuffFx
}  // namespace varnok
