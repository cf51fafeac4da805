/*
 * Runs the reveal that the reward popups share and guards the claim. ShowRewards rebuilds the
 * icons at scale 0 and starts RevealCrt, which grows them in turn and then sets `claimable_`;
 * Button_Claim does nothing until that flag is set and clears it before anything else. Subclasses
 * choose the clock and hook into the start and end of the reveal.
 */
#include "game/shop/rewards/RewardRevealPopup.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/shop/rewards/LevelRewardPickup_Icon.h"

namespace varnok {

namespace {

void DestroyChildren(engine::Transform* parent) {
  if (parent == nullptr) return;
  // Counting down keeps the remaining indices valid even if a destroyed child leaves its parent at
  // once.
  for (int i = parent->childCount() - 1; i >= 0; --i) engine::Destroy(parent->GetChild(i)->gameObject());
}

engine::Routine Wait(float seconds, bool realTime) {
  if (realTime) co_await engine::WaitForSecondsRealtime(seconds);
  else co_await engine::WaitForSeconds(seconds);
}

}  // namespace

void RewardRevealPopup::Prepare() {
  engine::GameObject* claim = claimButton.get();
  engine::Button* button = claim ? claim->GetComponent<engine::Button>() : nullptr;
  if (button == nullptr) {
    engine::LogError("{}: the claim button has no Button", DebugPath());
    return;
  }
  Track(button->onClick.AddListener([this] { Button_Claim(); }));
}

void RewardRevealPopup::SetClaimShown(bool shown) {
  if (engine::GameObject* claim = claimButton.get()) claim->SetActive(shown);
}

void RewardRevealPopup::ShowRewards(const std::vector<TRewardData>& rewards) {
  // The old reveal has to stop before the icons are replaced, or it could finish later and open
  // the claim while the new icons are still hidden.
  StopRoutine(reveal_);
  claimable_ = false;
  DestroyChildren(holder.get());
  icons_.clear();
  for (const TRewardData& reward : rewards)
    if (LevelRewardPickup_Icon* icon =
            LevelRewardPickup_IconFactory::CreateRewardIcon(reward, iconTemplate, holder.get(), &icons_))
      icon->SetScale(0);
  reveal_ = StartRoutine(RevealCrt(icons_));
}

engine::Routine RewardRevealPopup::RevealCrt(LevelRewardPickup_IconFactory::Icons icons) {
  const bool realTime = RevealsInRealTime();
  OnRevealStart();
  SetClaimShown(false);
  co_await Wait(animDelay, realTime);
  for (const engine::Ref<LevelRewardPickup_Icon>& ref : icons) {
    if (LevelRewardPickup_Icon* icon = ref.get()) icon->StartRoutine(icon->AnimateCrt(animTime, animCurve));
    co_await Wait(animWait, realTime);
  }
  // The reveals overlap: the claim comes once the first of them is over.
  const auto noneDone = [icons] {
    bool anyAlive = false;
    for (const auto& ref : icons) {
      if (const LevelRewardPickup_Icon* icon = ref.get()) {
        if (icon->Animated) return false;
        anyAlive = true;
      }
    }
    // With no living icon left the predicate is false, so an empty list, or icons destroyed during
    // the reveal, cannot hold the claim button back forever.
    return anyAlive;
  };
  if (noneDone()) co_await engine::WaitWhile(noneDone);
  SetClaimShown(true);
  claimable_ = true;
  OnRevealEnd();
}

void RewardRevealPopup::Button_Claim() {
  if (!claimable_) return;
  claimable_ = false;
  SetClaimShown(false);
  Hide();
  if (onTake) onTake();
}

}  // namespace varnok
