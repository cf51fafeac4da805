#pragma once
// Describing a configuration or component type once, for loading, validation, writing and
// the template system alike:
//
//   Describe<Perk>("Perk")
//       .Field("followPerk", &Perk::followPerk)
//       .Field("levelReq", &Perk::levelReq).Min(0)
//       .Field("title", &Perk::title).Required()
//       .Check([](const Perk& p, CheckContext& c) { if (...) c.Error("/levelReq", "..."); });
//   Describe<Turret>("Perk_Turret").Base<Perk>().Field("damage", &Turret::damage);
//
// Defaults are the member initialisers of a default-constructed object: a member missing
// from the JSON keeps its value. Options (Required, Range, Min, Max) apply to the field
// described just before them. A derived description inherits its bases' fields (read and
// written first, in base order) and checks. Abstract types can be described (for their
// fields and as declared types of polymorphic members) but not created.
//
// In JSON, members starting with '$' are reserved ("$type", "$ref"; "$comment" is the
// place for notes) and never name a field.
//
// Descriptions must exist before anything is loaded. Prefer an explicit registration
// function called at start-up over static initialisers: the linker drops unreferenced
// objects of a static library, and their registrations with them. Describing a type again
// replaces its whole description, so such a function may run more than once.
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/TypeInfo.h"

namespace engine {

namespace detail {

template <class M>
struct NumberOf {
  static constexpr bool kNumeric = std::is_arithmetic_v<M> && !std::is_same_v<M, bool>;
  static std::optional<double> Get(const M& value) {
    if constexpr (kNumeric) return static_cast<double>(value);
    else return std::nullopt;
  }
};

template <class M>
struct NumberOf<std::optional<M>> {
  static constexpr bool kNumeric = NumberOf<M>::kNumeric;
  static std::optional<double> Get(const std::optional<M>& value) {
    return value ? NumberOf<M>::Get(*value) : std::nullopt;
  }
};

// Reports misuse of the builder (an option with no field before it, a range on text).
void DescribeMisuse(const std::string& type, std::string_view message);

}  // namespace detail

template <class T>
class Describe {
 public:
  explicit Describe(std::string_view name) : info_(&TypeRegistry::Global().Register(name, typeid(T))) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      info_->newObject_ = []() -> void* { return new T(); };
      info_->deleteObject_ = [](void* object) { delete static_cast<T*>(object); };
    }
  }

  // T derives from B, which must be described too (in any order).
  template <class B>
  Describe& Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() needs B to be a base of T");
    info_->bases_.push_back({typeid(B), [](void* object) -> void* {
                               return static_cast<B*>(static_cast<T*>(object));
                             }});
    return Changed();
  }

  template <class M, class C>
  Describe& Field(std::string_view name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to T or one of its bases");
    FieldInfo field;
    field.name = name;
    field.expected = &FieldCodec<M>::Expected;
    field.read = [member](void* owner, const Json& json, ReadContext& ctx) {
      return FieldCodec<M>::Read(json, Member(owner, member), ctx);
    };
    field.write = [member](const void* owner, WriteContext& ctx) {
      return FieldCodec<M>::Write(Member(const_cast<void*>(owner), member), ctx);
    };
    if constexpr (detail::NumberOf<M>::kNumeric) {
      field.number = [member](const void* owner) {
        return detail::NumberOf<M>::Get(Member(const_cast<void*>(owner), member));
      };
    }
    info_->fields_.push_back(std::move(field));
    return Changed();
  }

  // A missing member is an error instead of keeping the default.
  Describe& Required() {
    if (FieldInfo* f = LastField("Required")) f->required = true;
    return Changed();
  }
  // Numeric limits (inclusive), checked on the value after reading, defaults included.
  Describe& Range(double min, double max) { return Limit("Range", min, max); }
  Describe& Min(double min) { return Limit("Min", min, std::nullopt); }
  Describe& Max(double max) { return Limit("Max", std::nullopt, max); }

  // A rule across fields, run after the object's fields read without error. Report with
  // ctx.Error("/field", "what was expected", "what was found").
  Describe& Check(std::function<void(const T&, CheckContext&)> check) {
    info_->checks_.push_back(
        [check = std::move(check)](const void* owner, CheckContext& ctx) { check(*static_cast<const T*>(owner), ctx); });
    return Changed();
  }

  const TypeInfo& Info() const { return *info_; }

 private:
  template <class M, class C>
  static M& Member(void* owner, M C::*member) {
    return static_cast<C&>(*static_cast<T*>(owner)).*member;
  }

  Describe& Changed() {
    TypeRegistry::Global().Touch();
    return *this;
  }

  FieldInfo* LastField(const char* option) {
    if (info_->fields_.empty()) {
      detail::DescribeMisuse(info_->Name(), std::string(option) + " must follow a Field");
      return nullptr;
    }
    return &info_->fields_.back();
  }

  Describe& Limit(const char* option, std::optional<double> min, std::optional<double> max) {
    FieldInfo* f = LastField(option);
    if (f == nullptr) return *this;
    if (!f->number) {
      detail::DescribeMisuse(info_->Name(), std::string(option) + " on non-numeric field " + f->name);
      return *this;
    }
    if (min) f->min = min;
    if (max) f->max = max;
    return Changed();
  }

  TypeInfo* info_;
};

// Reads a whole object of a described type and runs the fix-ups it queued.
template <class T>
bool ReadObject(const Json& json, T& object, ReadContext& ctx) {
  const bool ok = FieldCodec<T>::Read(json, object, ctx);
  ctx.RunDeferred();
  return ok;
}

// Writes an object of a described type with its "$type" first (its dynamic type when T is
// polymorphic), the form an asset file has.
template <class T>
Json WriteObject(const T& object, WriteContext& ctx) {
  const TypeInfo* info = nullptr;
  if constexpr (std::is_polymorphic_v<T>) info = FindType(std::type_index(typeid(object)));
  else info = FindType<T>();
  return info != nullptr ? info->WriteTyped(MostDerivedAddress(&object), ctx) : Json();
}

}  // namespace engine
