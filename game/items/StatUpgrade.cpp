/*
 * Drives one upgrade button from set-up through refresh to purchase. Setup picks the row and the
 * ladder, and the refresh methods then derive everything shown from the row, the levels bought and
 * the currency at hand. Awake subscribes to the lobby currency, the hero's stats and the battle's
 * Core, and each of these events ends in UpdateInfo, as does a click. Nothing shown is cached
 * apart from the widgets themselves, so repeating a refresh is harmless.
 */
#include "game/items/StatUpgrade.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/battle/units/Unit.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/GameConstants.h"
#include "game/core/PlayerHolder.h"
#include "game/items/ProxyUpgrades.h"
#include "game/items/RunningBattle.h"
#include "game/items/UpgradeInfoUI.h"
#include "game/items/UpgradeManager.h"
#include "game/services/ProxyAnalytics.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

namespace {

// An unassigned label is skipped, so a layout may leave out texts it does not need.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& value) {
  if (engine::Text* text = label.get()) text->SetText(value);
}

void SetShown(const engine::Ref<engine::GameObject>& node, bool shown) {
  if (engine::GameObject* o = node.get(); o != nullptr && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

engine::Button* StatUpgrade::UpgradeButton() const { return upgradeButton.get(); }

void StatUpgrade::Awake() {
  if (engine::Button* button = upgradeButton.get()) Track(button->onClick.AddListener([this] { OnClick(); }));
  if (engine::Button* button = infoButton.get()) Track(button->onClick.AddListener([this] { OnInfoCall(); }));
  Track(PlayerHolder::Instance().CurrencyHolder().AddListener(std::string(GameConstants::CurrencyMeta),
                                                              [this] { UpdateInfo(); }));
  // The battle value is read from the hero's current stats, so the label has to be rebuilt when
  // those change, even if no currency moved.
  Track(UpgradeManager::Instance().OnHeroStatsUpdated.Subscribe([this] { UpdateInfo(); }));
  FollowCoreCurrency();
}

void StatUpgrade::OnEnable() {
  // The battle's Core can only be followed once the game-flow manager exists, which may
  // be after this button was made.
  FollowCoreCurrency();
  // Without a row there is nothing to refresh yet; Setup does the first refresh itself.
  if (_upgradeData != nullptr) UpdateInfo();
}

void StatUpgrade::FollowCoreCurrency() {
  // An active subscription is kept, so the calls from Awake and from each OnEnable never stack up
  // listeners. An empty one, received while no game-flow manager existed, is not active and is
  // replaced on the next call.
  if (coreCurrency_.active()) return;
  coreCurrency_ = RunningBattle::Current().SubscribeCoreCurrency([this] { UpdateInfo(); });
}

void StatUpgrade::Setup(StatType type, bool isStatic) {
  // Replacing the configuration may free the one the old row pointer points into, so the pointer
  // is reassigned straight after, before anything reads it.
  config_ = UpgradesConfig::Current();
  _upgradeData = config_ != nullptr ? config_->Upgrades[type] : nullptr;
  type_ = type;
  _isStatic = isStatic;
  // The type and the ladder must be set before this call, because the value, the price and the cap
  // are all read through them.
  UpdateInfo();
  if (_upgradeData != nullptr) {
    if (engine::Image* image = icon.get()) image->sprite = _upgradeData->Icon();
    SetLabel(titleText, _upgradeData->DisplayName());
  }
  // A stat without a row counts as locked, so the whole object is hidden. The events follow the
  // change of state, so listeners already see the result, and they are raised on every Setup, not
  // only when visibility changes.
  const bool unlocked = _upgradeData != nullptr && UpgradeManager::Instance().IsUpgradeUnlocked(*_upgradeData);
  if (gameObject()->activeSelf() != unlocked) gameObject()->SetActive(unlocked);
  if (unlocked) OnShown.Invoke();
  else OnHidden.Invoke();
}

void StatUpgrade::UpdateInfo() {
  if (_upgradeData != nullptr) SetLabel(statValueText, _upgradeData->FormatValue(GetValue()));
  // Must run before the red dot is worked out, which reads the active and interactable states
  // written here. At the cap with enough currency the button is interactable but hidden, so the
  // dot stays off.
  UpdateUpgradeButton();
  engine::Button* button = upgradeButton.get();
  SetNotificationVisible(_upgradeData != nullptr && UpgradeManager::Instance().IsUpgradeUnlocked(*_upgradeData) &&
                         button != nullptr && button->gameObject()->activeSelf() && button->interactable);
}

void StatUpgrade::UpdateUpgradeButton() {
  const bool interactable = IsInteractable();
  if (engine::Button* button = upgradeButton.get()) button->interactable = interactable;
  if (_upgradeData != nullptr) {
    const std::string_view currency = _isStatic ? GameConstants::CurrencyMeta : GameConstants::CurrencyCore;
    // The ladder decides which currency icon stands before the price. A currency without a
    // configuration falls back to sprite 0.
    const CurrencyItemConfig* config = CurrencyConfig::Find(currency);
    SetLabel(upgradeCostText,
             fmt::format("<sprite index={}>{}", config != nullptr ? config->spriteIndex : 0, _upgradeData->GetCost(_isStatic)));
  }
  SetShown(buttonGrayGO, !interactable);
  if (engine::Button* button = upgradeButton.get()) {
    // The cap is handled by hiding the button, since affordability ignores it: a row at its cap
    // may still count as interactable.
    const bool shown = _upgradeData != nullptr && !_upgradeData->IsMax(_isStatic);
    if (button->gameObject()->activeSelf() != shown) button->gameObject()->SetActive(shown);
  }
}

bool StatUpgrade::IsInteractable() const {
  return _upgradeData != nullptr && _upgradeData->CanBuyUpgrade(_isStatic) && !lockUpgradeButtonByTutorial;
}

float StatUpgrade::GetValue() const { return _isStatic ? GetStaticValue() : GetSessionValue(); }

float StatUpgrade::GetStaticValue() const {
  return _upgradeData != nullptr ? _upgradeData->GetValue(ProxyUpgrades::GetStaticIndex(*_upgradeData)) : 0.0f;
}

float StatUpgrade::GetSessionValue() const {
  Unit* hero = RunningBattle::Current().Hero();
  // The type check keeps Unknown, the type held before Setup, from being used to look up a stat.
  return hero != nullptr && IsStatType(type_) ? hero->CurrentStats[type_] : 0.0f;
}

void StatUpgrade::OnClick() {
  if (_upgradeData == nullptr) return;
  UpgradeManager& manager = UpgradeManager::Instance();
  if (_isStatic) {
    manager.StaticUpgrade(*_upgradeData);
  } else if (manager.SessionUpgrade(*_upgradeData, false)) {
    RunningBattle& battle = RunningBattle::Current();
    // Reported only after a successful battle purchase, so the levels sent already include the one
    // just bought. A lobby purchase sends nothing from here.
    ProxyAnalytics::CoreUpgrade(manager.BattleLevels(), battle.Progress(), battle.Timer());
  }
  UpdateInfo();
}

void StatUpgrade::OnInfoCall() {
  UIMain* root = UIMain::main();
  UpgradeInfoUI* info = root != nullptr ? root->Get<UpgradeInfoUI>() : nullptr;
  if (info == nullptr || _upgradeData == nullptr) return;
  engine::Text* value = statValueText.get();
  // Passing on the label's own text makes the popup show the same value as the button; the value
  // is formatted afresh only when there is no label.
  info->Show(*_upgradeData, value != nullptr ? value->text : _upgradeData->FormatValue(GetValue()));
}

void StatUpgrade::LockUpgradeButtonByTutorial(bool isLock) {
  lockUpgradeButtonByTutorial = isLock;
  // The flag only feeds IsInteractable, so this refresh is what makes a lock or its release
  // visible at once.
  UpdateUpgradeButton();
}

}  // namespace varnok
