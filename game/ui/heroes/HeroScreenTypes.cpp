/*
 * Ties the member fields of the heroes page, the unlock popup and the preview animator to the
 * names that templates write them under, together with the limits a value must meet. State that
 * the classes fill in while running is left out of the descriptions.
 */
#include "game/ui/heroes/HeroScreenTypes.h"

#include "engine/anim/Animator.h"
#include "engine/assets/TypeDescription.h"
#include "engine/templates/NodeRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/text/Text.h"
#include "game/ui/heroes/HeroChangeUI.h"
#include "game/ui/heroes/HeroPreviewAnimController.h"
#include "game/ui/heroes/UnlockHeroUI.h"

namespace varnok {

using engine::Describe;

void RegisterHeroScreenTypes() {
  // The list of icons, the currencies in use and the hero shown are runtime state and have no
  // entry here. The icon template is the one field marked as required.
  Describe<HeroChangeUI>("HeroChangeUI")
      .Base<engine::Component>()
      .Field("heroHolder", &HeroChangeUI::heroHolder)
      .Field("heroTitle", &HeroChangeUI::heroTitle)
      .Field("heroPerkHolder", &HeroChangeUI::heroPerkHolder)
      .Field("perkIconTemplate", &HeroChangeUI::perkIconTemplate)
      .Field("iconHolder", &HeroChangeUI::iconHolder)
      .Field("heroIconTemplate", &HeroChangeUI::heroIconTemplate).Required()
      .Field("textLocked", &HeroChangeUI::textLocked)
      .Field("textSelected", &HeroChangeUI::textSelected)
      .Field("buttonSelect", &HeroChangeUI::buttonSelect)
      .Field("buttonTrial", &HeroChangeUI::buttonTrial)
      .Field("buttonBuy", &HeroChangeUI::buttonBuy)
      .Field("buttonBuyCurrency", &HeroChangeUI::buttonBuyCurrency)
      .Field("buttonBuyCurrencyNotification", &HeroChangeUI::buttonBuyCurrencyNotification);
  // Built on UIComponent rather than the plain component, so it relies on that base being
  // described as well.
  Describe<UnlockHeroUI>("UnlockHeroUI")
      .Base<UIComponent>()
      .Field("heroHolder", &UnlockHeroUI::heroHolder)
      .Field("heroTitle", &UnlockHeroUI::heroTitle)
      .Field("heroPerkHolder", &UnlockHeroUI::heroPerkHolder)
      .Field("perkIconTemplate", &UnlockHeroUI::perkIconTemplate)
      .Field("closeButton", &UnlockHeroUI::closeButton);
  // The animator and the running timer are left out because Start sets both.
  Describe<HeroPreviewAnimController>("HeroPreviewAnimController")
      .Base<engine::Component>()
      .Field("timerMin", &HeroPreviewAnimController::timerMin).Min(0)
      .Field("timerMax", &HeroPreviewAnimController::timerMax).Min(0)
      .Field("triggers", &HeroPreviewAnimController::triggers)
      .Check([](const HeroPreviewAnimController& c, engine::CheckContext& ctx) {
        // Min checks each bound alone, so the pair is compared here: 12 with 10 is an error, while
        // 6 with 6 passes and gives a constant wait.
        if (c.timerMax < c.timerMin) ctx.Error("/timerMax", "at least timerMin", std::to_string(c.timerMax));
      });
}

}  // namespace varnok
