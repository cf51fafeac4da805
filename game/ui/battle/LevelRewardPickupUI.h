#pragma once
// A popup that grows the icons of a level reward one by one and then offers its claim
// button. Nothing in the game opens it; it stays for scenes that place it.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/templates/Template.h"
#include "game/battle/flow/LevelReward.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace varnok {

class LevelRewardPickupUI : public UIComponent {
 public:
  engine::TemplateRef iconTemplate;  // one reward icon; its first text shows the reward
  engine::Ref<engine::Transform> iconHolder;
  engine::Ref<engine::Button> claimButton;
  float animDelay = 0.5f;  // seconds of game time
  float animTime = 0.5f;
  float animWait = 0.25f;
  engine::AnimationCurve animCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  using UIComponent::Show;
  void Show(const LevelReward& reward, std::function<void()> onTake);
  // Hides the popup, then runs the take callback if there is one.
  void Button_Claim();

  const std::vector<engine::Ref<engine::GameObject>>& Icons() const { return icons_; }

  bool IsPopup() const override { return true; }
  void Prepare() override;

 private:
  engine::Routine AnimateCrt();

  LevelReward reward_;
  std::function<void()> onTake_;
  std::vector<engine::Ref<engine::GameObject>> icons_;
};

}  // namespace varnok
