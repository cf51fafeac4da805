/*
 * Builds object trees from template JSON, checks templates without building them, and clones live
 * objects by writing them to such JSON and building that. Instantiate and Clone both go through
 * Build, which has a Builder create the nodes, then resolves the queued handles, then activates
 * the tree; ValidateTemplates runs the same Builder with no objects. Field readers and writers are
 * called without the state they need, so gBuild and gWrite hold it for the time of a run, and each
 * run puts the previous value back. Handles need the whole tree to stand, so ReadNodeRef defers
 * them to RunDeferred.
 */
#include "engine/templates/Template.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/assets/TypeInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/ScenePath.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Layers.h"

namespace engine {

namespace {

// Not owned, and null until set: then a path cannot be instantiated and lookups do not follow a
// {"$ref"}. Shared by all threads, unlike the two states below.
AssetDatabase* gDatabase = nullptr;

// What the {"$node"} readers of the template being read see. `root` is null when only
// validating; then paths are checked against the JSON.
struct BuildState {
  GameObject* root = nullptr;
  // {"$node"} paths are relative to the template they are written in: a nested template's
  // own root while its nodes are read.
  GameObject* currentRoot = nullptr;
  const Json* rootJson = nullptr;
  // What a clone's {"$outside"} indexes refer to; null for a template, where such a value is an
  // error.
  const std::vector<Ref<Object>>* outside = nullptr;
  bool validating = false;
};
thread_local BuildState* gBuild = nullptr;

struct WriteState {
  const GameObject* root = nullptr;
  std::vector<Ref<Object>>* outside = nullptr;
};
thread_local WriteState* gWrite = nullptr;

// Bounds both the depth at which Nested still follows a {"$ref"} and the hops Followed takes, so
// that a template naming itself comes to an end there.
constexpr int kMaxNesting = 16;
const char* const kNodeMembers[] = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                    "components", "children"};

// "#3" → 3; -1 for a name.
int ChildIndex(std::string_view part) {
  // A lone "#" is a name, and so is "#3a", since the digits must fill the rest. "#-2" comes out
  // negative, which the callers also take for a name.
  if (part.size() < 2 || part[0] != '#') return -1;
  int index = -1;
  auto [end, ec] = std::from_chars(part.data() + 1, part.data() + part.size(), index);
  return ec == std::errc() && end == part.data() + part.size() ? index : -1;
}

// Walks down from `root`, which must not be null; "." stays where it is. Null when a step has no
// match.
GameObject* FindNode(GameObject* root, std::string_view path) {
  GameObject* at = root;
  for (std::string_view part : SplitPath(path)) {
    if (part == ".") continue;
    const auto& children = at->children();
    GameObject* next = nullptr;
    if (int index = ChildIndex(part); index >= 0) {
      if (index < static_cast<int>(children.size())) next = children[index];
    } else {
      for (GameObject* c : children)
        if (c->name() == part) {
          // Among children of the same name the first wins; an index reaches the others.
          next = c;
          break;
        }
    }
    if (next == nullptr) return nullptr;
    at = next;
  }
  return at;
}

// The name a template node will get, following a nested template for an unnamed child.
std::string JsonNodeName(const Json& node) {
  if (auto it = node.find("name"); it != node.end() && it->is_string()) return it->get<std::string>();
  if (auto ref = node.find("$ref"); ref != node.end() && ref->is_string() && gDatabase)
    if (const Json* target = gDatabase->Raw(ref->get<std::string>())) return JsonNodeName(*target);
  return "GameObject";
}

// A node's JSON with its nested template followed: the template a {"$ref"} node names,
// for a node that does not list the member itself.
const Json* Followed(const Json* at, const char* member) {
  // Stops at the first node that has the member, after the last hop, or where no further template
  // is found, so the result may still lack the member and callers test for it.
  for (int hops = 0; hops < kMaxNesting && !at->contains(member); ++hops) {
    auto ref = at->find("$ref");
    const Json* target = ref != at->end() && ref->is_string() && gDatabase ? gDatabase->Raw(ref->get<std::string>()) : nullptr;
    if (target == nullptr) break;
    at = target;
  }
  return at;
}

// The JSON counterpart of FindNode. Both must read a path alike, or validation would accept paths
// that fail when built.
const Json* JsonNodeAt(const Json& root, std::string_view path) {
  const Json* at = &root;
  for (std::string_view part : SplitPath(path)) {
    if (part == ".") continue;
    // A nested template's children are in the template it names.
    at = Followed(at, "children");
    auto children = at->find("children");
    if (children == at->end() || !children->is_array()) return nullptr;
    const Json* next = nullptr;
    if (int index = ChildIndex(part); index >= 0) {
      if (index < static_cast<int>(children->size())) next = &(*children)[index];
    } else {
      for (const Json& c : *children)
        if (c.is_object() && JsonNodeName(c) == part) {
          next = &c;
          break;
        }
    }
    if (next == nullptr) return nullptr;
    at = next;
  }
  return at;
}

bool JsonNodeExists(const Json& root, std::string_view path) { return JsonNodeAt(root, path) != nullptr; }

// Created on the first call, so a check can be registered during static initialisation whatever
// the order.
std::vector<std::pair<const TypeInfo*, TemplateCheck>>& TemplateChecks() {
  static std::vector<std::pair<const TypeInfo*, TemplateCheck>> checks;
  return checks;
}

bool IsTransformType(const TypeInfo* info) {
  const TypeInfo* t = FindType<Transform>();
  return info != nullptr && t != nullptr && info->DerivesFrom(*t);
}

// Builds (or, validating, only reads) one node and its subtree.
class Builder {
 public:
  Builder(ReadContext& ctx, BuildState& state) : ctx_(ctx), state_(state) {}

