/*
 * Walks the three request filters in turn, drawing from the pooled component and then deleting the
 * request's entity. Point sets go through a static helper that touches no world state.
 */
#include "game/core/ecs/DebugDrawSystem.h"

#include <cmath>

#include "engine/render/Gizmos.h"

namespace varnok {

void DebugDrawSystem::Run(engine::ecs::EcsSystems& /*systems*/) {
  for (int e : boxes) {
    const DrawBoxRequest& box = boxPool->Get(e);
    engine::Gizmos::DrawWireCube(box.Center, box.Size);
    // Deleted only after drawing, because the request is read by reference from the pool.
    world->DelEntity(e);
  }
  for (int e : spheres) {
    const DrawSphereRequest& sphere = spherePool->Get(e);
    engine::Gizmos::DrawSphere(sphere.Center, sphere.Radius);
    world->DelEntity(e);
  }
  for (int e : pointSets) {
    DrawPointSet(pointSetPool->Get(e));
    world->DelEntity(e);
  }
}

void DebugDrawSystem::DrawPointSet(const DrawPlaceableObjectInModeRequest& request) {
  const std::vector<engine::Vector3>& points = request.Points;
  for (size_t i = 0; i < points.size(); ++i) {
    const engine::Vector3 p = points[i];
    engine::Gizmos::DrawSphere(p, request.PointRadius);
    engine::Gizmos::DrawLine(p, p - engine::Vector3::up() * request.DownLineDistance);
    // Starting at i + 1 visits each pair once: 4 points give 6 pairs.
    for (size_t j = i + 1; j < points.size(); ++j) {
      const engine::Vector3 q = points[j];
      // One matching axis is enough, and height is ignored.
      if (std::fabs(p.x - q.x) <= kSameLine || std::fabs(p.z - q.z) <= kSameLine) engine::Gizmos::DrawLine(p, q);
    }
  }
}

}  // namespace varnok
