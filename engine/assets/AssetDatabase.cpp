/*
 * Loads assets in two passes and then answers lookups on them. The first pass, AddFile, parses
 * each text into an entry and settles its type, so that every path is known before any reference
 * is followed. The second, LoadAll, builds the described objects through LoadEntry, which can come
 * back into Resolve and from there load further entries depth first. An entry's state decides what
 * each step may do with it, and loading_ mirrors the chain of nested loads. The lookups match a
 * path exactly as given, so they need the normalised form that AddFile stores.
 */
#include "engine/assets/AssetDatabase.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>

#include "engine/log/Log.h"

namespace engine {

namespace {

// "perks\turret_1.json" and "./perks/turret_1" both address "perks/turret_1".
std::string NormalisePath(std::string path) {
  // Backslashes go first so that ".\\" is also seen as "./" by the next step.
  std::replace(path.begin(), path.end(), '\\', '/');
  while (path.rfind("./", 0) == 0) path.erase(0, 2);
  while (!path.empty() && path.front() == '/') path.erase(0, 1);
  constexpr std::string_view kExtension = ".json";
  // The size test keeps the unsigned subtraction from wrapping on a path shorter than the five
  // characters of the extension.
  if (path.size() >= kExtension.size() && path.compare(path.size() - kExtension.size(), kExtension.size(), kExtension) == 0)
    path.resize(path.size() - kExtension.size());
  return path;
}

// nlohmann's messages start with an id ("[json.exception.parse_error.101] "); the rest
// carries the line and column.
std::string ParseErrorText(const nlohmann::json::parse_error& error) {
  std::string text = error.what();
  // Both tests must hold before anything is cut, so a message without the id prefix passes through
  // whole.
  if (const size_t end = text.find("] "); text.rfind("[json.exception", 0) == 0 && end != std::string::npos)
    text.erase(0, end + 2);
  return text;
}

std::string Quote(std::string_view text) { return fmt::format("\"{}\"", text); }

}  // namespace

void AssetDatabase::Clear() {
  entries_.clear();
  // The keys are plain addresses. Left behind, they could match a new object allocated where a
  // freed one was and give it the old path.
  pathByObject_.clear();
  loading_.clear();
  errors_.clear();
}

bool AssetDatabase::LoadDirectory(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  Clear();
  std::vector<fs::path> files;
  try {
    for (const auto& item : fs::recursive_directory_iterator(root)) {
      if (item.is_regular_file() && item.path().extension() == ".json") files.push_back(item.path());
    }
  } catch (const fs::filesystem_error& error) {
    // The files found before the failure are still loaded, but this error already makes the result
    // false.
    AddError({root.generic_string(), "", "a readable asset directory", error.code().message()});
  }
  // Directory iteration has no specified order; sorting makes the order of loading the same on
  // every run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string relative = fs::relative(file, root).generic_string();
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // An empty file does not end here: inserting nothing fails the string stream, not the file
    // stream, so the empty text goes on to AddFile and is reported as invalid JSON.
    if (!in) {
      AddError({relative, "", "a readable file", "an unreadable one"});
      continue;
    }
    AddFile(relative, text.str());
  }
  LoadAll();
  return Ok();
}

bool AssetDatabase::LoadFromMemory(const std::vector<std::pair<std::string, std::string>>& files) {
  Clear();
  for (const auto& [path, text] : files) AddFile(path, text);
  LoadAll();
  return Ok();
}