  // Returns null for a malformed node and also for a good one when validating, so null alone does
  // not mean an error. Errors in single members are reported and the rest of the node is still
  // read.
  GameObject* Node(const Json& node, Transform* parent, int depth) {
    if (!node.is_object()) {
      ctx_.Error("a template node (an object)", DescribeJson(node));
      return nullptr;
    }
    if (auto ref = node.find("$ref"); ref != node.end()) return Nested(node, *ref, parent, depth);

    for (auto it = node.begin(); it != node.end(); ++it) {
      const std::string& key = it.key();
      if (key.starts_with('$')) continue;
      if (std::find(std::begin(kNodeMembers), std::end(kNodeMembers), key) == std::end(kNodeMembers)) {
        PointerScope scope(ctx_, key);
        ctx_.Error("one of: name, tag, layer, active, position, rotation, scale, components, children",
                   "\"" + key + "\"");
      }
    }

    if (auto it = node.find("name"); it != node.end() && !it->is_string()) {
      PointerScope scope(ctx_, "name");
      ctx_.Error("a name", DescribeJson(*it));
    }

    const Json* components = nullptr;
    if (auto it = node.find("components"); it != node.end()) {
      if (it->is_array()) components = &*it;
      else {
        PointerScope scope(ctx_, "components");
        ctx_.Error("an array of components", DescribeJson(*it));
      }
    }

    // A transform of a derived kind comes first in the component list.
    std::unique_ptr<Transform> transform;
    size_t firstComponent = 0;
    if (components && !components->empty()) {
      const Json& first = (*components)[0];
      const TypeInfo* info = first.is_object() && first.contains("$type") && first["$type"].is_string()
                                 ? FindType(first["$type"].get<std::string>())
                                 : nullptr;
      if (IsTransformType(info)) {
        // Created and read before the object, because CreateObject takes the transform with it.
        // Its fields are thus set before ReadLooks applies the node's own position, rotation and
        // scale on top.
        transform = info->New<Transform>();
        PointerScope a(ctx_, "components");
        PointerScope b(ctx_, size_t{0});
        if (transform) ReadIntoDynamic(*transform, first, ctx_);
        firstComponent = 1;
      }
    }
    if (!transform) transform = std::make_unique<Transform>();
    // Kept apart because `transform` is empty once moved into CreateObject. When validating,
    // nothing takes it and it goes at the end of this call.
    Transform* t = transform.get();

    GameObject* object = nullptr;
    const std::string name = JsonNodeName(node);
    if (!state_.validating) {
      object = Engine::Current()->scene().CreateObject(name, parent, std::move(transform));
      if (state_.root == nullptr) state_.root = object;
      // The first node of a nested template becomes the root for its paths; further down the flag
      // is clear and the root stays.
      if (nestedRootPending_ || state_.currentRoot == nullptr) state_.currentRoot = object;
      nestedRootPending_ = false;
    }

    ReadLooks(node, object, t);

    if (components) {
      PointerScope scope(ctx_, "components");
      for (size_t i = firstComponent; i < components->size(); ++i) {
        PointerScope item(ctx_, i);
        Component(components->at(i), object);
      }
    }
    // Children come after the parent's components, so a component's handle to a child has nothing
    // to point at yet; ReadNodeRef waits for that.
    if (auto it = node.find("children"); it != node.end()) {
      PointerScope scope(ctx_, "children");
      if (!it->is_array()) {
        ctx_.Error("an array of template nodes", DescribeJson(*it));
      } else {
        for (size_t i = 0; i < it->size(); ++i) {
          PointerScope item(ctx_, i);
          Node(it->at(i), object ? object->transform() : nullptr, depth + 1);
        }
      }
    }
    return object;
  }

