/*
 * Fills a holder with one icon per reward and reveals them in turn. Show rebuilds the icons at
 * zero scale and starts AnimateCrt, which keeps the claim button off until the last icon has
 * grown. Button_Claim ends the popup and hands control to the callback stored by Show.
 */
#include "game/ui/battle/LevelRewardPickupUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/text/Text.h"
#include "game/core/HelperRoutines.h"
#include "game/ui/battle/BattleRewards.h"

namespace varnok {

void LevelRewardPickupUI::Prepare() {
  if (engine::Button* b = claimButton.get()) Track(b->onClick.AddListener([this] { Button_Claim(); }));
}

void LevelRewardPickupUI::Show(const LevelReward& reward, std::function<void()> onTake) {
  UIComponent::Show();
  reward_ = reward;
  onTake_ = std::move(onTake);
  if (engine::Transform* holder = iconHolder.get()) {
    const std::vector<engine::GameObject*> old = holder->gameObject()->children();
    for (engine::GameObject* child : old) engine::Destroy(child);
  }
  icons_.clear();
  if (iconTemplate && iconHolder) {
    for (const TRewardData& item : reward_.rewards) {
      engine::GameObject* icon = engine::Instantiate(*iconTemplate, iconHolder.get());
      if (icon == nullptr) continue;
      if (auto* label = icon->GetComponentInChildren<engine::Text>(true)) label->SetText(BattleRewards::Text(item));
      // Starts at nothing so the icon stays unseen until its turn in AnimateCrt.
      icon->transform()->SetLocalScale(engine::Vector3::zero());
      icons_.emplace_back(icon);
    }
  }
  // Ends a run left from an earlier Show, so two animations never switch the claim button against
  // each other.
  StopAllRoutines();
  if (gameObject()->activeInHierarchy()) StartRoutine(AnimateCrt());
}

engine::Routine LevelRewardPickupUI::AnimateCrt() {
  if (engine::Button* b = claimButton.get()) b->gameObject()->SetActive(false);
  co_await engine::WaitForSeconds(animDelay);
  // Iterates over a copy, because icons_ may change while the loop is suspended.
  for (const engine::Ref<engine::GameObject>& icon : std::vector(icons_)) {
    co_await Helper::Crt(animTime, [this, icon](float p) {
      const float s = animCurve.Evaluate(p);
      if (engine::GameObject* o = icon.get()) o->transform()->SetLocalScale({s, s, s});
    });
    co_await engine::WaitForSeconds(animWait);
  }
  if (engine::Button* b = claimButton.get()) b->gameObject()->SetActive(true);
}

void LevelRewardPickupUI::Button_Claim() {
  Hide();
  if (onTake_) onTake_();
}

}  // namespace varnok
