/*
 * Flattens registered descriptions into per-type layouts and drives the reading, writing and
 * checking of type-erased objects through them. ReadInto, Write, FieldNames and FindField start
 * from GetLayout, which rebuilds its cached layout once the registry's generation has moved on.
 * Layout entries pair a pointer into a described type's own vectors with the upcasts leading from
 * the object to the part that owns the entry.
 */
#include "engine/assets/TypeInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/log/Log.h"

namespace engine {

// Not modified once built, and shared, so a running read keeps its layout while another call
// replaces the cached one. The info and check pointers borrow from the TypeInfo vectors, so they
// hold only until those descriptions change.
struct TypeInfo::Layout {
  struct Field {
    const FieldInfo* info;
    std::vector<UpcastFn> path;  // from the described object to the field's owner
  };
  struct Check {
    const CheckFn* check;
    std::vector<UpcastFn> path;
  };
  std::vector<Field> fields;
  std::map<std::string, size_t, std::less<>> byName;
  std::vector<Check> checks;
  std::string allowed;  // "one of: a, b, c", for unknown-member errors
};

namespace {

// Applies the upcasts in order, since with multiple inheritance each step may move the address. An
// empty path returns the object itself.
void* Follow(void* object, const std::vector<UpcastFn>& path) {
  for (UpcastFn step : path) object = step(object);
  return object;
}

std::string FormatLimit(double v) { return fmt::format("{:g}", v); }

// Needs at least one limit: the last return dereferences max untested, which the early return in
// CheckLimits allows. With min 0 and no max, "a number" becomes "a number >= 0".
std::string LimitPhrase(const FieldInfo& f) {
  const std::string what = f.expected != nullptr ? f.expected() : "a number";
  if (f.min && f.max) return fmt::format("{} between {} and {}", what, FormatLimit(*f.min), FormatLimit(*f.max));
  if (f.min) return fmt::format("{} >= {}", what, FormatLimit(*f.min));
  return fmt::format("{} <= {}", what, FormatLimit(*f.max));
}

// Range limits hold for the final value, including a default the file left alone: a
// default that breaks the limit is as dangerous at run time as a written one.
void CheckLimits(const FieldInfo& f, const void* owner, const Json* given, ReadContext& ctx) {
  if ((!f.min && !f.max) || !f.number) return;
  const std::optional<double> value = f.number(owner);
  if (!value) return;
  // Both ends are inclusive: with 0 to 10, 10 passes and 11 is reported, as "11 (the default)"
  // when the file gave nothing.
  if ((f.min && *value < *f.min) || (f.max && *value > *f.max)) {
    ctx.Error(LimitPhrase(f), given != nullptr ? DescribeJson(*given)
                                               : fmt::format("{} (the default)", FormatLimit(*value)));
  }
}

}  // namespace

// The shared_ptr<void> carries deleteObject_, so the last owner destroys the object as its real
// type.
std::shared_ptr<void> TypeInfo::Create() const {
  if (newObject_ == nullptr) return nullptr;
  return std::shared_ptr<void>(newObject_(), deleteObject_);
}

// Depth-first search through the direct bases. On success path holds the upcasts in the order
// Follow applies them; on failure it is left as it came.
bool TypeInfo::PathTo(std::type_index base, std::vector<UpcastFn>& path) const {
  if (base == type_) return true;
  for (const BaseLink& link : bases_) {
    const TypeInfo* next = FindType(link.type);
    if (next == nullptr) continue;
    path.push_back(link.upcast);
    if (next->PathTo(base, path)) return true;
    path.pop_back();
  }
  return false;
}

bool TypeInfo::DerivesFrom(const TypeInfo& base) const {
  std::vector<UpcastFn> path;
  return PathTo(base.type_, path);
}

void* TypeInfo::Upcast(void* object, const TypeInfo& base) const {
  std::vector<UpcastFn> path;
  if (object == nullptr || !PathTo(base.type_, path)) return nullptr;
  return Follow(object, path);
}

// Name, type and the create and delete functions stay, so the TypeInfo keeps its identity when
// described again. The cached layout goes stale through the generation instead.
void TypeInfo::Reset() {
  bases_.clear();
  fields_.clear();
  checks_.clear();
}

std::shared_ptr<const TypeInfo::Layout> TypeInfo::GetLayout() const {
  // Taken before building: a change made meanwhile leaves an older number stored, so the next call
  // rebuilds.
  const uint64_t generation = TypeRegistry::Global().Generation();
  // Held while BuildLayout takes the registry mutex through FindType, so code holding the registry
  // mutex must not ask for a layout.
  std::lock_guard lock(layoutMutex_);
  if (!layout_ || layoutGeneration_ != generation) {
    layout_ = BuildLayout();
    layoutGeneration_ = generation;
  }
  return layout_;
}

std::shared_ptr<const TypeInfo::Layout> TypeInfo::BuildLayout() const {
  auto layout = std::make_shared<Layout>();
  std::unordered_set<const TypeInfo*> visited;
  // Bases first, in the order they were declared; a base reached twice (a diamond) is
  // taken once, by its first route.
  std::function<void(const TypeInfo&, std::vector<UpcastFn>)> collect =
      [&](const TypeInfo& type, std::vector<UpcastFn> path) {
        if (!visited.insert(&type).second) return;
        for (const BaseLink& link : type.bases_) {
          const TypeInfo* base = FindType(link.type);
          if (base == nullptr) {
            LogError("type description {}: a base ({}) is not described", type.name_, link.type.name());
            continue;
          }
          std::vector<UpcastFn> basePath = path;
          basePath.push_back(link.upcast);
          collect(*base, std::move(basePath));
        }
        for (const FieldInfo& field : type.fields_) {
          // A repeated name keeps its slot: if a base put title at index 0 and the derived type
          // describes title too, index 0 then points to the derived field and the read order is
          // unchanged.
          auto [it, inserted] = layout->byName.try_emplace(field.name, layout->fields.size());
          if (inserted) {
            layout->fields.push_back({&field, path});
          } else {
            LogError("type description {}: field '{}' is described twice; the later one wins", name_,
                     field.name);
            layout->fields[it->second] = {&field, path};
          }
        }
        for (const CheckFn& check : type.checks_) layout->checks.push_back({&check, path});
      };
  collect(*this, {});

  std::string names;
  for (const auto& f : layout->fields) names += (names.empty() ? "" : ", ") + f.info->name;
  layout->allowed = names.empty() ? "no members" : "one of: " + names;
  return layout;
}

bool TypeInfo::ReadInto(void* object, const Json& json, ReadContext& ctx) const {
  if (!json.is_object()) {
    ctx.Error(fmt::format("an object of type {}", name_), DescribeJson(json));
    return false;
  }
  const std::shared_ptr<const Layout> layout = GetLayout();
  // ctx may already hold errors from earlier objects, so success is judged by growth of the count,
  // not by Ok().
  const size_t errorsBefore = ctx.ErrorCount();

  for (const Layout::Field& slot : layout->fields) {
    const FieldInfo& field = *slot.info;
    void* owner = Follow(object, slot.path);
    const auto member = json.find(field.name);
    // Entered before the presence test, so a missing required member is reported at its own
    // pointer.
    PointerScope at(ctx, field.name);
    if (member == json.end()) {
      if (field.required) ctx.Error(field.expected != nullptr ? field.expected() : "a value", "nothing");
      else CheckLimits(field, owner, nullptr, ctx);
      continue;
    }
    if (field.read(owner, *member, ctx)) CheckLimits(field, owner, &*member, ctx);
  }

  for (auto it = json.begin(); it != json.end(); ++it) {
    const std::string& key = it.key();
    if (!key.empty() && key[0] == '$') continue;
    if (layout->byName.find(key) != layout->byName.end()) continue;
    PointerScope at(ctx, key);
    ctx.Error(layout->allowed, fmt::format("unknown member \"{}\"", key));
  }

  // Errors that nested values report to the same ctx hold back this object's checks too.
  if (ctx.ErrorCount() == errorsBefore) {
    CheckContext checks(ctx);
    for (const Layout::Check& check : layout->checks) (*check.check)(Follow(object, check.path), checks);
  }
  return ctx.ErrorCount() == errorsBefore;
}

Json TypeInfo::Write(const void* object, WriteContext& ctx) const {
  const std::shared_ptr<const Layout> layout = GetLayout();
  Json out = Json::object();
  for (const Layout::Field& slot : layout->fields)
    out[slot.info->name] = slot.info->write(Follow(const_cast<void*>(object), slot.path), ctx);
  return out;
}

Json TypeInfo::WriteTyped(const void* object, WriteContext& ctx) const {
  Json out = Json::object();
  out["$type"] = name_;
  Json fields = Write(object, ctx);
  for (auto it = fields.begin(); it != fields.end(); ++it) out[it.key()] = std::move(it.value());
  return out;
}

std::vector<std::string> TypeInfo::FieldNames() const {
  std::vector<std::string> names;
  for (const auto& slot : GetLayout()->fields) names.push_back(slot.info->name);
  return names;
}

// Gives the later description when a name was described twice, and null for an unknown name. The
// pointer leads into the describing type's vector, not the layout, and lasts until that
// description changes.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  const auto layout = GetLayout();
  const auto it = layout->byName.find(name);
  return it == layout->byName.end() ? nullptr : layout->fields[it->second].info;
}