 private:
  // Reads the named template in place of the child, and restores the outer root and JSON
  // afterwards so that the siblings' paths resolve in the outer template again.
  GameObject* Nested(const Json& node, const Json& ref, Transform* parent, int depth) {
    if (!ref.is_string()) {
      PointerScope scope(ctx_, "$ref");
      ctx_.Error("a template path", DescribeJson(ref));
      return nullptr;
    }
    // The depth grows with each child level and each followed template, so a template that
    // contains itself reaches the limit instead of recursing without end.
    if (depth >= kMaxNesting) {
      ctx_.Error("templates nested fewer than 16 deep (a template that contains itself?)",
                 "\"" + ref.get<std::string>() + "\"");
      return nullptr;
    }
    ResolvedAsset target;
    {
      PointerScope scope(ctx_, "$ref");
      target = ctx_.ResolveRef(ref.get<std::string>());
      if (!target.object) return nullptr;
      if (!target.isRaw || target.rawType != kTemplateType) {
        ctx_.Error("a reference to a template", "\"" + ref.get<std::string>() + "\"");
        return nullptr;
      }
    }
    // The child's own members override the nested template's root.
    Json merged = std::static_pointer_cast<RawAsset>(target.object)->json;
    // A member is replaced whole: a child that lists `components` loses the nested template's
    // list. The child's own "$ref" is left out, or the merged node would lead straight back here;
    // one that the nested template has at its root stays and is followed next.
    for (auto it = node.begin(); it != node.end(); ++it)
      if (it.key() != "$ref") merged[it.key()] = it.value();
    GameObject* const outerRoot = state_.currentRoot;
    const Json* const outerJson = state_.rootJson;
    state_.rootJson = &merged;
    nestedRootPending_ = true;
    GameObject* built = Node(merged, parent, depth + 1);
    nestedRootPending_ = false;
    state_.currentRoot = outerRoot;
    state_.rootJson = outerJson;
    return built;
  }

