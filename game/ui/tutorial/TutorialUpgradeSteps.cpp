#include "game/ui/tutorial/TutorialUpgradeSteps.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "game/items/StatUpgrade.h"
#include "game/items/UIIngameStatUpgrades.h"
#include "game/items/UpgradeButtons.h"
#include "game/items/UpgradeData.h"
#include "game/items/UpgradeManager.h"
#include "game/items/UpgradesUI.h"
#include "game/ui/battle/Ingame.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

namespace {

// The buttons the upgrade steps point at, on the lobby's upgrades screen or the battle's panel.
std::vector<engine::Ref<StatUpgrade>> UpgradeButtons(bool isStatic) {
  UIMain* root = UIMain::main();
  if (root == nullptr) return {};
  if (isStatic) {
    UpgradesUI* screen = root->Get<UpgradesUI>();
    return screen != nullptr ? screen->StatUpgrades() : std::vector<engine::Ref<StatUpgrade>>{};
  }
  Ingame* screen = root->Get<Ingame>();
  UIIngameStatUpgrades* panel = screen != nullptr ? screen->UIStatUpgrades() : nullptr;
  return panel != nullptr ? panel->StatUpgrades() : std::vector<engine::Ref<StatUpgrade>>{};
}

// The row a button of the tutorial's list stands for: the list follows the stat table's
// order, so this holds before the button was ever set up (a screen not yet opened).
const UpgradeData* RowOf(size_t index) {
  const std::shared_ptr<const UpgradesConfig> config = UpgradesConfig::Current();
  return config != nullptr && index < kUpgradeButtons.size() ? config->Upgrades[kUpgradeButtons[index].type] : nullptr;
}

void ShowHand(StatUpgrade& button, bool on) {
  if (engine::GameObject* hand = button.TutorialHand(); hand != nullptr && hand->activeSelf() != on) hand->SetActive(on);
}

// Shows the button's hand and counts a bought level (a press of the button, which it only
// takes while the level can be bought) into `bought`.
template <class Step>
TutorialUpgradeMark Mark(StatUpgrade& button, Step& step) {
  TutorialUpgradeMark mark{&button, {}};
  ShowHand(button, true);
  if (engine::Button* press = button.UpgradeButton()) {
    const engine::Ref<Step> self(&step);
    mark.click = press->onClick.AddListener([self] {
      if (Step* s = self.get()) s->_wasBuy = true;
    });
  }
  return mark;
}

void Unmark(TutorialUpgradeMark& mark) {
  mark.click.Unsubscribe();
  if (StatUpgrade* button = mark.button.get()) ShowHand(*button, false);
  mark.button = nullptr;
}

}  // namespace

// --- Any lobby upgrade ---------------------------------------------------------------------------

void TutorialStep_BuyAnyUpgrade::Setup() {
  TutorialStep::Setup();
  _wasBuy = false;
  canUpgradeItems.clear();
  UpgradeManager& upgrades = UpgradeManager::Instance();
  const std::vector<engine::Ref<StatUpgrade>> buttons = UpgradeButtons(true);
  for (size_t i = 0; i < buttons.size(); ++i) {
    StatUpgrade* button = buttons[i].get();
    const UpgradeData* row = RowOf(i);
    if (button == nullptr || row == nullptr || !upgrades.IsUpgradeUnlocked(*row) || !row->CanBuyUpgrade(true)) continue;
    canUpgradeItems.push_back(buttons[i]);
    marks_.push_back(Mark(*button, *this));
  }
  if (canUpgradeItems.empty()) TargetMissing("no lobby upgrade can be bought");
}

void TutorialStep_BuyAnyUpgrade::Complete() {
  TutorialStep::Complete();
  for (TutorialUpgradeMark& mark : marks_) Unmark(mark);
  marks_.clear();
  canUpgradeItems.clear();
  _wasBuy = false;
}

// --- One named upgrade ---------------------------------------------------------------------------

void TutorialStep_BuyUpgrade::Setup() {
  TutorialStep::Setup();
  _wasBuy = false;
  const std::vector<engine::Ref<StatUpgrade>> buttons = UpgradeButtons(_isStatic);
  StatUpgrade* named = nullptr;
  for (size_t i = 0; i < buttons.size() && named == nullptr; ++i)
    if (const UpgradeData* row = RowOf(i); row != nullptr && row->Name() == _upgradeName) named = buttons[i].get();
  // Without the named button nothing is locked: the other buttons stay usable.
  if (named == nullptr) {
    TargetMissing(fmt::format("no {} upgrade button named \"{}\"", _isStatic ? "lobby" : "battle", _upgradeName));
    return;
  }
  mark_ = Mark(*named, *this);
  for (const engine::Ref<StatUpgrade>& each : buttons) {
    StatUpgrade* button = each.get();
    if (button == nullptr || button == named) continue;
    button->LockUpgradeButtonByTutorial(_lockOther);
    others_.push_back(each);
  }
}

void TutorialStep_BuyUpgrade::Complete() {
  TutorialStep::Complete();
  Unmark(mark_);
  for (const engine::Ref<StatUpgrade>& each : others_)
    if (StatUpgrade* button = each.get()) button->LockUpgradeButtonByTutorial(false);
  others_.clear();
  _wasBuy = false;
}

}  // namespace varnok
