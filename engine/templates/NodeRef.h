#pragma once
// How a component field that points at another object of the same template is written:
// {"$node": "Bar/Fill"} names a node by the child names below the template's root ("" is
// the root itself; "#2" is the third child, which clones use). The field is a handle,
// Ref<GameObject> for the node or Ref<SomeComponent> for that component on it, resolved
// once the whole hierarchy exists.
#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"

namespace engine::detail {

// Queues the resolution of a {"$node"} or {"$outside"} value read at the cursor;
// `assign` receives the node (null when absent, with an error reported). `wanted`, when
// set, is the component type the field needs on that node: validation, which builds
// nothing, looks for it among the components the template gives the node, so a node
// that could never serve the field is refused at load instead of when it is first built.
bool ReadNodeRef(const Json& json, ReadContext& ctx, std::function<void(Object*)> assign,
                 const TypeInfo* wanted = nullptr);
// The JSON for a handle to `target` while a clone is written; null outside one.
Json WriteNodeRef(const Object* target);

// The T a handle field wants from a resolved object: the node itself, its transform, or
// the component (the object itself when it is one of type T).
template <class T>
T* NodeAs(Object* target) {
  if (target == nullptr) return nullptr;
  GameObject* node = dynamic_cast<GameObject*>(target);
  auto* component = dynamic_cast<Component*>(target);
  if (node == nullptr && component != nullptr) node = component->gameObject();
  if constexpr (std::is_same_v<T, GameObject>) {
    return node;
  } else {
    if (auto* direct = dynamic_cast<T*>(target)) return direct;
    if constexpr (std::is_same_v<T, Transform>) return node ? node->transform() : nullptr;
    else return node ? node->GetComponent<T>() : nullptr;
  }
}
std::string DescribeObject(Object* target);

// The component type a handle field of T needs on its node, for validation; null for a
// handle to the node itself or its transform, which every node has.
template <class T>
const TypeInfo* WantedComponent() {
  if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>) return nullptr;
  else return FindType<T>();
}

// "a node with a RectTransform": the described name of T where there is one.
template <class T>
std::string NodeWith() {
  const TypeInfo* type = FindType<T>();
  return std::string("a node with a ") + (type != nullptr ? type->Name() : std::string(typeid(T).name()));
}

}  // namespace engine::detail

namespace engine {

template <class T>
struct FieldCodec<Ref<T>> {
  static bool Read(const Json& j, Ref<T>& out, ReadContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
      return true;
    }
    const std::string pointer = ctx.Pointer();
    return detail::ReadNodeRef(
        j, ctx,
        [&out, &ctx, pointer](Object* node) {
          if (node == nullptr) return;
          T* target = detail::NodeAs<T>(node);
          if (target == nullptr) ctx.ErrorAt(pointer, detail::NodeWith<T>(), detail::DescribeObject(node));
          out = target;
        },
        detail::WantedComponent<T>());
  }
  static Json Write(const Ref<T>& v, WriteContext&) { return detail::WriteNodeRef(v.get()); }
  static std::string Expected() { return "{\"$node\": path} or null"; }
};

}  // namespace engine