  // With no object, when validating, the values are checked and not applied; the transform is set
  // either way, as it exists in both cases.
  void ReadLooks(const Json& node, GameObject* object, Transform* t) {
    if (auto it = node.find("tag"); it != node.end()) {
      PointerScope scope(ctx_, "tag");
      if (!it->is_string()) ctx_.Error("a tag name", DescribeJson(*it));
      else if (object) object->SetTag(it->get<std::string>());
    }
    if (auto it = node.find("layer"); it != node.end()) {
      PointerScope scope(ctx_, "layer");
      int layer = -1;
      if (it->is_string()) layer = Layers::NameToLayer(it->get<std::string>());
      else if (it->is_number_integer()) layer = it->get<int>();
      if (layer < 0 || layer > 31) ctx_.Error("a layer name or a number 0..31", DescribeJson(*it));
      else if (object) object->SetLayer(layer);
    }
    if (auto it = node.find("active"); it != node.end()) {
      PointerScope scope(ctx_, "active");
      if (!it->is_boolean()) ctx_.Error("true or false", DescribeJson(*it));
      else if (object) object->SetActive(it->get<bool>());
    }
    Vector3 v;
    if (ReadVector(node, "position", v)) t->SetLocalPosition(v);
    if (ReadVector(node, "scale", v)) t->SetLocalScale(v);
    if (auto it = node.find("rotation"); it != node.end()) {
      PointerScope scope(ctx_, "rotation");
      // Three numbers are Euler degrees; four are a quaternion (what clones write).
      if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](auto& n) { return n.is_number(); })) {
        t->SetLocalRotation(Quaternion((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                                       (*it)[3].get<float>()));
      } else if (FieldCodec<Vector3>::Read(*it, v, ctx_)) {
        t->SetLocalRotation(Quaternion::Euler(v.x, v.y, v.z));
      }
    }
  }

  bool ReadVector(const Json& node, const char* key, Vector3& out) {
    auto it = node.find(key);
    if (it == node.end()) return false;
    PointerScope scope(ctx_, key);
    return FieldCodec<Vector3>::Read(*it, out, ctx_);
  }

  void Component(const Json& json, GameObject* object) {
    const TypeInfo* base = FindType<engine::Component>();
    const TypeInfo* info = nullptr;
    if (json.is_object()) {
      if (auto type = json.find("$type"); type != json.end() && type->is_string()) info = FindType(type->get<std::string>());
    }
    if (info == nullptr || base == nullptr || !info->DerivesFrom(*base) || info->IsAbstract()) {
      const Json* type = json.is_object() && json.contains("$type") ? &json["$type"] : &json;
      PointerScope scope(ctx_, "$type");
      ctx_.Error("a registered component type", DescribeJson(*type));
      return;
    }
    if (IsTransformType(info)) {
      ctx_.Error("a transform only as the first component", DescribeJson(json["$type"]));
      return;
    }
    std::unique_ptr<engine::Component> component = info->New<engine::Component>();
    if (!component) return;
    const size_t errorsBefore = ctx_.ErrorCount();
    ReadIntoDynamic(*component, json, ctx_);
    // A check across nodes starts from fields that read: one that did not has its error
    // already, and the check would only say it again in other words.
    if (state_.validating && ctx_.ErrorCount() == errorsBefore) {
      CheckContext check(ctx_);
      // A check registered for a base type runs for the types derived from it too.
      for (const auto& [type, run] : TemplateChecks())
        if (info->DerivesFrom(*type)) run(json, *state_.rootJson, check);
    }
    // Attached with its fields already read; node handles among them stay unset until the deferred
    // work runs.
    if (object) object->Attach(std::move(component));
  }

  ReadContext& ctx_;
  BuildState& state_;
  bool nestedRootPending_ = false;
};

void LogErrors(const std::string& what, ReadContext& ctx) {
  for (const AssetError& e : ctx.Errors()) LogError("{}: {}", what, e.ToString());
}

// Builds `json` as an instance; shared by Instantiate and Clone.
GameObject* Build(const Json& json, const std::string& file, const std::string& cloneName, Transform* parent,
                  const std::vector<Ref<Object>>* outside) {
  Engine* engine = Engine::Current();
  if (engine == nullptr) {
    LogError("Cannot instantiate {}: no engine is running", file);
    return nullptr;
  }
  Scene& scene = engine->scene();
  ReadContext ctx(file, gDatabase);
  BuildState state;
  state.rootJson = &json;
  state.outside = outside;
  // Put back afterwards rather than cleared, so a build started inside another leaves the outer
  // one's state in place.
  BuildState* previous = gBuild;
  gBuild = &state;
  scene.SuspendActivation();
  GameObject* root = Builder(ctx, state).Node(json, parent, 0);
  // Runs while `ctx` still lives, since the queued work refers to it, and after the last node is
  // created, so a handle can point at a later sibling.
  ctx.RunDeferred();
  scene.ResumeActivation();
  gBuild = previous;
  // Errors do not undo the build: they are logged, and the tree is still returned if it has a
  // root.
  if (!ctx.Ok()) LogErrors("Instantiating " + file, ctx);
  if (root == nullptr) return nullptr;
  root->SetName(cloneName);
  // Last, with handles resolved, the name set and gBuild restored, so what runs on activation
  // finds the tree complete.
  scene.ActivateTree(*root);
  return root;
}

