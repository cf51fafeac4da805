#pragma once
// The component types of the game's world. Entities mirror scene objects: a registered
// object gets its scene-object and transform components and whatever its ECS-aware
// components add; timers, destroy requests and tags drive the infrastructure systems.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ecs/EcsInject.h"
#include "engine/ecs/EcsTypes.h"
#include "engine/math/Vector.h"
#include "game/core/Stats.h"
#include "game/core/ecs/PackedEntity.h"

namespace engine {
class Animator;
class Light;
}  // namespace engine

namespace varnok {

class TransformRotator;
class Unit;

// The entity is a battle unit.
struct EcsUnit {
  engine::Ref<varnok::Unit> Unit;
};
// A stat list; on a unit, the sum of its children's lists.
struct UnitStat {
  std::vector<StatData> data;
};
// Seconds left before the entity is destroyed.
struct LifeTime {
  float value = 0;
};
// Seconds left before the entity gets TimerDone.
struct Timer {
  float value = 0;
};
struct TimerDone {};
// New for the rest of the frame: removed at the start of every per-frame run.
struct NewTag {};
// Destroy this entity and its scene object in this run.
struct SceneObjectDestroy {};
// Held by a request entity of its own: destroy the named entity.
struct MakeDestroyRequest {
  engine::ecs::EcsPackedEntityWithWorld Entity;
};
struct SceneObjectComponent {
  engine::Ref<engine::GameObject> SceneObject;
};
struct TransformComponent {
  engine::Ref<engine::Transform> Transform;
};
struct EcsParent {
  PackedEntityRef Entity;
};
// The entity's children, in the order they were attached.
struct EcsChilds {
  std::vector<PackedEntityRef> _childs;
  std::vector<PackedEntityRef>& Childs() { return _childs; }
};
// The entity's one cached PackedEntity.
struct CustomPackedEntityWithWorldHolder {
  PackedEntityRef Entity;
};
struct AnimatorHolder {
  engine::Ref<engine::Animator> Animator;
};
struct LightHolder {
  engine::Ref<engine::Light> Light;
};
struct TransformRotatorHolder {
  engine::Ref<varnok::TransformRotator> TransformRotator;
};
// Debug overlays, drawn once and then deleted with their request entity.
struct DrawBoxRequest {
  engine::Vector3 Center;
  engine::Vector3 Size;
};
struct DrawSphereRequest {
  engine::Vector3 Center;
  float Radius = 0;
};
struct DrawPlaceableObjectInModeRequest {
  std::vector<engine::Vector3> Points;
  float PointRadius = 0;
  float DownLineDistance = 0;
};
// A component holding one value.
template <class T>
struct RefComponent {
  T Value{};
};

// The exclusions of an injected filter, five at a time.
template <class T1, class T2, class T3, class T4, class T5>
using Exc = engine::ecs::EcsExc<T1, T2, T3, T4, T5>;

}  // namespace varnok
