/*
 * Fills the hero popup from one CharInfo each time it is shown, and holds the preview helper that
 * the heroes page shares.
 */
#include "game/ui/heroes/UnlockHeroUI.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/items/ui/HeroPerkIcons.h"
#include "game/items/ui/ItemViews.h"

namespace varnok {

void PlaceHeroPreview(engine::Transform* holder, const CharInfo& hero) {
  // Emptied even when the hero has no preview, so the previous hero's does not stay on screen.
  ItemViews::ClearChildren(holder);
  if (holder != nullptr && hero.previewTemplate) engine::Instantiate(*hero.previewTemplate, holder);
}

void UnlockHeroUI::Prepare() {
  if (engine::Button* button = closeButton.get()) Track(button->onClick.AddListener([this] { Hide(); }));
}

// Hides the base's Show by its name; the base call opens the popup, then preview, title and perks
// are replaced.
void UnlockHeroUI::Show(const CharInfo& info) {
  UIComponent::Show();
  PlaceHeroPreview(heroHolder.get(), info);
  ItemViews::SetLabel(heroTitle, info.title);
  Items_HeroPerkIcon::Fill(heroPerkHolder.get(), perkIconTemplate, info.perks);
}

}  // namespace varnok
