/*
 * Builds the row of chests once and then scrolls it to the chest that ScrollTarget picks. Start
 * launches the build, and OnEnable stays idle until that is done, so the first pass belongs to the
 * build routine alone. ScrollTarget reads the objects the chests show, not the save, so each chest
 * needs its Setup before Refresh is called. LevelReward_Chest keeps that order too when it calls
 * Refresh after a claim.
 */
#include "game/shop/levelreward/RewardLine.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/HelperRoutines.h"
#include "game/shop/levelreward/LevelReward_Chest.h"
#include "game/ui/widgets/UIExtensions.h"

namespace varnok {

void RewardLine::Start() { StartRoutine(BuildCrt()); }

void RewardLine::OnEnable() {
  if (!built_) return;
  for (const auto& ref : chests)
    if (LevelReward_Chest* chest = ref.get()) chest->Setup();
  Refresh();
}

engine::Routine RewardLine::BuildCrt() {
  co_await engine::WaitForFrame{};
  Build();
  Refresh();
}

void RewardLine::Build() {
  engine::Transform* parent = content.get();
  if (parent == nullptr) {
    engine::LogError("{}: the reward line has no content", DebugPath());
    return;
  }
  // Counting down keeps the remaining indexes valid whether a destroyed child leaves its parent at
  // once or later.
  for (int i = parent->childCount() - 1; i >= 0; --i) engine::Destroy(parent->GetChild(i)->gameObject());
  chests.clear();
  const GameManager* gm = GameManager::Instance();
  const std::vector<LevelReward> rewards = gm != nullptr ? gm->AllLevelRewards() : std::vector<LevelReward>{};
  for (size_t i = 0; i < rewards.size() && chestTemplate; ++i) {
    engine::GameObject* object = engine::Instantiate(*chestTemplate, parent);
    LevelReward_Chest* chest = object ? object->GetComponent<LevelReward_Chest>() : nullptr;
    if (chest == nullptr) {
      engine::LogError("{}: the chest template has no LevelReward_Chest", DebugPath());
      break;
    }
    object->SetName(rewards[i].id);  // a chest is found by its reward
    chest->Setup(rewards[i]);
    chest->Line = this;
    chests.emplace_back(chest);
    // A point follows each chest but the last: three rewards give chest, point, chest, point,
    // chest.
    if (i + 1 < rewards.size() && pointTemplate) engine::Instantiate(*pointTemplate, parent);
  }
  // Set for an empty line as well. Missing content returns earlier and leaves it false, so
  // OnEnable goes on doing nothing.
  built_ = true;
}

LevelReward_Chest* RewardLine::ScrollTarget() const {
  const auto first = [this](auto&& test) -> LevelReward_Chest* {
    for (const auto& ref : chests)
      if (LevelReward_Chest* chest = ref.get(); chest != nullptr && test(*chest)) return chest;
    return nullptr;
  };
  // A ready chest wins over a locked one that stands before it: for opened, locked, ready the
  // third is chosen.
  if (LevelReward_Chest* ready = first([](const LevelReward_Chest& c) { return c.IsReadyToOpen(); })) return ready;
  if (LevelReward_Chest* locked = first([](const LevelReward_Chest& c) { return c.IsLocked(); })) return locked;
  for (auto it = chests.rbegin(); it != chests.rend(); ++it)
    if (LevelReward_Chest* chest = it->get()) return chest;
  return nullptr;
}

void RewardLine::Refresh() {
  // A hidden line starts no scroll; OnEnable calls this again once it is shown.
  if (!gameObject()->activeInHierarchy()) return;
  // Ends a scroll still under way, so that two routines never pull the view to different places.
  StopRoutine(scroll_);
  scroll_ = StartRoutine(ScrollCrt());
}

engine::Routine RewardLine::ScrollCrt() {
  co_await engine::WaitForFrame{};
  engine::ScrollRect* scroll = sRect.get();
  // Chosen after the wait, so a chest set up anew during that frame is judged by its new look.
  const LevelReward_Chest* target = ScrollTarget();
  const engine::RectTransform* rect = target ? engine::RectTransform::Of(target->transform()) : nullptr;
  if (scroll == nullptr || rect == nullptr) co_return;
  const float from = scroll->horizontalNormalizedPosition();
  const float to = UIExtensions::GetScrollCeneterPosX(*scroll, *rect);
  const engine::Ref<engine::ScrollRect> view(scroll);
  // From 0.2 to 0.8, t = 0.5 puts the view at 0.5. The view is looked up at each step because it
  // may be gone before the scroll ends.
  co_await Helper::Crt(kScrollTime, [view, from, to](float t) {
    if (engine::ScrollRect* s = view.get()) s->SetHorizontalNormalizedPosition(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
  });
}

}  // namespace varnok
