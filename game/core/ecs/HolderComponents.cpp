/*
 * Finds a component on or below the scene object and stores a reference to it in the matching
 * holder of the object's entity. The three InitEcs methods differ only in the log text and the
 * holder field they pass to Hold.
 */
#include "game/core/ecs/HolderComponents.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/render/Light.h"
#include "game/core/HelperScene.h"
#include "game/core/TransformRotator.h"
#include "game/core/ecs/EcsComponents.h"

namespace varnok {

namespace {

// The first T on the object or below it goes into the entity's holder H.
template <class T, class H>
void Hold(engine::GameObject* object, engine::ecs::EcsWorld& world, int entity, const char* missing,
          engine::Ref<T> H::*field) {
  T* found = object != nullptr ? object->GetComponentInChildren<T>(true) : nullptr;
  if (found == nullptr) {
    // Returning here leaves the entity without a new holder, so a failed search does not add one
    // with an empty reference.
    engine::LogError("{}{}", missing, Helper::GetPathInScene(object));
    return;
  }
  // GetOrAdd lets a repeated call replace the reference in the existing holder.
  world.GetPool<H>().GetOrAdd(entity).*field = found;
}

}  // namespace

void AnimatorHolderComponent::InitEcs(engine::ecs::EcsWorld& world, int entity) {
  // The member pointer fixes both the type to search for and the holder type.
  Hold(gameObject(), world, entity, "Animator not found. Path = ", &AnimatorHolder::Animator);
}

void LightHolderComponent::InitEcs(engine::ecs::EcsWorld& world, int entity) {
  Hold(gameObject(), world, entity, "Light not found. Path = ", &LightHolder::Light);
}

void TransformRotatorHolderComponent::InitEcs(engine::ecs::EcsWorld& world, int entity) {
  Hold(gameObject(), world, entity, "TransformRotator not found. Path = ", &TransformRotatorHolder::TransformRotator);
}

}  // namespace varnok
