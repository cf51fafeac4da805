#pragma once
// The type-erased side of a type description: what the asset database and the template
// system use to create a described type by name and to read or write its fields from JSON
// without knowing the C++ type. Descriptions are built with Describe<T> (TypeDescription.h)
// and kept in one global TypeRegistry.
//
// Objects travel as void* pointing at the object's own type (the type the TypeInfo
// describes). Inheritance is recorded per (derived, direct base) pair as a static_cast
// upcast, so a derived object is turned into a pointer to any described base, directly or
// transitively, without needing RTTI; that also serves multiple inheritance. Handing a
// derived object over as a base pointer therefore always goes through Upcast, never a
// reinterpret. A polymorphic base must have a virtual destructor if objects are to be owned
// through it (New<B>).
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/assets/ReadContext.h"

namespace engine {

using UpcastFn = void* (*)(void*);

// One described member of a type. `owner` is always a pointer to the describing type.
struct FieldInfo {
  std::string name;
  bool required = false;
  std::optional<double> min;
  std::optional<double> max;
  // What the codec accepts, for messages ("a number", "one of: Linear, Ease").
  std::string (*expected)() = nullptr;
  std::function<bool(void* owner, const Json&, ReadContext&)> read;
  std::function<Json(const void* owner, WriteContext&)> write;
  // The field's value as a number, for range limits; unset for non-numeric fields, and
  // returning nothing for an empty optional.
  std::function<std::optional<double>(const void* owner)> number;
};

using CheckFn = std::function<void(const void* owner, CheckContext&)>;

class TypeInfo {
 public:
  TypeInfo(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

  const std::string& Name() const { return name_; }
  std::type_index Type() const { return type_; }
  // Abstract (or not default-constructible) types are described for their fields and for
  // $type checks, but cannot be created.
  bool IsAbstract() const { return newObject_ == nullptr; }

  // A default-constructed object (member initialisers are the defaults); null if abstract.
  std::shared_ptr<void> Create() const;
  // The same, owned through a described base B of this type; null if abstract or not
  // derived from B. New<B> also needs B to have a virtual destructor unless B is this type.
  template <class B>
  std::shared_ptr<B> CreateAs() const;
  template <class B>
  std::unique_ptr<B> New() const;

  // True when this type is `base` or derives from it, directly or transitively.
  bool DerivesFrom(const TypeInfo& base) const;
  // `object` (of this type) as a pointer to `base`; null when not derived from it.
  void* Upcast(void* object, const TypeInfo& base) const;
  const void* Upcast(const void* object, const TypeInfo& base) const {
    return Upcast(const_cast<void*>(object), base);
  }

  // Applies a JSON object to `object`: members present are read, members missing keep
  // their current value. Reserved members ("$type", "$ref", "$comment", anything starting
  // with '$') are skipped; any other unknown member is an error. Every error is reported
  // to `ctx` and reading goes on, so one pass finds them all. Cross-field checks run only
  // when the object's own fields read cleanly, so one mistake is not reported twice.
  // Does not run ctx's deferred fix-ups: that is the owner of the context's job.
  // Returns true when no error was reported.
  bool ReadInto(void* object, const Json& json, ReadContext& ctx) const;
  // Every field, base fields first, in description order.
  Json Write(const void* object, WriteContext& ctx) const;
  // The same with "$type": Name() as the first member, the form of a polymorphic value.
  Json WriteTyped(const void* object, WriteContext& ctx) const;

  // Field names in read order, base fields first.
  std::vector<std::string> FieldNames() const;
  const FieldInfo* FindField(std::string_view name) const;

 private:
  template <class T>
  friend class Describe;
  friend class TypeRegistry;

  struct BaseLink {
    std::type_index type;
    UpcastFn upcast;
  };
  struct Layout;

  void Reset();
  // Flattened fields and checks of this type and its bases, rebuilt whenever any
  // description changed since.
  std::shared_ptr<const Layout> GetLayout() const;
  std::shared_ptr<const Layout> BuildLayout() const;
  bool PathTo(std::type_index base, std::vector<UpcastFn>& path) const;

  std::string name_;
  std::type_index type_;
  void* (*newObject_)() = nullptr;
  void (*deleteObject_)(void*) = nullptr;
  std::vector<BaseLink> bases_;
  std::vector<FieldInfo> fields_;
  std::vector<CheckFn> checks_;

  mutable std::mutex layoutMutex_;
  mutable std::shared_ptr<const Layout> layout_;
  mutable uint64_t layoutGeneration_ = 0;
};

// Every described type by name and by C++ type, plus the names of raw asset types (kept as
// JSON, see AssetDatabase). Describing a type again under the same name replaces its
// description, so an explicit registration function may safely run twice.
class TypeRegistry {
 public:
  static TypeRegistry& Global();

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  std::vector<std::string> Names() const;

