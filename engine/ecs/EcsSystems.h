#pragma once
// A group of systems run in the order they were added, over a default world (and any named
// worlds), with one shared object every system can reach. Its life: add systems → Inject →
// Init → Run (every step) → Destroy. Systems declare what they need as inject fields
// (EcsInject.h), filled by Inject; nothing is looked up by reflection.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/ecs/EcsWorld.h"

namespace engine::ecs {

class EcsSystems;
class EcsInjectField;

// An object handed to Inject for the custom inject fields, found by its exact type.
struct EcsInjectObject {
  std::type_index type;
  void* object;
  template <class T>
  EcsInjectObject(T* p) : type(typeid(T)), object(p) {}
};

class IEcsSystem {
 public:
  IEcsSystem() = default;
  virtual ~IEcsSystem() = default;
  IEcsSystem(const IEcsSystem&) = delete;
  IEcsSystem& operator=(const IEcsSystem&) = delete;

  virtual void Init(EcsSystems& /*systems*/) {}
  virtual void Run(EcsSystems& /*systems*/) {}
  virtual void Destroy(EcsSystems& /*systems*/) {}

 private:
  friend class EcsInjectField;
  friend class EcsSystems;
  std::vector<EcsInjectField*> injectFields_;
};

class EcsSystems {
 public:
  // `shared` (may be null) is what GetShared<T> returns for its own type T.
  template <class S = void>
  explicit EcsSystems(EcsWorld& defaultWorld, S* shared = nullptr)
      : defaultWorld_(&defaultWorld), sharedType_(typeid(S)), shared_(shared) {}
  ~EcsSystems();
  EcsSystems(const EcsSystems&) = delete;
  EcsSystems& operator=(const EcsSystems&) = delete;

  EcsSystems& AddWorld(EcsWorld& world, std::string name);
  // The default world for an empty name; null for a name not added.
  EcsWorld* GetWorld(std::string_view name = {}) const;
  template <class T>
  T* GetShared() const {
    return sharedType_ == typeid(T) ? static_cast<T*>(shared_) : nullptr;
  }

  EcsSystems& Add(std::unique_ptr<IEcsSystem> system);
  template <class S, class... A>
  S& Add(A&&... args) {
    auto system = std::make_unique<S>(std::forward<A>(args)...);
    S& ref = *system;
    Add(std::move(system));
    return ref;
  }
  const std::vector<std::unique_ptr<IEcsSystem>>& GetAllSystems() const { return systems_; }

  // Fills every inject field of every system added so far; `extras` serve the custom
  // fields. A field that finds nothing is logged and left null.
  EcsSystems& Inject(std::vector<EcsInjectObject> extras = {});
  template <class... X>
  EcsSystems& Inject(X*... extras) {
    return Inject(std::vector<EcsInjectObject>{EcsInjectObject(extras)...});
  }
  const std::vector<EcsInjectObject>& InjectedObjects() const { return extras_; }

  void Init();
  // Runs every system once, in order; nothing before Init or after Destroy.
  void Run();
  // Destroys the systems in reverse order; the group holds none afterwards.
  void Destroy();
  bool IsInitialized() const { return initialized_; }

 private:
  EcsWorld* defaultWorld_;
  std::vector<std::pair<std::string, EcsWorld*>> worlds_;
  std::type_index sharedType_;
  void* shared_;
  std::vector<std::unique_ptr<IEcsSystem>> systems_;
  std::vector<EcsInjectObject> extras_;
  bool initialized_ = false;
  bool destroyed_ = false;
};

}  // namespace engine::ecs