// `node` must be `root` or below it, or the climb runs past the top. The root gives "", the third
// child of the first child "#0/#2". Indexes tell apart siblings that share a name.
std::string IndexPath(const GameObject* root, const GameObject* node) {
  std::string path;
  for (const GameObject* at = node; at != root; at = at->parent()) {
    const auto& siblings = at->parent()->children();
    const size_t index = std::find(siblings.begin(), siblings.end(), at) - siblings.begin();
    path = "#" + std::to_string(index) + (path.empty() ? "" : "/" + path);
  }
  return path;
}

Json WriteNode(const GameObject& o, WriteContext& ctx) {
  Json node = Json::object();
  node["name"] = o.name();
  node["tag"] = o.tag();
  node["layer"] = o.layer();
  node["active"] = o.activeSelf();
  const Transform* t = o.transform();
  const Vector3 p = t->localPosition(), s = t->localScale();
  const Quaternion q = t->localRotation();
  node["position"] = Json::array({p.x, p.y, p.z});
  node["rotation"] = Json::array({q.x, q.y, q.z, q.w});
  node["scale"] = Json::array({s.x, s.y, s.z});
  Json components = Json::array();
  for (const auto& c : o.components()) {
    // Exactly Transform, whose values are already written above; a derived kind goes on and is
    // written with its own fields.
    if (typeid(*c) == typeid(Transform)) continue;
    if (DynamicTypeOf(*c) == nullptr) {
      LogWarning("Clone of {}: {} is not described and is left out", o.Path(), c->DebugPath());
      continue;
    }
    components.push_back(WriteDynamic(*c, ctx));
  }
  node["components"] = std::move(components);
  Json children = Json::array();
  // Child order is kept, because IndexPath's indexes count on it.
  for (const GameObject* child : o.children()) children.push_back(WriteNode(*child, ctx));
  node["children"] = std::move(children);
  return node;
}

}  // namespace

