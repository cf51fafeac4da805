#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

bool InRange(int layer) { return layer >= 0 && layer < Layers::kCount; }

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& /*engine*/) {}

PhysicsWorld::~PhysicsWorld() {
  // The engine destroys its scene first, so this is empty in practice; should a collider
  // outlive the world it must not call back into it.
  for (Collider* c : colliders_)
    if (c != nullptr) c->world_ = nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
  collider.world_ = this;
  collider.worldIndex_ = colliders_.size();
  collider.serial_ = nextSerial_++;
  colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider.world_ != this) return;
  if (collider.worldIndex_ < colliders_.size() && colliders_[collider.worldIndex_] == &collider) {
    colliders_[collider.worldIndex_] = nullptr;
    ++nullSlots_;
  }
  // Its pairs are not erased here: they carry its serial, which never comes back, and
  // drop out of the remembered set at the next check.
  collider.world_ = nullptr;
}

void PhysicsWorld::Compact() {
  if (nullSlots_ == 0) return;
  std::erase(colliders_, nullptr);
  for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->worldIndex_ = i;
  nullSlots_ = 0;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!InRange(a) || !InRange(b)) {
    LogError("PhysicsWorld::IgnoreLayerCollision({}, {}): layers are 0..{}", a, b, Layers::kCount - 1);
    return;
  }
  const uint32_t bitB = uint32_t{1} << b, bitA = uint32_t{1} << a;
  ignore_[a] = ignore ? ignore_[a] | bitB : ignore_[a] & ~bitB;
  ignore_[b] = ignore ? ignore_[b] | bitA : ignore_[b] & ~bitA;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !LayersMeet(a, b); }

bool PhysicsWorld::LayersMeet(int a, int b) const {
  if (!InRange(a) || !InRange(b)) return true;
  return (ignore_[a] & (uint32_t{1} << b)) == 0;
}

const std::vector<std::pair<Collider*, Collider*>>& PhysicsWorld::FindOverlaps() {
  candidates_.clear();
  float widest = 0;
  for (Collider* c : colliders_) {
    if (c == nullptr) continue;
    const ColliderShape shape = c->worldShape();
    const Vector3 lo = shape.min(), hi = shape.max();
    widest = std::max(widest, hi.x - lo.x);
    candidates_.push_back({c, shape, lo, hi, c->gameObject()->layer(), c->isTrigger, c->gameObject(), c->serial_});
  }
  // Sorted on x, the serial breaking ties so the order never depends on the sort's whims.
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
    return a.min.x != b.min.x ? a.min.x < b.min.x : a.serial < b.serial;
  });
  // Only pairs with a trigger report anything, and a battle has few triggers among many
  // solid units: each trigger scans just the stretch of x its box can meet, so a crowd of
  // solids standing together costs nothing.
  triggers_.clear();
  for (size_t i = 0; i < candidates_.size(); ++i)
    if (candidates_[i].isTrigger) triggers_.push_back(i);
  pairs_.clear();
  for (size_t ti : triggers_) {
    const Candidate& t = candidates_[ti];
    const float from = t.min.x - widest;
    auto first = std::lower_bound(candidates_.begin(), candidates_.end(), from,
                                  [](const Candidate& c, float x) { return c.min.x < x; });
    for (auto it = first; it != candidates_.end() && it->min.x <= t.max.x; ++it) {
      const Candidate& o = *it;
      if (&o == &t || o.max.x < t.min.x) continue;
      // Two triggers meet once: from the one registered first.
      if (o.isTrigger && o.serial < t.serial) continue;
      // Volumes of one object (a unit's body and its own range trigger) never meet.
      if (o.owner == t.owner) continue;
      if (!LayersMeet(t.layer, o.layer)) continue;
      if (t.max.y < o.min.y || o.max.y < t.min.y || t.max.z < o.min.z || o.max.z < t.min.z) continue;
      if (!t.shape.Overlaps(o.shape)) continue;
      if (t.serial < o.serial)
        pairs_.emplace_back(t.collider, o.collider);
      else
        pairs_.emplace_back(o.collider, t.collider);
    }
  }
  // Events go out in registration order, whatever the positions.
  std::sort(pairs_.begin(), pairs_.end(), [](const auto& p, const auto& q) {
    return p.first->serial_ != q.first->serial_ ? p.first->serial_ < q.first->serial_
                                                : p.second->serial_ < q.second->serial_;
  });
  return pairs_;
}