void AssetDatabase::AddFile(std::string path, const std::string& text) {
  path = NormalisePath(std::move(path));
  const std::string file = path + ".json";
  // The first file with a path keeps it. Since paths are compared after normalising, "a/b.json"
  // and "./a/b" in one memory load collide.
  if (entries_.find(path) != entries_.end()) {
    AddError({file, "", "one file per asset path", "a second file with this path"});
    return;
  }
  // The entry is made before parsing and starts as Unreadable. Each early exit or error branch
  // below leaves it so, which lets Resolve tell a broken asset, already reported, from a missing
  // one.
  Entry& entry = entries_[path];
  entry.path = path;
  entry.file = file;
  try {
    entry.json = Json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    AddError({file, "", "valid JSON", ParseErrorText(error)});
    return;
  }

  const auto type = entry.json.is_object() ? entry.json.find("$type") : entry.json.end();
  if (!entry.json.is_object()) {
    AddError({file, "", "an object with \"$type\"", DescribeJson(entry.json)});
  } else if (type == entry.json.end()) {
    AddError({file, "/$type", "the name of a described type", "nothing"});
  } else if (!type->is_string()) {
    AddError({file, "/$type", "the name of a described type", DescribeJson(*type)});
  } else if (TypeRegistry::Global().IsRawType(type->get<std::string>())) {
    entry.isRaw = true;
    entry.rawType = type->get<std::string>();
    entry.object = std::make_shared<RawAsset>(RawAsset{path, entry.rawType, entry.json});
    pathByObject_[entry.object.get()] = path;
    entry.state = State::Loaded;
  } else if ((entry.type = FindType(type->get<std::string>())) == nullptr) {
    AddError({file, "/$type", "the name of a described type", DescribeJson(*type)});
  } else if (entry.type->IsAbstract()) {
    AddError({file, "/$type", "a concrete type", fmt::format("{} (abstract)", DescribeJson(*type))});
    // Cleared so that TypeOf gives null for this entry, as for the others that failed here.
    entry.type = nullptr;
  } else {
    entry.state = State::Pending;
  }
}

void AssetDatabase::LoadAll() {
  // Loading one entry may load others further along the map. That only changes their state and
  // adds no entries, so the iteration stays valid and the state test skips those already done.
  for (auto& [path, entry] : entries_)
    if (entry.state == State::Pending) LoadEntry(entry);
  // A stable sort keeps errors at the same file and pointer in the order they were found.
  std::stable_sort(errors_.begin(), errors_.end(), [](const AssetError& a, const AssetError& b) {
    return std::tie(a.file, a.pointer) < std::tie(b.file, b.pointer);
  });
}

// Builds one described asset. The state and loading_ are set before reading because a reference
// met inside ReadInto can lead back here for another entry, or to this one again. Nested loads
// finish before their referrer, so the last element of loading_ is this entry's own when it is
// popped.
void AssetDatabase::LoadEntry(Entry& entry) {
  entry.state = State::Loading;
  loading_.push_back(entry.path);
  std::shared_ptr<void> object = entry.type->Create();
  ReadContext ctx(entry.file, this);
  entry.type->ReadInto(object.get(), entry.json, ctx);
  ctx.RunDeferred();
  // An asset with field errors is still handed to its referrers, so one mistake is not
  // reported again at every $ref to it; the load as a whole has failed anyway.
  entry.object = std::move(object);
  pathByObject_[entry.object.get()] = entry.path;
  entry.state = State::Loaded;
  loading_.pop_back();
  for (AssetError& error : ctx.TakeErrors()) AddError(std::move(error));
}

ResolvedAsset AssetDatabase::Resolve(std::string_view path, ReadContext& from) {
  const auto it = entries_.find(path);
  if (it == entries_.end()) {
    from.Error("the path of an existing asset", Quote(path));
    return {};
  }
  Entry& entry = it->second;
  switch (entry.state) {
    case State::Unreadable: return {};
    case State::Loading: {
      // The chain starts at the repeated asset, not at the outermost load. With loading_ holding
      // x, a, b and b referring to a, the text is "a -> b -> a".
      const auto start = std::find(loading_.begin(), loading_.end(), entry.path);
      std::string chain;
      for (auto step = start; step != loading_.end(); ++step) chain += *step + " -> ";
      from.Error("no reference cycle", chain + entry.path);
      return {};
    }
    // The entry reference survives the nested load because a map never moves its elements.
    case State::Pending: LoadEntry(entry); break;
    case State::Loaded: break;
  }
  return {entry.type, entry.object, entry.isRaw, entry.rawType};
}