namespace detail {

std::string DescribeObject(Object* target) {
  if (auto* g = dynamic_cast<GameObject*>(target)) return "\"" + g->Path() + "\"";
  if (auto* c = dynamic_cast<Component*>(target)) return "\"" + c->DebugPath() + "\"";
  return "an object";
}

// True means the value was taken or queued, not that it is right: a path that leads nowhere is
// reported and still returns true.
bool ReadNodeRef(const Json& json, ReadContext& ctx, std::function<void(Object*)> assign, const TypeInfo* wanted) {
  static const char* kExpected = "{\"$node\": path} or null";
  BuildState* state = gBuild;
  if (!json.is_object() || json.size() != 1) {
    ctx.Error(kExpected, DescribeJson(json));
    return false;
  }
  if (auto outside = json.find("$outside"); outside != json.end()) {
    if (state == nullptr || state->outside == nullptr || !outside->is_number_unsigned() ||
        outside->get<size_t>() >= state->outside->size()) {
      ctx.Error(kExpected, DescribeJson(json));
      return false;
    }
    Object* target = (*state->outside)[outside->get<size_t>()].get();
    ctx.Defer([assign = std::move(assign), target] { assign(target); });
    return true;
  }
  auto node = json.find("$node");
  if (node == json.end() || !node->is_string()) {
    ctx.Error(kExpected, DescribeJson(json));
    return false;
  }
  if (state == nullptr) {
    ctx.Error("a {\"$node\"} only inside a template", DescribeJson(json));
    return false;
  }
  const std::string path = node->get<std::string>();
  if (state->validating) {
    if (!JsonNodeExists(*state->rootJson, path))
      ctx.Error("a path to a node of this template", "\"" + path + "\"");
    else if (wanted != nullptr && FindTemplateComponent(*state->rootJson, json, *wanted) == nullptr)
      ctx.Error("a node with a " + wanted->Name(), "\"" + path + "\", which has none");
    return true;
  }
  // The cursor and currentRoot may have moved on when the queued work runs, so both are captured
  // now.
  const std::string pointer = ctx.Pointer();
  GameObject* root = state->currentRoot;
  ctx.Defer([assign = std::move(assign), root, path, pointer, &ctx] {
    GameObject* found = root ? FindNode(root, path) : nullptr;
    if (found == nullptr) ctx.ErrorAt(pointer, "a path to a node of this template", "\"" + path + "\"");
    // Called with null after a failed search too, and the receiver has to allow for it.
    assign(found);
  });
  return true;
}

Json WriteNodeRef(const Object* target) {
  WriteState* state = gWrite;
  if (state == nullptr || target == nullptr) return nullptr;
  auto* mutableTarget = const_cast<Object*>(target);
  const GameObject* node = dynamic_cast<const GameObject*>(target);
  // A component inside the tree is written as its node; on reading, NodeAs finds the component
  // again by type.
  if (auto* c = dynamic_cast<const Component*>(target)) node = c->gameObject();
  for (const GameObject* at = node; at; at = at->parent())
    if (at == state->root) return Json{{"$node", IndexPath(state->root, node)}};
  // An object outside the clone keeps its identity: the list holds the object and the JSON its
  // index, the first one 0. The same target met twice takes two entries.
  state->outside->emplace_back(mutableTarget);
  return Json{{"$outside", state->outside->size() - 1}};
}

}  // namespace detail

// A second check for the same type replaces the first. The type's address is kept, so it must stay
// alive.
void SetTemplateCheck(const TypeInfo& type, TemplateCheck check) {
  auto& checks = TemplateChecks();
  for (auto& [known, run] : checks)
    if (known == &type) {
      run = std::move(check);
      return;
    }
  checks.emplace_back(&type, std::move(check));
}

// Returns the first listed component of the type or a derived one, as a pointer into the JSON it
// was found in. A node that has its own `components` is judged by that list alone, in line with
// Nested's merge.
const Json* FindTemplateComponent(const Json& root, const Json& nodeRef, const TypeInfo& type) {
  if (!nodeRef.is_object()) return nullptr;
  auto path = nodeRef.find("$node");
  if (path == nodeRef.end() || !path->is_string()) return nullptr;
  const Json* node = JsonNodeAt(root, path->get<std::string>());
  if (node == nullptr) return nullptr;
  node = Followed(node, "components");
  auto components = node->find("components");
  if (components == node->end() || !components->is_array()) return nullptr;
  for (const Json& component : *components) {
    if (!component.is_object()) continue;
    auto name = component.find("$type");
    const TypeInfo* info = name != component.end() && name->is_string() ? FindType(name->get<std::string>()) : nullptr;
    if (info != nullptr && info->DerivesFrom(type)) return &component;
  }
  return nullptr;
}