void PhysicsWorld::AfterUpdate() {
  Compact();
  const auto& pairs = FindOverlaps();
  std::unordered_set<PairKey, PairHash>& now = now_;
  now.clear();
  // Handles, not pointers: a handler may destroy or disable anything before its turn.
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entering;
  for (const auto& [a, b] : pairs) {
    const PairKey key{a->serial_, b->serial_};
    now.insert(key);
    if (!overlapping_.contains(key)) entering.emplace_back(a, b);
  }
  overlapping_.swap(now);
  for (const auto& [a, b] : entering) {
    DispatchEnter(a, b);
    DispatchEnter(b, a);
  }
}

void PhysicsWorld::DispatchEnter(const Ref<Collider>& receiver, const Ref<Collider>& other) {
  Collider* self = receiver.get();
  if (self == nullptr || !other) return;
  // A snapshot: a handler may add components to this object.
  std::vector<Ref<Component>> targets;
  for (const auto& c : self->gameObject()->components()) targets.emplace_back(c.get());
  for (const Ref<Component>& target : targets) {
    Component* c = target.get();
    Collider* o = other.get();
    if (o == nullptr || !receiver) return;
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    SafeCall([&] { return c->DebugPath(); }, [&] { c->OnTriggerEnter(*o); });
  }
}

bool PhysicsWorld::Raycast(Ray ray, float maxDistance, LayerMask mask, RaycastHit& hit, bool includeTriggers) const {
  bool found = false;
  for (Collider* c : colliders_) {
    if (c == nullptr || (c->isTrigger && !includeTriggers) || !mask.Contains(c->gameObject()->layer())) continue;
    float distance = 0;
    Vector3 normal;
    // Strictly nearer: of two at one distance the earlier registered wins, every run.
    if (!c->worldShape().Raycast(ray, maxDistance, distance, normal) || (found && distance >= hit.distance)) continue;
    hit = {ray.GetPoint(distance), normal, distance, c, c->gameObject()};
    found = true;
  }
  return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Ray ray, float maxDistance, LayerMask mask,
                                                 bool includeTriggers) const {
  std::vector<RaycastHit> hits;
  for (Collider* c : colliders_) {
    if (c == nullptr || (c->isTrigger && !includeTriggers) || !mask.Contains(c->gameObject()->layer())) continue;
    float distance = 0;
    Vector3 normal;
    if (c->worldShape().Raycast(ray, maxDistance, distance, normal))
      hits.push_back({ray.GetPoint(distance), normal, distance, c, c->gameObject()});
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                                   bool includeTriggers) const {
  std::vector<Collider*> out;
  for (Collider* c : colliders_) {
    if (c == nullptr || (c->isTrigger && !includeTriggers) || !mask.Contains(c->gameObject()->layer())) continue;
    if (c->worldShape().OverlapsSphere(center, radius)) out.push_back(c);
  }
  return out;
}

bool Physics::Raycast(Ray ray, float maxDistance, LayerMask mask, RaycastHit& hit, bool includeTriggers) {
  Engine* e = Engine::Current();
  PhysicsWorld* world = e ? e->FindService<PhysicsWorld>() : nullptr;
  return world != nullptr && world->Raycast(ray, maxDistance, mask, hit, includeTriggers);
}

bool Physics::Raycast(Ray ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
  return Raycast(ray, maxDistance, mask, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Ray ray, float maxDistance, LayerMask mask, bool includeTriggers) {
  Engine* e = Engine::Current();
  PhysicsWorld* world = e ? e->FindService<PhysicsWorld>() : nullptr;
  return world ? world->RaycastAll(ray, maxDistance, mask, includeTriggers) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask mask, bool includeTriggers) {
  Engine* e = Engine::Current();
  PhysicsWorld* world = e ? e->FindService<PhysicsWorld>() : nullptr;
  return world ? world->OverlapSphere(center, radius, mask, includeTriggers) : std::vector<Collider*>{};
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (Engine* e = Engine::Current()) e->Service<PhysicsWorld>().IgnoreLayerCollision(a, b, ignore);
}

}  // namespace engine
