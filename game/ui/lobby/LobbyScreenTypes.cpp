/*
 * Describes the lobby's parts and the popups around a battle so that templates can fill in their
 * fields. Each entry pairs a type name and field names, as templates write them, with the C++
 * members that receive the values. RegisterLobbyScreenTypes is the way in and runs two helpers,
 * one for the lobby and one for the popups. The bases UIComponent and ActivateView are only
 * referred to here, so their own descriptions have to be registered too.
 */
#include "game/ui/lobby/LobbyScreenTypes.h"

#include "engine/anim/Animator.h"
#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/templates/NodeRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/Condition.h"
#include "game/items/UpgradesUI.h"
#include "game/ui/battle/AdsMultiplierImage.h"
#include "game/ui/battle/LevelProgressBarUI.h"
#include "game/ui/lobby/ArenaItemUI.h"
#include "game/ui/lobby/InventoryUI.h"
#include "game/ui/lobby/LobbyUI.h"
#include "game/ui/lobby/PauseUI.h"
#include "game/ui/lobby/RoundLose.h"
#include "game/ui/lobby/RoundWin.h"
#include "game/ui/lobby/SettingsUI.h"
#include "game/ui/lobby/StartBattleUI.h"
#include "game/ui/lobby/TabHolder.h"
#include "game/ui/lobby/TabItem.h"
#include "game/ui/lobby/TabNotification.h"
#include "game/ui/lobby/UnlockUI.h"
#include "game/ui/lobby/WaveWin.h"
#include "game/ui/widgets/BouncingObject.h"
#include "game/ui/widgets/ScaleUpObject.h"

