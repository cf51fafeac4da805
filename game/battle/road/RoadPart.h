#pragma once
// One piece of the endless road: two anchors where pieces join (the top one further up the
// road, +z, the bottom one behind) and the enemy spawners placed on it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/templates/Template.h"

namespace varnok {

// A spot on a road piece where one of its enemy templates appears when the piece is laid.
class RoadSpawner : public engine::Component {
 public:
  std::vector<engine::TemplateRef> enemyTemplates;
};

class RoadPart : public engine::Component {
 public:
  engine::Ref<engine::Transform> _linkTop;
  engine::Ref<engine::Transform> _linkBottom;

  engine::Transform* LinkTop() const { return _linkTop.get(); }
  engine::Transform* LinkBottom() const { return _linkBottom.get(); }
  // The spawners below the piece, found when it wakes.
  const std::vector<engine::Ref<RoadSpawner>>& Spawners() const { return spawners_; }

  void Awake() override;

 private:
  std::vector<engine::Ref<RoadSpawner>> spawners_;
};

}  // namespace varnok
