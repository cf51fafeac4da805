/*
 * Combines group settings in two directions: Resolve climbs from a node towards the root, while
 * Apply folds one group into an effect carried down from above.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

CanvasGroup* GroupOn(const GameObject* node) {
  if (auto* rt = RectTransform::Of(node->transform())) return rt->parts().group;
  return node->GetComponent<CanvasGroup>();
}

}  // namespace

void CanvasGroup::Apply(Effect& effect) const {
  if (ignoreParentGroups) {
    effect = {alpha, interactable, blocksRaycasts};
    return;
  }
  effect.alpha *= alpha;
  effect.interactable = effect.interactable && interactable;
  effect.blocksRaycasts = effect.blocksRaycasts && blocksRaycasts;
}

CanvasGroup::Effect CanvasGroup::Resolve(const GameObject* node) {
  Effect effect;
  for (const GameObject* at = node; at != nullptr; at = at->parent()) {
    const CanvasGroup* g = GroupOn(at);
    // A disabled group is skipped whole, so its ignoreParentGroups does not stop the climb either.
    if (g == nullptr || !g->isActiveAndEnabled()) continue;
    effect.alpha *= g->alpha;
    effect.interactable = effect.interactable && g->interactable;
    effect.blocksRaycasts = effect.blocksRaycasts && g->blocksRaycasts;
    // Tested after folding, so this group's own values still count.
    if (g->ignoreParentGroups) break;
  }
  return effect;
}

}  // namespace engine
