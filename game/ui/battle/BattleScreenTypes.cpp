/*
 * Builds the descriptions through which templates name, fill and range-check the fields of the
 * battle screens. Each chain ties a text name to a member pointer, Min gives a number its lower
 * limit, and Check adds rules that compare several fields of one object. Three private functions
 * group the types by screen, and the one public function runs them in turn. The rules matter to
 * the screens at run time, since their code indexes lists in parallel and clamps between limits
 * without testing them again.
 */
#include "game/ui/battle/BattleScreenTypes.h"

#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/render/Sprite.h"
#include "engine/templates/NodeRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/Condition.h"
#include "game/items/UIIngameStatUpgrades.h"
#include "game/ui/battle/AdsMultiplierImage.h"
#include "game/ui/battle/GameSpeedForAD.h"
#include "game/ui/battle/Ingame.h"
#include "game/ui/battle/IngamePanels.h"
#include "game/ui/battle/IngameTabs.h"
#include "game/ui/battle/Ingame_FlyButton.h"
#include "game/ui/battle/LevelProgressBarUI.h"
#include "game/ui/battle/LevelProgressItemUI.h"
#include "game/ui/battle/LevelRewardPickupUI.h"
#include "game/ui/battle/PerkChangeUI.h"
#include "game/ui/battle/PerkIcon.h"
#include "game/ui/battle/UIBattleScreens.h"
#include "game/ui/shell/UIComponent.h"
#include "game/ui/widgets/BouncingObject.h"
#include "game/ui/widgets/ExtendedScaleUpObject.h"

