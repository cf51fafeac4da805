#pragma once
// One chest of the level reward line: locked until a battle of its level reached its time,
// then ready to take, then opened. Taking a ready chest rolls its rewards, shows them in
// the reward popup and grants them on the claim. The claim grants what was rolled once,
// whatever became of the chest meanwhile, and never for a reward already taken.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/flow/LevelReward.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace varnok {

class RewardLine;

class LevelReward_Chest : public engine::Component {
 public:
  engine::Ref<engine::GameObject> lockGO;
  engine::Ref<engine::GameObject> readyGO;
  engine::Ref<engine::GameObject> openGO;
  engine::Ref<engine::Text> title;
  // The take control of the ready state.
  engine::Ref<engine::Button> takeButton;
  std::optional<LevelReward> reward;
  engine::Ref<RewardLine> Line;

  // Stores `r`, then shows the title and exactly one state: locked, ready or opened.
  void Setup(const LevelReward& r);
  // The same with the reward stored before; nothing without one.
  void Setup();
  bool IsReadyToOpen() const;
  bool IsLocked() const;
  // The take button; ignored while a tutorial step runs or when the chest is not ready.
  void OnTake();

 protected:
  void Awake() override;
};

}  // namespace varnok
