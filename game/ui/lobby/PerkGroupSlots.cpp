/*
 * Reduces the perks taken to one per line, then draws them into a fixed number of slots. The list
 * passed between the two steps holds plain pointers, so the caller's perks must stay alive until
 * `Build` returns.
 */
#include "game/ui/lobby/PerkGroupSlots.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "game/perks/APerk.h"
#include "game/ui/battle/PerkIcon.h"

namespace varnok::PerkGroupSlots {

std::vector<const APerk*> LinesOf(const std::vector<std::shared_ptr<APerk>>& taken, const std::string& group) {
  // Parallel lists: `firsts[i]` identifies a line, `latest[i]` is its newest perk. Taking A1, B1,
  // A2, where A1 starts A2's line, gives {A1, B1} and {A2, B1}, so line A keeps its place.
  std::vector<const APerk*> firsts;
  std::vector<const APerk*> latest;
  for (const std::shared_ptr<APerk>& perk : taken) {
    if (!perk || !(perk->Group() == group)) continue;
    const APerk* first = perk->FirstInLine();
    const auto found = std::find(firsts.begin(), firsts.end(), first);
    if (found == firsts.end()) {
      firsts.push_back(first);
      latest.push_back(perk.get());
    } else {
      latest[static_cast<size_t>(found - firsts.begin())] = perk.get();
    }
  }
  return latest;
}

void Build(const engine::TemplateRef& slotTemplate, engine::Transform* holder, int maxCount,
           const std::vector<const APerk*>& lines) {
  if (holder == nullptr) return;
  // Goes backwards, so the remaining indices hold even if a destroyed child leaves the holder at
  // once.
  for (int i = holder->childCount() - 1; i >= 0; --i) engine::Destroy(holder->GetChild(i)->gameObject());
  if (!slotTemplate) return;
  for (int i = 0; i < maxCount; ++i) {
    PerkGroupIcon* slot = engine::Instantiate<PerkGroupIcon>(*slotTemplate, holder);
    if (slot == nullptr) {
      engine::LogError("PerkGroupSlots: the slot template {} has no PerkGroupIcon", slotTemplate->path);
      return;
    }
    slot->gameObject()->SetActive(true);
    engine::Image* icon = slot->icon.get();
    if (icon == nullptr) continue;
    // With `maxCount` 3, two lines fill slots 0 and 1 and slot 2 turns transparent; of five lines
    // the last two are not drawn.
    if (static_cast<size_t>(i) < lines.size()) {
      icon->sprite = lines[static_cast<size_t>(i)]->Icon();
      icon->color.a = 1;
    } else {
      icon->color.a = 0;
    }
  }
}

}  // namespace varnok::PerkGroupSlots