namespace varnok {

using engine::CheckContext;
using engine::Describe;

namespace {

// Covers the battle screen and the parts it refers to. The text names are what templates use, so a
// C++ member can be renamed freely while its text stays, but changing the text cuts off the
// templates that set it.
void DescribeIngame() {
  Describe<Ingame>("Ingame")
      .Base<UIComponent>()
      .Field("roundTimerGO", &Ingame::roundTimerGO)
      .Field("roundTimerText", &Ingame::roundTimerText)
      .Field("coreCurrencyText", &Ingame::coreCurrencyText)
      .Field("metaCurrencyText", &Ingame::metaCurrencyText)
      .Field("coreCurrencyMultText", &Ingame::coreCurrencyMultText)
      .Field("levelFromText", &Ingame::levelFromText)
      .Field("levelToText", &Ingame::levelToText)
      .Field("levelProgress", &Ingame::levelProgress)
      .Field("heroHP", &Ingame::heroHP)
      .Field("heroHPtext", &Ingame::heroHPtext)
      .Field("bottom", &Ingame::bottom)
      .Field("statText", &Ingame::statText)
      .Field("_uiStatUpgrades", &Ingame::_uiStatUpgrades)
      .Field("bossHPGO", &Ingame::bossHPGO)
      .Field("bossHP_R", &Ingame::bossHP_R)
      .Field("bossHP_W", &Ingame::bossHP_W)
      .Field("expLineGO", &Ingame::expLineGO)
      .Field("buttonsSpeed", &Ingame::buttonsSpeed)
      .Field("buttonPlus", &Ingame::buttonPlus)
      .Field("buttonMinus", &Ingame::buttonMinus)
      .Field("speedText", &Ingame::speedText)
      .Field("buttonsSpeedAD", &Ingame::buttonsSpeedAD)
      .Field("_ingamePanels", &Ingame::_ingamePanels)
      .Field("noAds", &Ingame::noAds)
      .Field("tabButtons", &Ingame::tabButtons)
      .Field("tabPanels", &Ingame::tabPanels)
      .Field("tabInfos", &Ingame::tabInfos)
      .Field("_freeAttackUpgradeTextHolder", &Ingame::_freeAttackUpgradeTextHolder)
      .Field("_freeDefenseUpgradeTextHolder", &Ingame::_freeDefenseUpgradeTextHolder)
      .Field("_freeEconomyUpgradeTextHolder", &Ingame::_freeEconomyUpgradeTextHolder)
      .Field("_unlockOtherTabsCondition", &Ingame::_unlockOtherTabsCondition)
      .Field("flyButton", &Ingame::flyButton)
      .Field("pauseButton", &Ingame::pauseButton)
      .Field("exitButton", &Ingame::exitButton)
      .Field("levelUpButton", &Ingame::levelUpButton)
      .Field("hidePanelSpeed", &Ingame::hidePanelSpeed).Min(0)
      .Field("hidePanelOffset", &Ingame::hidePanelOffset)
      .Field("minSpeed", &Ingame::minSpeed).Min(1)
      .Field("maxSpeed", &Ingame::maxSpeed).Min(1)
      .Field("noAdsTime", &Ingame::noAdsTime).Min(0)
      .Check([](const Ingame& s, CheckContext& ctx) {
        // Ingame::SetGameSpeed passes both limits to std::clamp, whose behaviour is undefined when
        // the lower one is above the upper. Equal limits pass: with 1 and 1 the speed is fixed and
        // both speed buttons stay disabled.
        if (s.maxSpeed < s.minSpeed) ctx.Error("/maxSpeed", "at least minSpeed", std::to_string(s.maxSpeed));
        // Buttons and panels are paired by index: selecting tab 2 switches on the panel at index
        // 2. With three buttons and two panels that tab would open onto nothing.
        if (s.tabPanels.size() != s.tabButtons.size())
          ctx.Error("/tabPanels", "one panel per tab button", std::to_string(s.tabPanels.size()) + " panels");
        // Notices follow the same index as the panels, because Ingame::SetSelectTab decides notice
        // i by asking panel i. Three empty lists pass, as their sizes are equal.
        if (s.tabInfos.size() != s.tabButtons.size())
          ctx.Error("/tabInfos", "one notice per tab button", std::to_string(s.tabInfos.size()) + " notices");
      });
  // Adds no fields of its own, so a template fills it through those described for Ingame.
  Describe<IngameTrial>("IngameTrial").Base<Ingame>();
  // Ingame::Prepare reads the button from here and binds it to the tab's index. A tab whose button
  // reference is empty gets no click listener.
  Describe<Ingame_TabButton>("Ingame_TabButton")
      .Base<engine::Component>()
      .Field("selectGO", &Ingame_TabButton::selectGO)
      .Field("unselectGO", &Ingame_TabButton::unselectGO)
      .Field("lockGO", &Ingame_TabButton::lockGO)
      .Field("button", &Ingame_TabButton::button);
  // Has nothing to set from a template. Ingame switches its node on and off and asks it for active
  // upgrades when it decides whether to show the tab's notice.
  Describe<Ingame_TabPanel>("Ingame_TabPanel").Base<engine::Component>();
  // Ingame reaches this through its _ingamePanels reference and clears it at each battle start.
  // The warning timer may be 0 but not negative.
  Describe<IngamePanels>("IngamePanels")
      .Base<engine::Component>()
      .Field("_startWavePanelGO", &IngamePanels::_startWavePanelGO)
      .Field("_startWaveText", &IngamePanels::_startWaveText)
      .Field("_startWaveFormat", &IngamePanels::_startWaveFormat)
      .Field("_endWavePanelGO", &IngamePanels::_endWavePanelGO)
      .Field("_bossWarningTimer", &IngamePanels::_bossWarningTimer).Min(0)
      .Field("_bossWarning", &IngamePanels::_bossWarning);
  // Speeds and times may be 0 but not negative. Ingame binds the button described here itself, so
  // the reference must be set for the offer to be clickable.
  Describe<Ingame_FlyButton>("Ingame_FlyButton")
      .Base<engine::Component>()
      .Field("moveSpeed", &Ingame_FlyButton::moveSpeed).Min(0)
      .Field("rotateSpeed", &Ingame_FlyButton::rotateSpeed).Min(0)
      .Field("moveTimeMin", &Ingame_FlyButton::moveTimeMin).Min(0)
      .Field("moveTimeMax", &Ingame_FlyButton::moveTimeMax).Min(0)
      .Field("fadeTime", &Ingame_FlyButton::fadeTime).Min(0)
      .Field("text", &Ingame_FlyButton::text)
      .Field("canvasGroup", &Ingame_FlyButton::canvasGroup)
      .Field("rt", &Ingame_FlyButton::rt)
      .Field("button", &Ingame_FlyButton::button)
      .Check([](const Ingame_FlyButton& b, CheckContext& ctx) {
        // The two times are the ends of one range. Equal ends pass, while a minimum of 3 with a
        // maximum of 2 is reported against moveTimeMax.
        if (b.moveTimeMax < b.moveTimeMin)
          ctx.Error("/moveTimeMax", "at least moveTimeMin", std::to_string(b.moveTimeMax));
      });
  // The single reference is read once, in the popup's Prepare, which skips the listener when it is
  // empty.
  Describe<GameSpeedForAD>("GameSpeedForAD").Base<UIComponent>().Field("button", &GameSpeedForAD::button);
  // Both curves start out in the class as straight lines from 0 to 1, so the badge fades in and
  // grows evenly unless a template sets others.
  Describe<AdsMultiplierImage>("AdsMultiplierImage")
      .Base<engine::Component>()
      .Field("_canvasGroup", &AdsMultiplierImage::_canvasGroup)
      .Field("_alphaCurve", &AdsMultiplierImage::_alphaCurve)
      .Field("_scaleCurve", &AdsMultiplierImage::_scaleCurve);
  // Has no fields; the description lets a template place the component by name.
  Describe<BattleScreensInstaller>("BattleScreensInstaller").Base<engine::Component>();
}

// Besides the bar and its items this group holds the reward pickup, so new fields of
// LevelRewardPickupUI belong here too.
void DescribeProgressBar() {
  Describe<LevelProgressItemUI>("LevelProgressItemUI")
      .Base<engine::Component>()
      .Field("colorIcon", &LevelProgressItemUI::colorIcon)
      .Field("mainIcon", &LevelProgressItemUI::mainIcon)
      .Field("winItemTexture", &LevelProgressItemUI::winItemTexture)
      .Field("bouncingObject", &LevelProgressItemUI::bouncingObject)
      .Field("_scaleUpObject", &LevelProgressItemUI::_scaleUpObject)
      .Field("_flipTime", &LevelProgressItemUI::_flipTime).Min(0)
      .Field("_glowScaleUpObject", &LevelProgressItemUI::_glowScaleUpObject)
      .Field("_glowImage", &LevelProgressItemUI::_glowImage)
      .Field("_glowNextColor", &LevelProgressItemUI::_glowNextColor)
      .Field("_glowCompleteColor", &LevelProgressItemUI::_glowCompleteColor);
  Describe<LevelProgressBarUI>("LevelProgressBarUI")
      .Base<engine::Component>()
      .Field("_startAnimDelay", &LevelProgressBarUI::_startAnimDelay).Min(0)
      .Field("_completeFillImage", &LevelProgressBarUI::_completeFillImage)
      .Field("_nextFillImage", &LevelProgressBarUI::_nextFillImage)
      .Field("moveTime", &LevelProgressBarUI::moveTime).Min(0)
      .Field("minScaleWaveCount", &LevelProgressBarUI::minScaleWaveCount).Min(0)
      .Field("maxScaleWaveCount", &LevelProgressBarUI::maxScaleWaveCount).Min(0)
      .Field("minProgressBarScale", &LevelProgressBarUI::minProgressBarScale).Min(0)
      .Field("winColor", &LevelProgressBarUI::winColor)
      .Field("nextColor", &LevelProgressBarUI::nextColor)
      .Field("itemTemplate", &LevelProgressBarUI::itemTemplate)
      .Field("itemParent", &LevelProgressBarUI::itemParent)
      .Field("_loseTexture", &LevelProgressBarUI::_loseTexture)
      .Check([](const LevelProgressBarUI& b, CheckContext& ctx) {
        // The two wave counts are the ends of one range, and Min alone cannot compare them. Counts
        // of 5 and 5 pass, while 10 and 5 are reported against maxScaleWaveCount.
        if (b.maxScaleWaveCount < b.minScaleWaveCount)
          ctx.Error("/maxScaleWaveCount", "at least minScaleWaveCount", std::to_string(b.maxScaleWaveCount));
      });
  // Built on UIComponent because it is a screen in its own right, unlike the bar and its items,
  // which are plain components placed inside one. Its delay, run time and wait are each limited on
  // their own and may all be 0.
  Describe<LevelRewardPickupUI>("LevelRewardPickupUI")
      .Base<UIComponent>()
      .Field("iconTemplate", &LevelRewardPickupUI::iconTemplate)
      .Field("iconHolder", &LevelRewardPickupUI::iconHolder)
      .Field("claimButton", &LevelRewardPickupUI::claimButton)
      .Field("animDelay", &LevelRewardPickupUI::animDelay).Min(0)
      .Field("animTime", &LevelRewardPickupUI::animTime).Min(0)
      .Field("animWait", &LevelRewardPickupUI::animWait).Min(0)
      .Field("animCurve", &LevelRewardPickupUI::animCurve);
}

// Covers the perk popup together with the stars, group icons and cards, which are separate
// component types with fields of their own. A field added to one of them has to be described in
// its own chain, not in that of the popup.
void DescribePerkChoice() {
  Describe<PerkStar>("PerkStar")
      .Base<engine::Component>()
      .Field("empty", &PerkStar::empty)
      .Field("select", &PerkStar::select)
      .Field("filled", &PerkStar::filled)
      .Field("highlight", &PerkStar::highlight)
      .Field("ultimate", &PerkStar::ultimate);
  Describe<PerkGroupIcon>("PerkGroupIcon").Base<engine::Component>().Field("icon", &PerkGroupIcon::icon);
  Describe<PerkIcon>("PerkIcon")
      .Base<engine::Component>()
      .Field("button", &PerkIcon::button)
      .Field("title", &PerkIcon::title)
      .Field("info", &PerkIcon::info)
      .Field("icon", &PerkIcon::icon)
      .Field("starHolder", &PerkIcon::starHolder)
      .Field("darkImage", &PerkIcon::darkImage)
      .Field("imgBattle", &PerkIcon::imgBattle)
      .Field("imgEcon", &PerkIcon::imgEcon)
      .Field("imgUltimate", &PerkIcon::imgUltimate);
  // The two reroll times are checked separately and no rule ties one to the other, so either may
  // be the longer.
  Describe<PerkChangeUI>("PerkChangeUI")
      .Base<UIComponent>()
      .Field("holder", &PerkChangeUI::holder)
      .Field("iconTemplate", &PerkChangeUI::iconTemplate)
      .Field("iconStarTemplate", &PerkChangeUI::iconStarTemplate)
      .Field("iconGroupTemplate", &PerkChangeUI::iconGroupTemplate)
      .Field("iconGroupHolderBattle", &PerkChangeUI::iconGroupHolderBattle)
      .Field("iconGroupHolderEconomic", &PerkChangeUI::iconGroupHolderEconomic)
      .Field("rerollButton", &PerkChangeUI::rerollButton)
      .Field("rerollIconAD", &PerkChangeUI::rerollIconAD)
      .Field("rerollTimeOut", &PerkChangeUI::rerollTimeOut).Min(0)
      .Field("rerollTimeIn", &PerkChangeUI::rerollTimeIn).Min(0);
}

}  // namespace

// A new battle screen type has to be added to one of these groups, or to a new one called here,
// before templates can name it. No flag guards a second call: it repeats each Describe and relies
// on that accepting a type again.
void RegisterBattleScreenTypes() {
  DescribeIngame();
  DescribeProgressBar();
  DescribePerkChoice();
}

}  // namespace varnok
