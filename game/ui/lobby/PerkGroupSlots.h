#pragma once
// The rows of perk-line slots that the pause popup shows for the two perk groups, as the
// perk choice screen shows them: per group as many slots as the group allows lines, the
// first ones showing, in the order the lines were started, the line's latest perk. Unlike
// the choice screen, both rows fill from the same end.
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/Template.h"

namespace engine {
class Transform;
}  // namespace engine

namespace varnok {

class APerk;

namespace PerkGroupSlots {

// The latest perk of every line of `group` among `taken` (in taken order), lines in the
// order they were started.
std::vector<const APerk*> LinesOf(const std::vector<std::shared_ptr<APerk>>& taken, const std::string& group);

// Empties `holder` and fills it with `maxCount` slots from `slotTemplate` (a PerkGroupIcon):
// a slot where a line sits shows its icon opaque, the others are fully transparent.
void Build(const engine::TemplateRef& slotTemplate, engine::Transform* holder, int maxCount,
           const std::vector<const APerk*>& lines);

}  // namespace PerkGroupSlots
}  // namespace varnok
