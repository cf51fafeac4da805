#include "game/shop/levelreward/LevelReward_Chest.h"

#include "engine/ui/Button.h"
#include "game/core/Facade.h"
#include "game/core/GameState.h"
#include "game/core/SaveManager.h"
#include "game/items/ui/ItemViews.h"
#include "game/shop/ShopServices.h"
#include "game/shop/levelreward/RewardLine.h"
#include "game/shop/rewards/RewardRecord.h"
#include "game/ui/tutorial/TutorialController.h"

namespace varnok {

namespace {

bool Shown(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.get();
  return o != nullptr && o->activeSelf();
}

// Grants what was rolled for `reward` and records it taken, unless it was taken already:
// the claim depends on nothing but the reward, so a chest gone meanwhile changes nothing.
void Claim(const LevelReward& reward, const std::vector<TRewardData>& rolled) {
  GameState& state = Facade::State();
  if (reward.IsTaken(state)) return;
  for (const TRewardData& record : rolled) ApplyReward(record);
  state.LevelsState.LevelReward_Taken.push_back(reward.id);
  SaveManager::SaveNow();
}

}  // namespace

void LevelReward_Chest::Awake() {
  if (engine::Button* button = takeButton.get()) Track(button->onClick.AddListener([this] { OnTake(); }));
}

void LevelReward_Chest::Setup(const LevelReward& r) {
  reward = r;
  Setup();
}

void LevelReward_Chest::Setup() {
  if (!reward) return;
  ItemViews::SetLabel(title, reward->title);
  const GameState& state = Facade::State();
  const bool open = reward->IsOpen(state);
  const bool taken = reward->IsTaken(state);
  ItemViews::SetActive(lockGO, !open);
  ItemViews::SetActive(readyGO, open && !taken);
  ItemViews::SetActive(openGO, open && taken);
}

bool LevelReward_Chest::IsReadyToOpen() const { return Shown(readyGO); }

bool LevelReward_Chest::IsLocked() const { return Shown(lockGO); }

void LevelReward_Chest::OnTake() {
  if (TutorialController::IsStepRunning()) return;
  // The look can be stale (the save changed since the last Setup): the saved lists decide.
  if (!reward || !reward->IsOpen(Facade::State()) || reward->IsTaken(Facade::State())) return;
  const LevelReward taken = *reward;
  const std::vector<TRewardData> rolled = UnpackRandomCurrency(taken.rewards);
  const engine::Ref<LevelReward_Chest> self(this);
  ShopServices::ShowRewards(rolled, [taken, rolled, self] {
    Claim(taken, rolled);
    if (LevelReward_Chest* chest = self.get()) {
      chest->Setup();
      if (RewardLine* line = chest->Line.get()) line->Refresh();
    }
    // The line's rewards are the shop's keys and the items page's items.
    ShopServices::RefreshLobby();
  });
}

}  // namespace varnok
