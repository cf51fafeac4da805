#pragma once
// Fields a system declares for its group to fill at Inject, each constructed with the
// system itself so it knows where it belongs:
//
//   struct TimerSystem : IEcsSystem {
//     EcsFilterInject<EcsInc<Timer>, EcsExc<TimerDone>> timers{this};
//     EcsPoolInject<Timer> timerPool{this};
//     EcsWorldInject world{this};
//     EcsSharedInject<SharedData> shared{this};
//     EcsCustomInject<SceneData> scene{this};
//   };
//
// A field names its world by name (empty: the group's default world).
#include <string>

#include "engine/ecs/EcsSystems.h"

namespace engine::ecs {

template <class... T>
struct EcsInc {};
template <class... T>
struct EcsExc {};

class EcsInjectField {
 public:
  virtual ~EcsInjectField() = default;
  EcsInjectField(const EcsInjectField&) = delete;
  EcsInjectField& operator=(const EcsInjectField&) = delete;
  virtual void Fill(EcsSystems& systems) = 0;

 protected:
  explicit EcsInjectField(IEcsSystem* owner, std::string world = {}) : worldName(std::move(world)) {
    owner->injectFields_.push_back(this);
  }
  // The named world of the group; logged when there is none.
  EcsWorld* World(EcsSystems& systems) const;
  std::string worldName;
};

class EcsWorldInject final : public EcsInjectField {
 public:
  explicit EcsWorldInject(IEcsSystem* owner, std::string world = {}) : EcsInjectField(owner, std::move(world)) {}
  EcsWorld* Value = nullptr;
  EcsWorld* operator->() const { return Value; }
  void Fill(EcsSystems& systems) override { Value = World(systems); }
};

template <class T>
class EcsPoolInject final : public EcsInjectField {
 public:
  explicit EcsPoolInject(IEcsSystem* owner, std::string world = {}) : EcsInjectField(owner, std::move(world)) {}
  EcsPool<T>* Value = nullptr;
  EcsPool<T>* operator->() const { return Value; }
  void Fill(EcsSystems& systems) override {
    EcsWorld* world = World(systems);
    Value = world != nullptr ? &world->GetPool<T>() : nullptr;
  }
};

template <class Inc, class Exc = EcsExc<>>
class EcsFilterInject;

template <class... I, class... X>
class EcsFilterInject<EcsInc<I...>, EcsExc<X...>> final : public EcsInjectField {
  static_assert(sizeof...(I) > 0, "a filter includes at least one component type");

 public:
  explicit EcsFilterInject(IEcsSystem* owner, std::string world = {}) : EcsInjectField(owner, std::move(world)) {}
  EcsFilter* Value = nullptr;
  EcsFilter* operator->() const { return Value; }
  EcsFilter::Iterator begin() const { return Value->begin(); }
  EcsFilter::Sentinel end() const { return {}; }
  void Fill(EcsSystems& systems) override {
    EcsWorld* world = World(systems);
    if (world == nullptr) return;
    Value = &Build<I...>(*world);
  }

 private:
  template <class First, class... Rest>
  static EcsFilter& Build(EcsWorld& world) {
    auto builder = world.Filter<First>();
    (builder.template Inc<Rest>(), ...);
    (builder.template Exc<X>(), ...);
    return builder.End();
  }
};

// The group's shared object, when it is of type T.
template <class T>
class EcsSharedInject final : public EcsInjectField {
 public:
  explicit EcsSharedInject(IEcsSystem* owner) : EcsInjectField(owner) {}
  T* Value = nullptr;
  T* operator->() const { return Value; }
  void Fill(EcsSystems& systems) override;
};

// The object of type T among those handed to Inject.
template <class T>
class EcsCustomInject final : public EcsInjectField {
 public:
  explicit EcsCustomInject(IEcsSystem* owner) : EcsInjectField(owner) {}
  T* Value = nullptr;
  T* operator->() const { return Value; }
  void Fill(EcsSystems& systems) override {
    Value = nullptr;
    for (const EcsInjectObject& extra : systems.InjectedObjects())
      if (extra.type == typeid(T)) Value = static_cast<T*>(extra.object);
    if (Value == nullptr) ReportMissing(typeid(T).name());
  }

 private:
  static void ReportMissing(const char* type);
};

namespace detail {
void ReportMissingInject(const char* what, const char* type);
}  // namespace detail

template <class T>
void EcsSharedInject<T>::Fill(EcsSystems& systems) {
  Value = systems.GetShared<T>();
  if (Value == nullptr) detail::ReportMissingInject("shared object", typeid(T).name());
}

template <class T>
void EcsCustomInject<T>::ReportMissing(const char* type) {
  detail::ReportMissingInject("custom object", type);
}

}  // namespace engine::ecs
