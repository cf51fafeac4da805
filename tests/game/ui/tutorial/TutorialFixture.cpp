/*
 * Reads the running game and acts on it for the tutorial tests: finds the buttons the tutorial
 * points at, tests whether a press would reach them, and presses one. PressHighlighted and
 * PlayUntilHighlight both take their candidates from Highlighted and filter them with Reachable,
 * so waiting and pressing agree on what can be pressed. Most of this goes through the inherited
 * driver, so a game must be booted first.
 */
#include "tests/game/ui/tutorial/TutorialFixture.h"

#include <algorithm>
#include <fstream>

#include "engine/assets/Json.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "game/core/HelperScene.h"
#include "game/items/StatUpgrade.h"
#include "game/services/FileJsonAnalyticsSdk.h"
#include "game/ui/shell/ActivateView.h"
#include "game/ui/shell/UIMain.h"
#include "game/ui/tutorial/ShowTutorialInfoUI.h"
#include "game/ui/tutorial/TutorialBackground.h"
#include "game/ui/tutorial/TutorialButton.h"
#include "game/ui/tutorial/TutorialController.h"

namespace varnok::test {

void TutorialFixture::ShutDown() {
  // Leaves no driver behind, so Highlighted, PressHighlighted or ReportedSteps can be called again
  // only after another Boot.
  driver.reset();
  ResetGameGlobals();
}

TutorialController& TutorialFixture::Tutorial() {
  TutorialController* tutorial = TutorialController::Instance();
  EXPECT_NE(tutorial, nullptr);
  return *tutorial;
}

std::string TutorialFixture::Running() {
  const TutorialStep* step = Tutorial().currentStep.get();
  return step != nullptr ? step->StepName() : "";
}

std::vector<engine::Button*> TutorialFixture::Highlighted() {
  std::vector<engine::Button*> out;
  const UIMain* root = UIMain::main();
  // An open popup wins over the hands: its close button is then the sole result, even if a hand
  // shows elsewhere.
  if (const auto* info = root ? root->Get<ShowTutorialInfoUI>() : nullptr; info != nullptr && info->IsVisible()) {
    out.push_back(info->CloseButton());
    return out;
  }
  engine::Scene& scene = driver->engine().scene();
  for (const TutorialButton* button : scene.FindObjectsOfType<TutorialButton>()) {
    const ActivateView* hand = button->_hand.get();
    if (hand != nullptr && hand->gameObject()->activeInHierarchy()) out.push_back(button->Button());
  }
  for (const StatUpgrade* upgrade : scene.FindObjectsOfType<StatUpgrade>()) {
    const engine::GameObject* hand = upgrade->TutorialHand();
    if (hand != nullptr && hand->activeInHierarchy()) out.push_back(upgrade->UpgradeButton());
  }
  return out;
}

::testing::AssertionResult TutorialFixture::PressHighlighted() {
  const std::vector<engine::Button*> buttons = Highlighted();
  if (buttons.empty()) return ::testing::AssertionFailure() << "nothing is highlighted during " << Running();
  // Where the tutorial offers a choice (any upgrade the player can pay for), the first.
  const auto reachable = std::find_if(buttons.begin(), buttons.end(), [&](engine::Button* b) { return Reachable(b); });
  // With none reachable the front one is still tried, so that the failure carries the reason
  // TryPress gives.
  engine::GameObject* node = (reachable != buttons.end() ? *reachable : buttons.front())->gameObject();
  const engine::PressResult result = driver->engine().Service<engine::UIEventSystem>().TryPress(node);
  if (!result) return ::testing::AssertionFailure() << "cannot press " << node->Path() << ": " << result.reason;
  // Runs the game on after the press, so a caller can check its effect, such as a completed step,
  // straight away.
  Step();
  return ::testing::AssertionSuccess() << node->name();
}

bool TutorialFixture::Reachable(engine::Button* button) {
  if (button == nullptr || !button->gameObject()->activeInHierarchy() || !button->IsInteractable()) return false;
  const engine::RectTransform* rect = engine::RectTransform::Of(button->transform());
  if (rect == nullptr) return false;
  const engine::DrawRect r = rect->GetWorldRect();
  // The ray goes through the centre: a rect at x 100, y 200, 40 wide and 20 high is tested at
  // (120, 210).
  const engine::GameObject* hit =
      driver->engine().Service<engine::UIEventSystem>().Raycast({r.x + r.width / 2, r.y + r.height / 2});
  return hit != nullptr && Helper::IsParent(button->gameObject(), hit);
}

bool TutorialFixture::PlayUntilHighlight(const std::function<bool()>& done, float seconds) {
  // True does not tell which of the two ended the wait, so a caller that cares checks its own
  // condition again, as PlayFirstBattle does.
  return PlayUntil(
      [&] {
        if (done()) return true;
        const std::vector<engine::Button*> buttons = Highlighted();
        return std::any_of(buttons.begin(), buttons.end(), [&](engine::Button* b) { return Reachable(b); });
      },
      seconds);
}

bool TutorialFixture::BackdropUp() {
  const TutorialBackground* backdrop = TutorialBackground::Shared();
  return backdrop != nullptr && backdrop->gameObject()->activeInHierarchy();
}

}  // namespace varnok::test

namespace varnok::test {

void TutorialFixture::UseOnly(const std::vector<TutorialStep*>& steps) {
  // Replaces the whole list, so the default steps no longer run; an empty vector leaves nothing to
  // run.
  Tutorial().steps.assign(steps.begin(), steps.end());
}

bool TutorialFixture::Logged(const std::string& text) {
  for (const auto& record : log->Records())
    if (record.text == text) return true;
  return false;
}

std::vector<std::string> TutorialFixture::ReportedSteps() {
  std::vector<std::string> names;
  // If the file cannot be opened, the first getline fails and the result is empty.
  std::ifstream in(driver->dataDir() / FileJsonAnalyticsSdk::kFileName);
  for (std::string line; std::getline(in, line);) {
    const engine::Json event = engine::Json::parse(line);
    if (event.value("call", "") == "reportEvent" && event.value("name", "") == "Tutorial step complete")
      names.push_back(event["data"].value("step_name", ""));
  }
  return names;
}

}  // namespace varnok::test
