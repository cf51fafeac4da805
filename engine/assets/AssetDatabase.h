#pragma once
// Every configuration asset of the game, loaded and validated once at start-up. One JSON
// file is one asset, addressed by its path under the asset root without the extension,
// with '/' separators ("perks/turret_1"). A file's top-level object names its described
// type in "$type"; files whose $type is a registered raw type (templates) are kept as JSON.
//
// Loading never throws: syntax errors, unknown types, field errors, dangling or wrong-typed
// {"$ref"}s and reference cycles all end up in Errors(), sorted by file then pointer, so
// the game can print them all and refuse to start. References resolve lazily while
// loading: an asset being loaded is marked, and reaching a marked asset again through
// $refs is a cycle, reported with its chain.
//
// Assets are shared objects handed out as std::shared_ptr<T>. They are read-only by
// convention, except the runtime state some assets (perks) keep by design.
// Not thread-safe: load and look up on the main thread.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/Json.h"
#include "engine/assets/RawAsset.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/TypeInfo.h"

namespace engine {

class AssetDatabase {
 public:
  AssetDatabase() = default;
  AssetDatabase(const AssetDatabase&) = delete;
  AssetDatabase& operator=(const AssetDatabase&) = delete;

  // Loads every *.json under `root` (recursively), replacing whatever was loaded before.
  // Returns Ok().
  bool LoadDirectory(const std::filesystem::path& root);
  // The same from (path, JSON text) pairs; a path may carry the ".json" extension or not.
  bool LoadFromMemory(const std::vector<std::pair<std::string, std::string>>& files);

  bool Ok() const { return errors_.empty(); }
  const std::vector<AssetError>& Errors() const { return errors_; }
  // Every error on its own line, ready for the log or the start-up failure screen.
  std::string ErrorReport() const;

  bool Has(std::string_view path) const { return entries_.find(path) != entries_.end(); }
  std::vector<std::string> Paths() const;
  // The described type of an asset; null for raw assets and unknown paths.
  const TypeInfo* TypeOf(std::string_view path) const;

  // The asset at `path` as a T (T or a described base of its type). Null, with an error
  // logged, when there is no such asset or it is of another type. TryGet does not log.
  template <class T>
  std::shared_ptr<T> Get(std::string_view path) const {
    return Lookup<T>(path, true);
  }
  template <class T>
  std::shared_ptr<T> TryGet(std::string_view path) const {
    return Lookup<T>(path, false);
  }
  // Every asset whose type is T or derived from it, sorted by path.
  template <class T>
  std::vector<std::pair<std::string, std::shared_ptr<T>>> All() const;

  // The JSON of any loaded asset as written (raw or described); null for unknown paths.
  const Json* Raw(std::string_view path) const;
  // A raw asset (a template); null, with an error logged, for other paths.
  std::shared_ptr<RawAsset> GetRaw(std::string_view path) const { return FindRaw(path, true); }

  // The path of the asset whose object lives at `object` (most-derived address).
  std::optional<std::string> PathOf(const void* object) const;
  // An asset written back from its object, "$type" first; $refs stay $refs.
  Json Write(std::string_view path) const;

  // Resolves a {"$ref"} met while reading through `from`, loading the target first if it
  // is not loaded yet. Reports dangling paths and cycles to `from`; an asset that could
  // not be read at all resolves to nothing silently, its own error being reported already.
  ResolvedAsset Resolve(std::string_view path, ReadContext& from);

 private:
  enum class State { Unreadable, Pending, Loading, Loaded };
  struct Entry {
    std::string path;
    std::string file;
    Json json;
    State state = State::Unreadable;
    const TypeInfo* type = nullptr;
    bool isRaw = false;
    std::string rawType;
    std::shared_ptr<void> object;
  };

  void Clear();
  void AddFile(std::string path, const std::string& text);
  void LoadAll();
  void LoadEntry(Entry& entry);
  void AddError(AssetError error) { errors_.push_back(std::move(error)); }
  // The asset's object and a pointer to its part of type `wanted`; {null, null} if absent.
  std::pair<std::shared_ptr<void>, void*> Find(std::string_view path, const TypeInfo* wanted,
                                               std::string_view wantedName, bool log) const;
  std::shared_ptr<RawAsset> FindRaw(std::string_view path, bool log) const;
  std::vector<std::pair<const Entry*, void*>> Collect(const TypeInfo& wanted) const;

  template <class T>
  std::shared_ptr<T> Lookup(std::string_view path, bool log) const;

  std::map<std::string, Entry, std::less<>> entries_;
  std::unordered_map<const void*, std::string> pathByObject_;
  std::vector<std::string> loading_;  // the chain of assets being loaded, for cycle reports
  std::vector<AssetError> errors_;
};

template <class T>
std::shared_ptr<T> AssetDatabase::Lookup(std::string_view path, bool log) const {
  if constexpr (std::is_same_v<std::remove_const_t<T>, RawAsset>) {
    return FindRaw(path, log);
  } else {
    auto [owner, object] = Find(path, FindType<T>(), typeid(T).name(), log);
    if (object == nullptr) return nullptr;
    return std::shared_ptr<T>(owner, static_cast<T*>(object));
  }
}

template <class T>
std::vector<std::pair<std::string, std::shared_ptr<T>>> AssetDatabase::All() const {
  std::vector<std::pair<std::string, std::shared_ptr<T>>> all;
  if constexpr (std::is_same_v<std::remove_const_t<T>, RawAsset>) {
    for (const auto& [path, entry] : entries_)
      if (entry.isRaw && entry.object) all.emplace_back(path, std::static_pointer_cast<RawAsset>(entry.object));
  } else {
    const TypeInfo* wanted = FindType<T>();
    if (wanted == nullptr) return all;
    for (const auto& [entry, object] : Collect(*wanted))
      all.emplace_back(entry->path, std::shared_ptr<T>(entry->object, static_cast<T*>(object)));
  }
  return all;
}

}  // namespace engine