// Built on first use, so static initialisers in other source files can register whatever their
// order.
TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Register(std::string_view name, std::type_index type) {
  std::lock_guard lock(mutex_);
  Touch();
  const auto byName = byName_.find(name);
  const auto byType = byType_.find(type);
  // Reusing the entry keeps TypeInfo pointers handed out earlier valid.
  if (byName != byName_.end() && byName->second->type_ == type) {
    byName->second->Reset();
    return *byName->second;
  }
  if (byName != byName_.end() || byType != byType_.end()) {
    LogError("type description {}: {} is already described as {}", name,
             byName != byName_.end() ? "the name" : "the type",
             byName != byName_.end() ? byName->second->type_.name() : byType->second->name_);
    // Owned here so the builder calls that follow still have a live object to write to, though
    // neither table leads to it.
    detached_.push_back(std::make_unique<TypeInfo>(std::string(name), type));
    return *detached_.back();
  }
  auto info = std::make_unique<TypeInfo>(std::string(name), type);
  TypeInfo& ref = *info;
  byType_.emplace(type, &ref);
  byName_.emplace(std::string(name), std::move(info));
  return ref;
}

// The pointer may be used after the lock is released, as entries are never removed from the
// tables.
const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  std::lock_guard lock(mutex_);
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  std::lock_guard lock(mutex_);
  const auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const auto& [name, info] : byName_) names.push_back(name);
  return names;
}

void TypeRegistry::RegisterRawType(std::string_view name) {
  std::lock_guard lock(mutex_);
  // Repeats are ignored, so the same name may be registered twice.
  if (std::find(rawTypes_.begin(), rawTypes_.end(), name) == rawTypes_.end())
    rawTypes_.emplace_back(name);
}

bool TypeRegistry::IsRawType(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return std::find(rawTypes_.begin(), rawTypes_.end(), name) != rawTypes_.end();
}

}  // namespace engine
