/*
 * Decides whether a tier's panel shows progress, stays hidden or gives way to the tier's buttons.
 * Check does all of it and runs again after every unlock and every lobby purchase. Because an
 * unlock raises the event that Check listens to, one purchase can carry on down the chain of
 * tiers.
 */
#include "game/items/StatUpgradeUnlocker.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/Saturate.h"
#include "game/items/ProxyUpgrades.h"
#include "game/items/UpgradeManager.h"

namespace varnok {

namespace {

void SetShown(engine::GameObject* node, bool shown) {
  if (node != nullptr && node->activeSelf() != shown) node->SetActive(shown);
}

}  // namespace

void StatUpgradeUnlocker::Awake() {
  Check();
  UpgradeManager& manager = UpgradeManager::Instance();
  Track(manager.OnUnlockUpgrade.Subscribe([this] { Check(); }));
  Track(manager.OnStaticUpgrade.Subscribe([this] { Check(); }));
  // The first Check may itself unlock the tier before this panel is listening. This second one
  // then finds the tier unlocked and swaps the panel for the buttons.
  Check();
}

bool StatUpgradeUnlocker::IsUnlocked() const {
  const UpgradeManager& manager = UpgradeManager::Instance();
  // One unlocked row is enough. An empty list, or buttons that have not been set up, leave the
  // tier locked.
  return std::any_of(unlockList.begin(), unlockList.end(), [&](const engine::Ref<StatUpgrade>& button) {
    const StatUpgrade* b = button.get();
    return b != nullptr && b->GetUpgradeData() != nullptr && manager.IsUpgradeUnlocked(*b->GetUpgradeData());
  });
}

void StatUpgradeUnlocker::Check() {
  if (IsUnlocked()) {
    SetShown(gameObject(), false);
    for (const auto& button : unlockList) SetShown(button ? button->gameObject() : nullptr, true);
    return;
  }
  // The first tier has no predecessor and skips this step, so its panel keeps the visibility it
  // already had.
  if (const StatUpgradeUnlocker* prev = prevUnlocker.get()) {
    const bool shown = prev->IsUnlocked();
    SetShown(gameObject(), shown);
    for (const auto& button : unlockList) {
      if (StatUpgrade* b = button.get()) {
        SetShown(b->gameObject(), false);
        engine::Transform* parent = b->transform()->parent();
        // The buttons' parent node follows the panel, so a tier still waiting for its predecessor
        // leaves no empty container on screen.
        SetShown(parent != nullptr ? parent->gameObject() : nullptr, shown);
      }
    }
  }
  // This stop keeps the chain order: with 12 levels bought and 10 needed, a panel hidden behind a
  // locked tier still unlocks nothing.
  if (!gameObject()->activeSelf()) return;

  int sum = 0;
  for (const auto& button : checkList)
    if (const StatUpgrade* b = button.get(); b != nullptr && b->GetUpgradeData() != nullptr)
      sum = SaturatingAdd(sum, ProxyUpgrades::GetStaticIndex(*b->GetUpgradeData()));
  // With 10 needed, levels of 4, 3 and 5 sum to 12 and unlock every row of the tier. Levels of 4
  // and 3 fall through to show "7 / 10" and a bar filled to 0.7.
  if (sum >= unlockCount) {
    // Each unlock raises OnUnlockUpgrade, which runs Check again on every panel.
    UpgradeManager& manager = UpgradeManager::Instance();
    for (const auto& button : unlockList)
      if (const StatUpgrade* b = button.get(); b != nullptr && b->GetUpgradeData() != nullptr)
        manager.UnlockUpgrade(*b->GetUpgradeData());
    return;
  }
  if (engine::Text* text = unlockValueText.get()) text->SetText(fmt::format("{} / {}", sum, unlockCount));
  if (engine::Image* image = unlockValueImage.get())
    image->fillAmount = unlockCount > 0 ? std::clamp(static_cast<float>(sum) / static_cast<float>(unlockCount), 0.0f, 1.0f) : 1.0f;
}

}  // namespace varnok
