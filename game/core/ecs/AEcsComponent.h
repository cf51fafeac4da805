#pragma once
// Scene components that take part in the world: when their object is registered
// (EcsFactory::RegisterInEcs) each is bound to the object's entity and initialised, adding
// what it contributes to the entity.
#include <string>

#include "engine/core/Component.h"
#include "engine/ecs/EcsWorld.h"
#include "game/core/ecs/EcsFactory.h"

namespace varnok {

// Where a component is checked: on an object template or in a scene.
enum class EcsValidateMode { ObjectTemplate, Scene };

class AEcsComponent : public engine::Component {
 public:
  int EcsEntity() const { return _entity; }
  // Also marks the component as initialised.
  void SetEcsEntity(int entity) {
    _entity = entity;
    _isEcsInited = true;
  }
  engine::ecs::EcsWorld* EcsWorld() const { return _ecsWorld; }
  void SetEcsWorld(engine::ecs::EcsWorld* world) { _ecsWorld = world; }
  bool IsEcsInited() const { return _isEcsInited; }
  void SetIsEcsInited(bool value) { _isEcsInited = value; }

  virtual void InitEcs(engine::ecs::EcsWorld& world, int entity) = 0;
  virtual bool Validate(const std::string& /*prefix*/, EcsValidateMode /*mode*/) { return true; }

 private:
  int _entity = -1;
  engine::ecs::EcsWorld* _ecsWorld = nullptr;
  bool _isEcsInited = false;
};

// A component that adds scene-side data (holders of what it finds under its object).
class SceneEcsComponent : public AEcsComponent {};

// The component every registered object carries: it asks for its entity's destruction.
class EntityEcsComponent : public AEcsComponent {
 public:
  void InitEcs(engine::ecs::EcsWorld& /*world*/, int /*entity*/) override {}
  // A destroy request for its entity, once it has one.
  void Destroy();
};

template <class T>
bool EcsFactory::Has(const AEcsComponent& component) {
  return component.EcsWorld() != nullptr && Has<T>(component.EcsEntity(), *component.EcsWorld());
}

template <class T>
T& EcsFactory::GetOrCreate(const AEcsComponent& component) {
  if (component.EcsWorld() == nullptr) throw engine::ecs::EcsError("GetOrCreate: the component has no world");
  return GetOrCreate<T>(component.EcsEntity(), *component.EcsWorld());
}

}  // namespace varnok
