#pragma once
// One upgrade button, the same on the lobby upgrades screen (lobby levels for Meta) and on
// the battle upgrade panel (battle levels for Core): the row's icon, name, current value and
// price. It greys out while the price is not affordable, hides its upgrade button at the
// row's cap, and is hidden as a whole while the row is locked. Its red-dot state is on
// while the row is unlocked and the button can be pressed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/NotificationClient.h"
#include "game/core/StatType.h"
#include "game/items/UpgradeData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace varnok {

class StatUpgrade : public engine::Component, public NotificationClient {
 public:
  engine::Ref<engine::GameObject> upgradeGO;
  engine::Ref<engine::GameObject> lockGO;
  engine::Ref<engine::Text> statValueText;
  engine::Ref<engine::Text> statDeltaText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> upgradeCostText;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::GameObject> buttonGrayGO;  // the grey overlay of a button that cannot be pressed
  engine::Ref<engine::GameObject> _tutorialHand;
  // Opens the row's info popup; optional.
  engine::Ref<engine::Button> infoButton;
  bool lockUnlockButtonByTutorial = false;
  bool lockUpgradeButtonByTutorial = false;  // the tutorial disables the button

  // Raised when Setup shows the button, and when it hides it.
  engine::Event<> OnShown;
  engine::Event<> OnHidden;

  engine::Button* UpgradeButton() const;
  engine::GameObject* TutorialHand() const { return _tutorialHand.get(); }
  // The row set up last; null before Setup or for a stat without a row.
  const UpgradeData* GetUpgradeData() const { return _upgradeData; }
  bool IsStatic() const { return _isStatic; }

  // Takes the row of `type` on the lobby (isStatic) or the battle ladder, shows its texts,
  // and shows the button when the row is unlocked, hides it otherwise.
  void Setup(StatType type, bool isStatic);
  // The value text, the button's state, then the red-dot state.
  void UpdateInfo();
  void UpdateUpgradeButton();
  // The row's value at its lobby level (lobby), or the hero's current value of the stat
  // (battle; 0 without a hero).
  float GetValue() const;
  float GetStaticValue() const;
  float GetSessionValue() const;

  // Buys one level of the ladder (the purchase checks its price), then refreshes.
  void OnClick();
  // Opens the info popup with the current value text.
  void OnInfoCall();
  void LockUpgradeButtonByTutorial(bool isLock);

  void Awake() override;
  void OnEnable() override;

 private:
  bool IsInteractable() const;
  void FollowCoreCurrency();

  const UpgradeData* _upgradeData = nullptr;
  // Keeps the row's configuration alive while the button points into it.
  std::shared_ptr<const UpgradesConfig> config_;
  StatType type_ = StatType::Unknown;
  bool _isStatic = false;
  engine::ScopedSubscription coreCurrency_;
};

}  // namespace varnok
