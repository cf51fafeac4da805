#include "game/items/UpgradesUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "game/core/GameConstants.h"
#include "game/core/PlayerHolder.h"
#include "game/items/StatUpgradeUnlocker.h"
#include "game/items/UpgradeButtons.h"

namespace varnok {

namespace {

// The buttons' fields in the stat table's order.
constexpr std::array<engine::Ref<StatUpgrade> UpgradesUI::*, 17> kButtonFields = {
    &UpgradesUI::upgradeDamage,          &UpgradesUI::upgradeSpeed,
    &UpgradesUI::upgradeHP,              &UpgradesUI::upgradeHPRegen,
    &UpgradesUI::upgradeCrit,            &UpgradesUI::upgradeCritMult,
    &UpgradesUI::upgradeRange,           &UpgradesUI::upgradeRangeDamage,
    &UpgradesUI::upgradeDefMult,         &UpgradesUI::upgradeDefAbs,
    &UpgradesUI::upgradeBonusCoin,       &UpgradesUI::upgradeBonusMeta,
    &UpgradesUI::upgradeWaveCoin,        &UpgradesUI::upgradeWaveMeta,
    &UpgradesUI::upgradeFreeAttackUpgrade, &UpgradesUI::upgradeFreeDefenseUpgrade,
    &UpgradesUI::upgradeFreeEconomyUpgrade};

}  // namespace

std::vector<StatUpgrade*> UpgradesUI::Buttons() const {
  std::vector<StatUpgrade*> buttons;
  for (auto field : kButtonFields)
    if (StatUpgrade* button = (this->*field).get()) buttons.push_back(button);
  return buttons;
}

const std::vector<engine::Ref<StatUpgrade>>& UpgradesUI::StatUpgrades() {
  if (statUpgrades.empty())
    for (size_t i = 0; i < kTutorialUpgradeCount; ++i) statUpgrades.push_back(this->*kButtonFields[i]);
  return statUpgrades;
}

void UpgradesUI::Awake() {
  Track(PlayerHolder::Instance().CurrencyHolder().AddListener(std::string(GameConstants::CurrencyMeta),
                                                              [this] { UpdateContent(); }));
  SetSelectTab(0);
}

void UpgradesUI::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  for (size_t i = 0; i < tabButtons.size(); ++i)
    if (engine::Button* button = tabButtons[i].get())
      Track(button->onClick.AddListener([this, i] { OnButton_Tab(static_cast<int>(i)); }));
  if (engine::Button* button = closeButton.get()) Track(button->onClick.AddListener([this] { Hide(); }));
}

void UpgradesUI::Show() {
  UIComponent::Show();
  UpdateContent();
}

void UpgradesUI::UpdateContent() {
  for (size_t i = 0; i < kButtonFields.size(); ++i)
    if (StatUpgrade* button = (this->*kButtonFields[i]).get()) button->Setup(kUpgradeButtons[i].type, true);
  // Setup shows every unlocked button and hides the locked ones; the tier panels then
  // decide which locked tiers show their progress.
  for (StatUpgradeUnlocker* tier : gameObject()->GetComponentsInChildren<StatUpgradeUnlocker>(true)) tier->Check();
  // No tab of the lobby screen is ever locked: every tab but the selected one can be pressed.
  SetSelectTab(selectTab_);
}

void UpgradesUI::SetSelectTab(int value) {
  selectTab_ = value;
  // The selected tab's button is the one that cannot be pressed again.
  for (size_t i = 0; i < tabButtons.size(); ++i)
    if (engine::Button* button = tabButtons[i].get()) button->interactable = static_cast<int>(i) != value;
  for (size_t i = 0; i < tabPanels.size(); ++i)
    if (engine::GameObject* panel = tabPanels[i].get()) panel->SetActive(static_cast<int>(i) == value);
}

void UpgradesUI::Update() {
  // Re-measures the content every frame, as buttons appear and disappear with the tiers.
  if (engine::ContentSizeFitter* f = fitter.get()) {
    f->SetEnabled(false);
    f->SetEnabled(true);
  }
}

}  // namespace varnok
