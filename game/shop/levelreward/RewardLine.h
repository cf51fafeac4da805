#pragma once
// The lobby's line of level reward chests: one chest per level reward of the whole game,
// in level order, with a point marker between two chests. Built once, a frame after the
// line starts; set up anew whenever it is shown again. It scrolls itself over 0.25 s to the
// chest that matters most: the first ready one, else the first locked one, else the last.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/templates/Template.h"

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine

namespace varnok {

class LevelReward_Chest;

class RewardLine : public engine::Component {
 public:
  static constexpr float kScrollTime = 0.25f;  // seconds of game time

  engine::Ref<engine::Transform> content;  // parent of the chests and points
  engine::TemplateRef pointTemplate;
  engine::TemplateRef chestTemplate;
  engine::Ref<engine::ScrollRect> sRect;
  std::vector<engine::Ref<LevelReward_Chest>> chests;

  // Starts the scroll to the chest that matters most.
  void Refresh();
  // That chest; null without chests.
  LevelReward_Chest* ScrollTarget() const;
  bool IsBuilt() const { return built_; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine BuildCrt();
  engine::Routine ScrollCrt();
  void Build();

  bool built_ = false;
  engine::RoutineHandle scroll_;
};

}  // namespace varnok
