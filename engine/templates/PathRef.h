#pragma once
// A handle to an object anywhere in the scene, written as the path a person reads off the
// hierarchy: {"$path": "Main/Canvas/UIHolder/Ingame/Bottom/Tabs/Defense"}. A {"$node"}
// field can only point inside its own template; a path can point at what other templates
// build later (a screen, a cell a list made), so it is resolved when it is first asked
// for, with FindByPath, and again whenever what it found has gone. A path that finds
// nothing (or nothing of the wanted type) reads as null and is tried again next time.
#include <string>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Object.h"
#include "engine/templates/NodeRef.h"

namespace engine {

namespace detail {
// The object at `path` in the current engine's scene; null without an engine or a match.
GameObject* FindInCurrentScene(const std::string& path);
}  // namespace detail

template <class T>
class PathRef {
 public:
  PathRef() = default;
  explicit PathRef(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  bool empty() const { return path_.empty(); }

  T* get() const {
    if (T* found = cached_.get()) return found;
    if (path_.empty()) return nullptr;
    T* found = detail::NodeAs<T>(detail::FindInCurrentScene(path_));
    cached_ = found;
    return found;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::string path_;
  mutable Ref<T> cached_;
};

template <class T>
struct FieldCodec<PathRef<T>> {
  static bool Read(const Json& j, PathRef<T>& out, ReadContext& ctx) {
    if (j.is_null()) {
      out = PathRef<T>();
      return true;
    }
    const auto path = j.is_object() && j.size() == 1 ? j.find("$path") : j.end();
    if (path == j.end() || !path->is_string() || path->template get<std::string>().empty()) {
      ctx.Error(Expected(), DescribeJson(j));
      return false;
    }
    out = PathRef<T>(path->template get<std::string>());
    return true;
  }
  static Json Write(const PathRef<T>& v, WriteContext&) {
    return v.empty() ? Json() : Json{{"$path", v.path()}};
  }
  static std::string Expected() { return "{\"$path\": \"Root/Child/...\"} or null"; }
};

}  // namespace engine