  // Asset files whose "$type" is `name` are kept as raw JSON instead of being read.
  void RegisterRawType(std::string_view name);
  bool IsRawType(std::string_view name) const;

  // Bumped by every change to a description; layouts compare against it.
  uint64_t Generation() const { return generation_.load(std::memory_order_acquire); }
  void Touch() { generation_.fetch_add(1, std::memory_order_acq_rel); }

  // Used by Describe<T>. A name already taken by another type (or a type already described
  // under another name) is a programming error: it is logged and the returned description
  // is a detached one that nothing finds.
  TypeInfo& Register(std::string_view name, std::type_index type);

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::vector<std::unique_ptr<TypeInfo>> detached_;
  std::vector<std::string> rawTypes_;
  std::atomic<uint64_t> generation_{1};
};

inline const TypeInfo* FindType(std::string_view name) { return TypeRegistry::Global().Find(name); }
inline const TypeInfo* FindType(std::type_index type) { return TypeRegistry::Global().Find(type); }
template <class T>
const TypeInfo* FindType() {
  return FindType(std::type_index(typeid(T)));
}
inline void RegisterRawType(std::string_view name) { TypeRegistry::Global().RegisterRawType(name); }

// The address of the most-derived object, which is what TypeInfo functions and the asset
// database's identity lookups expect.
template <class T>
const void* MostDerivedAddress(const T* object) {
  if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(object);
  else return object;
}

// For an object known only through a polymorphic base (a component found on a scene
// object): the description of its dynamic type, and reading or writing through it.
template <class B>
const TypeInfo* DynamicTypeOf(const B& object) {
  static_assert(std::is_polymorphic_v<B>, "the dynamic type needs a polymorphic base");
  return FindType(std::type_index(typeid(object)));
}

template <class B>
bool ReadIntoDynamic(B& object, const Json& json, ReadContext& ctx) {
  const TypeInfo* info = DynamicTypeOf(object);
  if (info == nullptr) {
    ctx.Error("an object of a described type", std::string("an undescribed ") + typeid(object).name());
    return false;
  }
  return info->ReadInto(const_cast<void*>(MostDerivedAddress(&object)), json, ctx);
}

template <class B>
Json WriteDynamic(const B& object, WriteContext& ctx) {
  const TypeInfo* info = DynamicTypeOf(object);
  return info != nullptr ? info->WriteTyped(MostDerivedAddress(&object), ctx) : Json();
}

template <class B>
std::shared_ptr<B> TypeInfo::CreateAs() const {
  const TypeInfo* base = FindType<B>();
  if (base == nullptr || IsAbstract() || !DerivesFrom(*base)) return nullptr;
  std::shared_ptr<void> object = Create();
  return std::shared_ptr<B>(object, static_cast<B*>(Upcast(object.get(), *base)));
}

template <class B>
std::unique_ptr<B> TypeInfo::New() const {
  const TypeInfo* base = FindType<B>();
  if (base == nullptr || IsAbstract() || !DerivesFrom(*base)) return nullptr;
  // Deleting a derived object through B is only sound with a virtual destructor.
  if constexpr (!std::has_virtual_destructor_v<B>) {
    if (base != this) return nullptr;
  }
  return std::unique_ptr<B>(static_cast<B*>(Upcast(newObject_(), *base)));
}

}  // namespace engine