std::string AssetDatabase::ErrorReport() const {
  std::string report;
  for (const AssetError& error : errors_) report += error.ToString() + "\n";
  return report;
}

std::vector<std::string> AssetDatabase::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, entry] : entries_) paths.push_back(path);
  return paths;
}

const TypeInfo* AssetDatabase::TypeOf(std::string_view path) const {
  const auto it = entries_.find(path);
  return it == entries_.end() ? nullptr : it->second.type;
}

std::pair<std::shared_ptr<void>, void*> AssetDatabase::Find(std::string_view path, const TypeInfo* wanted,
                                                            std::string_view wantedName, bool log) const {
  if (wanted == nullptr) {
    if (log) LogError("asset {}: the requested type {} is not described", path, wantedName);
    return {};
  }
  const auto it = entries_.find(path);
  if (it == entries_.end() || it->second.object == nullptr) {
    // Covers an entry that exists but never got an object, such as one with invalid JSON.
    if (log) LogError("asset {}: no such asset (wanted a {})", path, wanted->Name());
    return {};
  }
  const Entry& entry = it->second;
  // Raw entries have no type, so they always fail here and are reachable only through FindRaw.
  void* object = entry.type != nullptr ? entry.type->Upcast(entry.object.get(), *wanted) : nullptr;
  if (object == nullptr) {
    if (log)
      LogError("asset {}: is a {}, not a {}", path, entry.isRaw ? entry.rawType : entry.type->Name(),
               wanted->Name());
    return {};
  }
  // The second pointer may address a base part inside the object, so the owner goes with it:
  // Lookup joins them into one shared_ptr that keeps the whole object alive.
  return {entry.object, object};
}

std::shared_ptr<RawAsset> AssetDatabase::FindRaw(std::string_view path, bool log) const {
  const auto it = entries_.find(path);
  if (it == entries_.end() || !it->second.isRaw) {
    if (log) LogError("asset {}: no such raw asset (template)", path);
    return nullptr;
  }
  // The cast holds because AddFile sets isRaw only together with a RawAsset object.
  return std::static_pointer_cast<RawAsset>(it->second.object);
}

std::vector<std::pair<const AssetDatabase::Entry*, void*>> AssetDatabase::Collect(const TypeInfo& wanted) const {
  std::vector<std::pair<const Entry*, void*>> found;
  // The map's order gives All its sorting by path.
  for (const auto& [path, entry] : entries_) {
    if (entry.type == nullptr || entry.object == nullptr) continue;
    if (void* object = entry.type->Upcast(entry.object.get(), wanted)) found.emplace_back(&entry, object);
  }
  return found;
}

const Json* AssetDatabase::Raw(std::string_view path) const {
  const auto it = entries_.find(path);
  // Text that parsed but has a missing, unknown or abstract $type also gives null, since its entry
  // stays Unreadable.
  return it == entries_.end() || it->second.state == State::Unreadable ? nullptr : &it->second.json;
}

std::optional<std::string> AssetDatabase::PathOf(const void* object) const {
  const auto it = pathByObject_.find(object);
  if (it == pathByObject_.end()) return std::nullopt;
  return it->second;
}

Json AssetDatabase::Write(std::string_view path) const {
  const auto it = entries_.find(path);
  if (it == entries_.end() || it->second.object == nullptr) {
    LogError("asset {}: nothing to write", path);
    return Json();
  }
  const Entry& entry = it->second;
  // A raw asset has no TypeInfo to write it, so the JSON parsed at load is returned, not the
  // contents of its RawAsset object.
  if (entry.isRaw) return entry.json;
  WriteContext ctx(this);
  return entry.type->WriteTyped(entry.object.get(), ctx);
}

}  // namespace engine
