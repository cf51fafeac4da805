/*
 * Fills a holder with perk icons: DistinctLines reduces the hero's perks to one per line, and
 * Setup writes each one's picture and text into a fresh copy of the template.
 */
#include "game/items/ui/HeroPerkIcons.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/items/ui/ItemViews.h"
#include "game/perks/APerk.h"

namespace varnok {

void Items_HeroPerkIcon::Setup(const APerk& perk) {
  ItemViews::SetSprite(Icon, perk.Icon());
  ItemViews::SetLabel(Info, perk.Info());
}

std::vector<const APerk*> Items_HeroPerkIcon::DistinctLines(const std::vector<std::shared_ptr<APerk>>& perks) {
  std::vector<const APerk*> lines;
  for (const std::shared_ptr<APerk>& perk : perks) {
    if (perk == nullptr) continue;
    const APerk* first = perk->FirstInLine();
    // Lines are told apart by the address of their first level, so levels 1 and 3 of one line give
    // a single entry.
    if (first != nullptr && std::find(lines.begin(), lines.end(), first) == lines.end()) lines.push_back(first);
  }
  return lines;
}

void Items_HeroPerkIcon::Fill(engine::Transform* holder, const engine::TemplateRef& iconTemplate,
                              const std::vector<std::shared_ptr<APerk>>& perks) {
  // Clearing comes before the template check, so a missing template leaves the holder empty rather
  // than showing old icons.
  ItemViews::ClearChildren(holder);
  if (holder == nullptr || !iconTemplate) return;
  for (const APerk* perk : DistinctLines(perks)) {
    engine::GameObject* object = engine::Instantiate(*iconTemplate, holder);
    Items_HeroPerkIcon* icon = object ? object->GetComponent<Items_HeroPerkIcon>() : nullptr;
    // Every copy comes from the same template, so the first one without the component ends the
    // fill.
    if (icon == nullptr) {
      engine::LogError("Hero perks: the icon template has no Items_HeroPerkIcon");
      return;
    }
    icon->Setup(*perk);
  }
}

}  // namespace varnok
