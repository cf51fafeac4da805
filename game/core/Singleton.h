#pragma once
// Base of the scene objects that exist once (the analytics and offers controllers, the
// busy overlay). T is the derived class itself. The first Instance request finds the
// object in the scene, or builds it from its template, or makes a plain object for it.
//
// A derived class that overrides OnEnable, OnDisable or OnApplicationQuit calls the base.
#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/templates/Template.h"
#include "game/core/TemplateAttribute.h"

namespace varnok {

template <class T>
class Singleton : public engine::Component {
 public:
  // The one T. Found, built from its template or made on first use; throws
  // std::logic_error when the first request finds two live copies in the scene.
  static T* Instance();
  static void SetInstance(T* instance) { instance_ = instance; }
  static bool HasInstance() { return static_cast<bool>(instance_); }
  // Instance, with its scene object switched on.
  static T* Activate() {
    T* instance = Instance();
    if (instance != nullptr) instance->gameObject()->SetActive(true);
    return instance;
  }
  static void CloseIfPresent() { (void)HasInstance(); }
  static void DLog(std::string_view message) { engine::LogDebug("[CHK]: {}: {}", FullTypeName(typeid(T)), message); }

  // Raised (true / false, T) whenever an instance is enabled or disabled.
  static engine::Event<bool, std::type_index>& onActivated() {
    static engine::Event<bool, std::type_index> event;
    return event;
  }

  // Keeps the first copy: when another object of this class is live, this object is
  // destroyed and false returned. The game has one scene, so every object already
  // survives for the whole run and `dontdestroy` has nothing more to mark.
  bool EnsureOneCopy(bool dontdestroy) {
    (void)dontdestroy;
    int copies = 0;
    for (T* other : gameObject()->scene().template FindObjectsOfType<T>(true))
      if (typeid(*other) == typeid(*this)) ++copies;
    if (copies >= 2) {
      engine::Destroy(gameObject());
      return false;
    }
    return true;
  }

  void InstantClose() {
    instance_ = nullptr;
    engine::Destroy(gameObject());
  }

  void OnEnable() override { Announce(true); }
  void OnDisable() override { Announce(false); }
  void OnApplicationQuit() override { instance_ = nullptr; }

 private:
  static void Announce(bool enable) {
    if (onActivated().Count() > 0) onActivated().Invoke(enable, std::type_index(typeid(T)));
  }

  inline static engine::Ref<T> instance_;
};

template <class T>
T* Singleton<T>::Instance() {
  if (T* existing = instance_.get()) return existing;
  engine::Engine* current = engine::Engine::Current();
  if (current == nullptr) return nullptr;
  engine::Scene& scene = current->scene();

  if (T* found = scene.FindObjectOfType<T>()) {
    instance_ = found;
    const size_t count = scene.FindObjectsOfType<T>().size();
    if (count >= 2) {
      const std::string message = fmt::format("Singleton: there are {} of {}", count, ShortTypeName(typeid(T)));
      engine::LogError("{}", message);
      throw std::logic_error(message);
    }
    return found;
  }

  const std::string name = FullTypeName(typeid(T));
  engine::GameObject* object = scene.Find(name);
  if (object == nullptr) object = scene.Find(name + "(Clone)");
  if constexpr (HasTemplateAttribute<T>) {
    if (object == nullptr) {
      const std::string_view path = T::kTemplate.Name().empty() ? std::string_view(name) : T::kTemplate.Name();
      try {
        object = engine::Instantiate(path);
        if (object == nullptr)
          engine::LogError("Singleton: creating the template \"{}\" of {} failed although the attribute was set", path, name);
      } catch (const std::exception& error) {
        engine::LogError("Singleton: creating the template \"{}\" of {} failed although the attribute was set: {}", path,
                         name, error.what());
        object = nullptr;
      }
    }
  }
  if (object == nullptr) object = engine::GameObject::Create(name);

  T* component = object->GetComponent<T>();
  if (component == nullptr) component = object->AddComponent<T>();
  instance_ = component;
  return component;
}

}  // namespace varnok
