/*
 * Splits a path into names and follows them down from the scene's roots, one hierarchy level per
 * name, backtracking when a branch fails.
 */
#include "engine/core/ScenePath.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

constexpr std::string_view kClone = "(Clone)";

bool NameMatches(const GameObject& object, std::string_view name) {
  const std::string& own = object.name();
  return own == name ||
         (own.size() == name.size() + kClone.size() && own.starts_with(name) && own.ends_with(kClone));
}

// `at` must be below parts.size(). A candidate whose children lack the rest does not end the
// search: given "A/B" and two roots named "A", the second is tried when the first has no "B".
GameObject* Match(const std::vector<GameObject*>& level, const std::vector<std::string_view>& parts, size_t at) {
  for (GameObject* candidate : level) {
    if (candidate->destroyPending() || !NameMatches(*candidate, parts[at])) continue;
    if (at + 1 == parts.size()) return candidate;
    if (GameObject* found = Match(candidate->children(), parts, at + 1)) return found;
  }
  return nullptr;
}

}  // namespace

// The parts are views into `path`, so its characters must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    if (slash != 0) parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

GameObject* FindByPath(const Scene& scene, std::string_view path) {
  const std::vector<std::string_view> parts = SplitPath(path);
  // Match reads parts[0] at once, so an empty path or "/" has to stop here.
  return parts.empty() ? nullptr : Match(scene.roots(), parts, 0);
}

}  // namespace engine
