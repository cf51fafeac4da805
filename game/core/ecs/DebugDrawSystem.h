#pragma once
// Draws the debug-overlay requests once each, in the overlay pass, and deletes them: wire
// boxes, spheres and point sets (a sphere and a drop line per point, and a line between
// every two points of one row or column of the ground grid).
#include "engine/ecs/EcsInject.h"
#include "game/core/ecs/EcsComponents.h"

namespace varnok {

class DebugDrawSystem final : public engine::ecs::IEcsSystem {
 public:
  // Points this close in x or in z share a row or a column of the grid.
  static constexpr float kSameLine = 0.05f;

  void Run(engine::ecs::EcsSystems& systems) override;
  static void DrawPointSet(const DrawPlaceableObjectInModeRequest& request);

 private:
  engine::ecs::EcsFilterInject<engine::ecs::EcsInc<DrawBoxRequest>> boxes{this};
  engine::ecs::EcsFilterInject<engine::ecs::EcsInc<DrawSphereRequest>> spheres{this};
  engine::ecs::EcsFilterInject<engine::ecs::EcsInc<DrawPlaceableObjectInModeRequest>> pointSets{this};
  engine::ecs::EcsPoolInject<DrawBoxRequest> boxPool{this};
  engine::ecs::EcsPoolInject<DrawSphereRequest> spherePool{this};
  engine::ecs::EcsPoolInject<DrawPlaceableObjectInModeRequest> pointSetPool{this};
  engine::ecs::EcsWorldInject world{this};
};

}  // namespace varnok
