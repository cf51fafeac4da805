#pragma once
// Makes a scene object for T (the derived class itself) from its template, loaded once
// and kept for the run, or a plain object with a fresh T when T names no template or the
// template cannot be built.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/templates/Template.h"
#include "game/core/TemplateAttribute.h"

namespace varnok {

template <class T>
class Factory : public engine::Component {
 public:
  inline static std::shared_ptr<engine::RawAsset> LoadedResource;

  static T* Instantiate() {
    engine::GameObject* object = nullptr;
    if constexpr (HasTemplateAttribute<T>) {
      const std::string name =
          T::kTemplate.Name().empty() ? ShortTypeName(typeid(T)) : std::string(T::kTemplate.Name());
      if (LoadedResource == nullptr)
        if (engine::AssetDatabase* database = engine::TemplateDatabase()) LoadedResource = database->GetRaw(name);
      if (LoadedResource != nullptr) object = engine::Instantiate(*LoadedResource);
      if (object == nullptr)
        engine::LogError("Factory: creating the template \"{}\" of {} failed although the attribute was set", name,
                         FullTypeName(typeid(T)));
    }
    if (object == nullptr) object = engine::GameObject::Create(ShortTypeName(typeid(T)));
    T* component = object->GetComponent<T>();
    return component != nullptr ? component : object->AddComponent<T>();
  }
};

}  // namespace varnok