// Errors go to a local context and are dropped; a missing node or a malformed value gives nullopt.
std::optional<Vector3> FindTemplateNodePosition(const Json& root, const Json& nodeRef) {
  if (!nodeRef.is_object()) return std::nullopt;
  auto path = nodeRef.find("$node");
  if (path == nodeRef.end() || !path->is_string()) return std::nullopt;
  // The node's local values composed from the root's first child down (the root's own
  // transform does not count: the answer is in its space).
  ReadContext ctx({}, gDatabase);
  Vector3 position = Vector3::zero();
  Quaternion rotation = Quaternion::identity();
  Vector3 scale = Vector3::one();
  std::string walked;
  // The parts are views into the path, which must outlive the loop: a temporary in the
  // range expression would be gone before the first part is read.
  const std::string wanted = path->get<std::string>();
  for (std::string_view part : SplitPath(wanted)) {
    if (part == ".") continue;
    walked += (walked.empty() ? "" : "/") + std::string(part);
    const Json* node = JsonNodeAt(root, walked);
    if (node == nullptr) return std::nullopt;
    Vector3 local = Vector3::zero(), localScale = Vector3::one(), euler = Vector3::zero();
    Quaternion localRotation = Quaternion::identity();
    // Each member is followed on its own, since a node can state its scale and take its position
    // from the nested template.
    const Json* at = Followed(node, "position");
    if (auto it = at->find("position"); it != at->end() && !FieldCodec<Vector3>::Read(*it, local, ctx)) return std::nullopt;
    at = Followed(node, "scale");
    if (auto it = at->find("scale"); it != at->end() && !FieldCodec<Vector3>::Read(*it, localScale, ctx)) return std::nullopt;
    at = Followed(node, "rotation");
    if (auto it = at->find("rotation"); it != at->end()) {
      if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](auto& n) { return n.is_number(); }))
        localRotation = Quaternion((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>());
      else if (FieldCodec<Vector3>::Read(*it, euler, ctx))
        localRotation = Quaternion::Euler(euler.x, euler.y, euler.z);
      else
        return std::nullopt;
    }
    // The position is placed with the parents' rotation and scale, so it comes before those take
    // in this node's. Unrotated, a parent at x = 10 with scale 2 puts a child at 3 on 16.
    position = position + rotation * Vector3::Scale(scale, local);
    rotation = rotation * localRotation;
    scale = Vector3::Scale(scale, localScale);
  }
  return position;
}

void SetTemplateDatabase(AssetDatabase* database) { gDatabase = database; }
AssetDatabase* TemplateDatabase() { return gDatabase; }

// A template whose root is named "Coin" yields "Coin(Clone)", and errors are reported against its
// path with ".json" added.
GameObject* Instantiate(const RawAsset& tmpl, Transform* parent) {
  return Build(tmpl.json, (tmpl.path.empty() ? std::string("an inline template") : tmpl.path) + ".json",
               JsonNodeName(tmpl.json) + "(Clone)", parent, nullptr);
}

GameObject* Instantiate(std::string_view path, Transform* parent) {
  std::shared_ptr<RawAsset> tmpl = gDatabase ? gDatabase->GetRaw(path) : nullptr;
  if (tmpl == nullptr) {
    LogError("No template \"{}\" to instantiate", path);
    return nullptr;
  }
  return Instantiate(*tmpl, parent);
}

// Handles inside the tree come to point at the copies, those leading out of it at the same objects
// as before. `outside` is needed until Build returns, which has resolved the handles by then.
GameObject* Clone(GameObject& original, Transform* parent) {
  std::vector<Ref<Object>> outside;
  WriteState state{&original, &outside};
  WriteState* previous = gWrite;
  gWrite = &state;
  WriteContext wctx(gDatabase);
  Json json = WriteNode(original, wctx);
  gWrite = previous;
  return Build(json, original.Path(), original.name() + "(Clone)", parent, &outside);
}

std::vector<AssetError> ValidateTemplates(AssetDatabase& database) {
  std::vector<AssetError> errors;
  AssetDatabase* previousDb = gDatabase;
  // Name and {"$ref"} lookups go through gDatabase, so it is switched to the database being
  // validated and back.
  gDatabase = &database;
  for (const auto& [path, tmpl] : database.All<RawAsset>()) {
    if (tmpl->type != kTemplateType) continue;
    ReadContext ctx(path + ".json", &database);
    BuildState state;
    state.rootJson = &tmpl->json;
    state.validating = true;
    BuildState* previous = gBuild;
    gBuild = &state;
    Builder(ctx, state).Node(tmpl->json, nullptr, 0);
    ctx.RunDeferred();
    gBuild = previous;
    for (AssetError& e : ctx.TakeErrors()) errors.push_back(std::move(e));
  }
  gDatabase = previousDb;
  return errors;
}

}  // namespace engine
