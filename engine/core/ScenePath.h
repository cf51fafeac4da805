#pragma once
// Finding an object by the path a person reads off the hierarchy: child names from a root,
// "Main/Canvas/UIHolder/LobbyUI/Tabs/Shop". A name also matches its "(Clone)" instance, so
// a path written against templates finds what was built from them. Unlike Scene::Find it
// sees switched-off objects too (a tool or a test must reach a hidden popup's button to say
// why it cannot be pressed), but never one already on its way out.
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// The names of a path, empty parts ("a//b", a leading "/") left out.
std::vector<std::string_view> SplitPath(std::string_view path);

// The first object, depth first in hierarchy order, whose path matches; null when none.
GameObject* FindByPath(const Scene& scene, std::string_view path);

}  // namespace engine