namespace varnok {

using engine::Describe;

namespace {

// The strings are a contract with the templates: a member can be renamed freely if its string
// stays, but a changed string no longer matches templates already written. A new field that
// templates should set needs an entry here as well as its member.
void DescribeLobby() {
  // Registered without the Lobby namespace, so the bare name must not be given to another
  // described type. The same goes for TabHolder and TabNotification below.
  Describe<Lobby::TabItem>("TabItem")
      .Base<engine::Component>()
      .Field("backSelect", &Lobby::TabItem::backSelect)
      .Field("backUnselect", &Lobby::TabItem::backUnselect)
      .Field("backLocked", &Lobby::TabItem::backLocked)
      .Field("_scaleUpObject", &Lobby::TabItem::_scaleUpObject)
      .Field("lockImage", &Lobby::TabItem::lockImage)
      .Field("iconImage", &Lobby::TabItem::iconImage)
      .Field("_openCondition", &Lobby::TabItem::_openCondition)
      .Field("lockText", &Lobby::TabItem::lockText)
      .Field("title", &Lobby::TabItem::title)
      .Field("fromLockTextPoint", &Lobby::TabItem::fromLockTextPoint)
      .Field("toLockTextPoint", &Lobby::TabItem::toLockTextPoint);
  Describe<Lobby::TabHolder>("TabHolder").Base<engine::Component>().Field("defaultTab", &Lobby::TabHolder::defaultTab);
  // Built on ActivateView instead of the plain component, so the fields of that base come with it.
  Describe<Lobby::TabNotification>("TabNotification")
      .Base<ActivateView>()
      .Field("notifications", &Lobby::TabNotification::notifications)
      .Field("bouncingObjects", &Lobby::TabNotification::bouncingObjects);
  // The card's currentLevel has no entry because SetContent supplies it at run time. The two
  // colours have defaults in the class: white, and a half grey for the lock colour.
  Describe<ArenaItemUI>("ArenaItemUI")
      .Base<engine::Component>()
      .Field("_icon", &ArenaItemUI::_icon)
      .Field("_titleText", &ArenaItemUI::_titleText)
      .Field("_completeGO", &ArenaItemUI::_completeGO)
      .Field("_lockGO", &ArenaItemUI::_lockGO)
      .Field("_availableColor", &ArenaItemUI::_availableColor)
      .Field("_lockColor", &ArenaItemUI::_lockColor);
  // The arenaItem field links the page to the card described above, which shows the level.
  Describe<StartBattleUI>("StartBattleUI")
      .Base<engine::Component>()
      .Field("_startBattleButton", &StartBattleUI::_startBattleButton)
      .Field("arenaItem", &StartBattleUI::arenaItem)
      .Field("soonTextGO", &StartBattleUI::soonTextGO)
      .Field("timeRecordPrefix", &StartBattleUI::timeRecordPrefix)
      .Field("timeRecordText", &StartBattleUI::timeRecordText)
      .Field("globalMetaCurrencyMultiplierText", &StartBattleUI::globalMetaCurrencyMultiplierText)
      .Field("globalMetaCurrencyMultiplierPrefix", &StartBattleUI::globalMetaCurrencyMultiplierPrefix)
      .Field("lockByTutorial", &StartBattleUI::lockByTutorial);
  // Neither field is required: GetUpgradesUI searches the screen registry when upgradesUI is
  // unset, and the page checks the button before using it.
  Describe<InventoryUI>("InventoryUI")
      .Base<engine::Component>()
      .Field("upgradesUI", &InventoryUI::upgradesUI)
      .Field("upgradesButton", &InventoryUI::upgradesButton);
  // The page parts are separate components linked by reference, so each keeps its own description
  // and LobbyUI lists just the links.
  Describe<LobbyUI>("LobbyUI")
      .Base<UIComponent>()
      .Field("horizontalScrollSnap", &LobbyUI::horizontalScrollSnap)
      .Field("tabHolder", &LobbyUI::tabHolder)
      .Field("inventory", &LobbyUI::inventory)
      .Field("startBattle", &LobbyUI::startBattle)
      .Field("items", &LobbyUI::items)
      .Field("shopUI", &LobbyUI::shopUI)
      .Field("heroesUI", &LobbyUI::heroesUI)
      .Field("settingsButton", &LobbyUI::settingsButton);
  // Fields ending in 1 and 2 form two parallel sets of image, effect, animator and delay; a change
  // to one set usually needs its twin. The three times accept 0 but nothing negative.
  Describe<UnlockUI>("UnlockUI")
      .Base<UIComponent>()
      .Field("img1", &UnlockUI::img1)
      .Field("img2", &UnlockUI::img2)
      .Field("tapText", &UnlockUI::tapText)
      .Field("titleText", &UnlockUI::titleText)
      .Field("fx1", &UnlockUI::fx1)
      .Field("fx2", &UnlockUI::fx2)
      .Field("anim1", &UnlockUI::anim1)
      .Field("anim2", &UnlockUI::anim2)
      .Field("startPause", &UnlockUI::startPause).Min(0)
      .Field("delay1", &UnlockUI::delay1).Min(0)
      .Field("delay2", &UnlockUI::delay2).Min(0);
}

// Names here are not uniform between the popups, so entries cannot be copied from one to another
// unchecked. Some carry a leading underscore and some do not, and the underscore is part of the
// name a template must use.
void DescribeBattleEndPopups() {
  // The progress bar is _levelProgressBarUI here, but _progressBarUI in the two round popups.
  Describe<WaveWin>("WaveWin")
      .Base<UIComponent>()
      .Field("_waveText", &WaveWin::_waveText)
      .Field("_waveTextFormat", &WaveWin::_waveTextFormat)
      .Field("_levelProgressBarUI", &WaveWin::_levelProgressBarUI)
      .Field("_lootText", &WaveWin::_lootText)
      .Field("_killedEnemyText", &WaveWin::_killedEnemyText)
      .Field("_nextWaveButton", &WaveWin::_nextWaveButton);
  // The loot fields are _lootGO and _lootText here, while RoundLose has them without the
  // underscore. Of the fields in this group, tapDelay3 alone has a lower limit, and 0 is allowed.
  Describe<RoundWin>("RoundWin")
      .Base<UIComponent>()
      .Field("_lootGO", &RoundWin::_lootGO)
      .Field("_lootText", &RoundWin::_lootText)
      .Field("levelIcon", &RoundWin::levelIcon)
      .Field("levelName", &RoundWin::levelName)
      .Field("tapGO", &RoundWin::tapGO)
      .Field("_adsMultiplierImage", &RoundWin::_adsMultiplierImage)
      .Field("killedText", &RoundWin::killedText)
      .Field("adsButton", &RoundWin::adsButton)
      .Field("tapDelay3", &RoundWin::tapDelay3).Min(0)
      .Field("_progressBarUI", &RoundWin::_progressBarUI)
      .Field("_waveText", &RoundWin::_waveText);
  // The alpha and scale of the ads image are taken as written, with no limits checked here.
  Describe<RoundLose>("RoundLose")
      .Base<UIComponent>()
      .Field("killedText", &RoundLose::killedText)
      .Field("timeRecordGO", &RoundLose::timeRecordGO)
      .Field("timeText", &RoundLose::timeText)
      .Field("timeRecordText", &RoundLose::timeRecordText)
      .Field("lootGO", &RoundLose::lootGO)
      .Field("lootText", &RoundLose::lootText)
      .Field("adsButton", &RoundLose::adsButton)
      .Field("adsX2Img", &RoundLose::adsX2Img)
      .Field("adsX2ImgAlpha", &RoundLose::adsX2ImgAlpha)
      .Field("adsX2ImgScale", &RoundLose::adsX2ImgScale)
      .Field("_progressBarUI", &RoundLose::_progressBarUI)
      .Field("_waveText", &RoundLose::_waveText)
      .Field("battleButton", &RoundLose::battleButton)
      .Field("upgradesButton", &RoundLose::upgradesButton);
  // One icon group template serves two holders, battle and economic. The quit confirmation's
  // title, text and both button texts are template fields, so their wording can change without
  // touching code.
  Describe<PauseUI>("PauseUI")
      .Base<UIComponent>()
      .Field("iconGroupTemplate", &PauseUI::iconGroupTemplate)
      .Field("iconGroupHolderBattle", &PauseUI::iconGroupHolderBattle)
      .Field("iconGroupHolderEconomic", &PauseUI::iconGroupHolderEconomic)
      .Field("_quitButton", &PauseUI::_quitButton)
      .Field("_continueButton", &PauseUI::_continueButton)
      .Field("quitConfirmTitle", &PauseUI::quitConfirmTitle)
      .Field("quitConfirmText", &PauseUI::quitConfirmText)
      .Field("quitConfirmButton1Text", &PauseUI::quitConfirmButton1Text)
      .Field("quitConfirmButton2Text", &PauseUI::quitConfirmButton2Text);
  Describe<SettingsUI>("SettingsUI")
      .Base<UIComponent>()
      .Field("closeButton", &SettingsUI::closeButton)
      .Field("privacyPolicyButton", &SettingsUI::privacyPolicyButton);
}

}  // namespace

// The two groups do not build on each other's types as bases, so a new screen can join either; it
// must be added to one of them to be described by this call.
void RegisterLobbyScreenTypes() {
  DescribeLobby();
  DescribeBattleEndPopups();
}

}  // namespace varnok
