/*
 * Registers the tutorial's conditions, actions, steps and views with the engine's type
 * descriptions, naming the members that can be configured. RegisterTutorialTypes runs the four
 * groups in turn. A derived type names its parent through Base and lists just its own members.
 * Values that steps work out while running, such as currentStep or the click flags, are left out.
 */
#include "game/ui/tutorial/TutorialTypes.h"

#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/templates/NodeRef.h"
#include "engine/templates/PathRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/ui/shell/ActivateView.h"
#include "game/ui/tutorial/ShowTutorialInfoUI.h"
#include "game/ui/tutorial/TutorStepConditions.h"
#include "game/ui/tutorial/TutorialAction.h"
#include "game/ui/tutorial/TutorialBackground.h"
#include "game/ui/tutorial/TutorialButton.h"
#include "game/ui/tutorial/TutorialButtonSteps.h"
#include "game/ui/tutorial/TutorialController.h"
#include "game/ui/tutorial/TutorialItemSteps.h"
#include "game/ui/tutorial/TutorialSequence.h"
#include "game/ui/tutorial/TutorialStep.h"
#include "game/ui/tutorial/TutorialStep_ShowInfoUI.h"
#include "game/ui/tutorial/TutorialUpgradeSteps.h"

namespace varnok {

using engine::Describe;

namespace {

void DescribeConditions() {
  Describe<TutorialStepCondition>("TutorialStepCondition");
  Describe<TutorStepCondition_Follow>("TutorStepCondition_Follow")
      .Base<TutorialStepCondition>()
      .Field("followSteps", &TutorStepCondition_Follow::followSteps);
  // No fields: the condition takes no settings, and listing it in a step is the whole
  // configuration.
  Describe<TutorStepCondition_CanAnyUpgrade>("TutorStepCondition_CanAnyUpgrade").Base<TutorialStepCondition>();
  Describe<TutorStepCondition_LevelComplete>("TutorStepCondition_LevelComplete")
      .Base<TutorialStepCondition>()
      .Field("_level", &TutorStepCondition_LevelComplete::_level);
  Describe<TutorStepCondition_IsLevelPlaying>("TutorStepCondition_IsLevelPlaying")
      .Base<TutorialStepCondition>()
      .Field("_level", &TutorStepCondition_IsLevelPlaying::_level);
  // Its type matters beyond IsDone: HasCondition looks for it among the start conditions, which
  // makes WaitsForReadyStart true and lets TutorialStep::Complete clear the battle flag. In
  // _forceEndConditions it has neither effect.
  Describe<TutorStepCondition_ReadyStartBattle>("TutorStepCondition_ReadyStartBattle").Base<TutorialStepCondition>();
  Describe<TutorStepCondition_BuyUpgradeCount>("TutorStepCondition_BuyUpgradeCount")
      .Base<TutorialStepCondition>()
      .Field("_count", &TutorStepCondition_BuyUpgradeCount::_count);
  // Required comes after _statType and so marks that member, not _isStatic.
  Describe<TutorStepCondition_CanBuyUpgrade>("TutorStepCondition_CanBuyUpgrade")
      .Base<TutorialStepCondition>()
      .Field("_isStatic", &TutorStepCondition_CanBuyUpgrade::_isStatic)
      .Field("_statType", &TutorStepCondition_CanBuyUpgrade::_statType)
      .Required();
  Describe<TutorStepCondition_IsLobby>("TutorStepCondition_IsLobby").Base<TutorialStepCondition>();
  Describe<TutorStepCondition_HaveAnyItem>("TutorStepCondition_HaveAnyItem").Base<TutorialStepCondition>();
  Describe<TutorStepCondition_HasAnySimpleKey>("TutorStepCondition_HasAnySimpleKey").Base<TutorialStepCondition>();
  Describe<TutorStepCondition_IsAnyPopup>("TutorStepCondition_IsAnyPopup")
      .Base<TutorialStepCondition>()
      .Field("_isAnyPopup", &TutorStepCondition_IsAnyPopup::_isAnyPopup);
  Describe<TutorStepCondition_IngameUITab>("TutorStepCondition_IngameUITab")
      .Base<TutorialStepCondition>()
      .Field("_index", &TutorStepCondition_IngameUITab::_index);
  Describe<TutorStepCondition_LobbyUITab>("TutorStepCondition_LobbyUITab")
      .Base<TutorialStepCondition>()
      .Field("_index", &TutorStepCondition_LobbyUITab::_index);
  Describe<TutorStepCondition_IsLobbyTabUnlocked>("TutorStepCondition_IsLobbyTabUnlocked")
      .Base<TutorialStepCondition>()
      .Field("_index", &TutorStepCondition_IsLobbyTabUnlocked::_index);
  Describe<TutorStepCondition_IsAnyHeroUnlocked>("TutorStepCondition_IsAnyHeroUnlocked").Base<TutorialStepCondition>();
}

void DescribeActions() {
  Describe<TutorialAction>("TutorialAction");
  // Here the modifier sits between the two fields, so target is required and active is not.
  Describe<TutorialAction_SetActive>("TutorialAction_SetActive")
      .Base<TutorialAction>()
      .Field("target", &TutorialAction_SetActive::target)
      .Required()
      .Field("active", &TutorialAction_SetActive::active);
  // Min(0) puts a lower bound on the index: 0 is within it, -1 is below. The same holds for the
  // two tab actions that follow.
  Describe<TutorialAction_UnlockIngameTab>("TutorialAction_UnlockIngameTab")
      .Base<TutorialAction>()
      .Field("_index", &TutorialAction_UnlockIngameTab::_index)
      .Min(0);
  Describe<TutorialAction_SelectIngameTab>("TutorialAction_SelectIngameTab")
      .Base<TutorialAction>()
      .Field("_index", &TutorialAction_SelectIngameTab::_index)
      .Min(0);
  Describe<TutorialAction_SelectLobbyTab>("TutorialAction_SelectLobbyTab")
      .Base<TutorialAction>()
      .Field("_index", &TutorialAction_SelectLobbyTab::_index)
      .Min(0);
}

void DescribeSteps() {
  // These five members reach each step kind below through Base. None is required: empty conditions
  // do not hold a step back, empty force-end conditions never end it, and a step without an arrow
  // shows no pointer.
  Describe<TutorialStep>("TutorialStep")
      .Base<engine::Component>()
      .Field("conditions", &TutorialStep::conditions)
      .Field("_forceEndConditions", &TutorialStep::_forceEndConditions)
      .Field("arrow", &TutorialStep::arrow)
      .Field("OnSetup", &TutorialStep::OnSetup)
      .Field("OnComplete", &TutorialStep::OnComplete);
  // The order of steps is the order in which sub-steps are tried. currentStep and completedSteps
  // are run state and stay undescribed.
  Describe<TutorialSequence>("TutorialSequence").Base<TutorialStep>().Field("steps", &TutorialSequence::steps);
  Describe<TutorialStep_ButtonClick>("TutorialStep_ButtonClick")
      .Base<TutorialStep>()
      .Field("_button", &TutorialStep_ButtonClick::_button)
      .Field("_isDarkBackground", &TutorialStep_ButtonClick::_isDarkBackground)
      .Field("_isBlockBackground", &TutorialStep_ButtonClick::_isBlockBackground);
  // Based on the button step, so it inherits the backdrop settings as well; its FindButton
  // override replaces the lookup of _button.
  Describe<TutorialStep_ButtonClickHero>("TutorialStep_ButtonClickHero").Base<TutorialStep_ButtonClick>();
  Describe<TutorialStep_BuyAnyUpgrade>("TutorialStep_BuyAnyUpgrade").Base<TutorialStep>();
  Describe<TutorialStep_BuyUpgrade>("TutorialStep_BuyUpgrade")
      .Base<TutorialStep>()
      .Field("_isStatic", &TutorialStep_BuyUpgrade::_isStatic)
      .Field("_lockOther", &TutorialStep_BuyUpgrade::_lockOther)
      .Field("_upgradeName", &TutorialStep_BuyUpgrade::_upgradeName)
      .Required();
  // _icon is not listed because Setup looks the icon up in the inventory.
  Describe<TutorialStep_ItemClick>("TutorialStep_ItemClick")
      .Base<TutorialStep>()
      .Field("_isDarkBackground", &TutorialStep_ItemClick::_isDarkBackground);
  Describe<TutorialStep_ItemEquipClick>("TutorialStep_ItemEquipClick").Base<TutorialStep>();
  // The text is required because Setup passes it to the popup as it stands, with no fallback.
  Describe<TutorialStep_ShowInfoUI>("TutorialStep_ShowInfoUI")
      .Base<TutorialStep>()
      .Field("_text", &TutorialStep_ShowInfoUI::_text)
      .Required();
  Describe<TutorialStep_TabItem>("TutorialStep_TabItem").Base<TutorialStep>().Field("button", &TutorialStep_TabItem::button);
  // Order matters, but a waiting step does not block later ones: with A done and B's conditions
  // not met, C is started if its own hold.
  Describe<TutorialController>("TutorialController")
      .Base<engine::Component>()
      .Field("steps", &TutorialController::steps);
}

// The views are not steps but what steps act on: the button that gets lifted, the backdrop behind
// it and the info popup.
void DescribeViews() {
  Describe<TutorialButton>("TutorialButton")
      .Base<engine::Component>()
      .Field("_button", &TutorialButton::_button)
      .Field("_canvas", &TutorialButton::_canvas)
      .Field("_hand", &TutorialButton::_hand);
  Describe<TutorialBackground>("TutorialBackground")
      .Base<ActivateView>()
      .Field("_darkColor", &TutorialBackground::_darkColor)
      .Field("_clearColor", &TutorialBackground::_clearColor)
      .Field("_image", &TutorialBackground::_image);
  // A popup whose CloseButton() is null makes TutorialStep_ShowInfoUI count as complete without
  // showing its text.
  Describe<ShowTutorialInfoUI>("ShowTutorialInfoUI")
      .Base<UIComponent>()
      .Field("_text", &ShowTutorialInfoUI::_text)
      .Field("closeButton", &ShowTutorialInfoUI::closeButton)
      .Field("skipButton", &ShowTutorialInfoUI::skipButton);
}

}  // namespace

// The group functions are local to this file, so the types they describe are registered only
// through this call.
void RegisterTutorialTypes() {
  DescribeConditions();
  DescribeActions();
  DescribeSteps();
  DescribeViews();
}

}  // namespace varnok
