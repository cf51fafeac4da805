#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <iterator>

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

void PhysicsWorld::RefreshCandidates() {
  // Those whose collider left: its slot turned null (a slot is never reused before Compact).
  std::erase_if(candidates_, [this](const Candidate& c) {
    return c.index >= colliders_.size() || colliders_[c.index] != c.collider;
  });
  Compact();
  // Registration order is serial order, so the newcomers are the tail of the list.
  newcomers_.clear();
  for (size_t i = colliders_.size(); i-- > 0 && colliders_[i]->serial_ > lastCandidateSerial_;)
    newcomers_.push_back({colliders_[i], 0, {}, {}, {}, 0, false, nullptr, colliders_[i]->serial_});
  if (!colliders_.empty()) lastCandidateSerial_ = std::max(lastCandidateSerial_, colliders_.back()->serial_);

  widest_ = 0;
  auto refresh = [this](Candidate& c) {
    Collider* collider = c.collider;
    c.index = collider->worldIndex_;
    c.shape = collider->worldShape();
    c.min = c.shape.min();
    c.max = c.shape.max();
    c.layer = collider->gameObject()->layer();
    c.isTrigger = collider->isTrigger;
    c.owner = collider->gameObject();
    widest_ = std::max(widest_, c.max.x - c.min.x);
  };
  // The colliders lie all over the heap: each one is asked for a few turns ahead (the
  // collider, then its transform and object) so that reading it does not wait.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < candidates_.size(); ++i) {
    if (i + 2 * kAhead < candidates_.size()) __builtin_prefetch(candidates_[i + 2 * kAhead].collider);
    if (i + kAhead < candidates_.size()) {
      const Collider* ahead = candidates_[i + kAhead].collider;
      __builtin_prefetch(ahead->transform());
      __builtin_prefetch(ahead->gameObject());
    }
    refresh(candidates_[i]);
  }
  for (Candidate& c : newcomers_) refresh(c);
}

void PhysicsWorld::SortCandidates() {
  if (!sorted_) {
    std::sort(candidates_.begin(), candidates_.end());
    sorted_ = true;
  }
  // Last frame's order is nearly this frame's: an insertion sort repairs it in a pass.
  for (size_t i = 1; i < candidates_.size(); ++i) {
    if (!(candidates_[i] < candidates_[i - 1])) continue;
    Candidate moving = candidates_[i];
    size_t j = i;
    for (; j > 0 && moving < candidates_[j - 1]; --j) candidates_[j] = candidates_[j - 1];
    candidates_[j] = moving;
  }
  if (newcomers_.empty()) return;
  std::sort(newcomers_.begin(), newcomers_.end());
  merged_.clear();
  std::merge(candidates_.begin(), candidates_.end(), newcomers_.begin(), newcomers_.end(), std::back_inserter(merged_));
  candidates_.swap(merged_);
}

const std::vector<PhysicsWorld::Overlap>& PhysicsWorld::FindOverlaps() {
  RefreshCandidates();
  // Only pairs with a trigger report anything, and a battle has few triggers among many
  // solid units. With a handful of triggers each one meets every candidate in turn, which
  // costs less than keeping a crowd in x order while it walks through itself; with many,
  // the candidates are kept in x order and each trigger scans just the stretch of x its
  // box can meet. Both find the same pairs.
  size_t triggerCount = 0;
  for (const Candidate& c : candidates_) triggerCount += c.isTrigger ? 1 : 0;
  for (const Candidate& c : newcomers_) triggerCount += c.isTrigger ? 1 : 0;
  const bool sweep = triggerCount > kFewTriggers;
  if (sweep) {
    SortCandidates();
  } else {
    candidates_.insert(candidates_.end(), newcomers_.begin(), newcomers_.end());
    sorted_ = false;
  }
  triggers_.clear();
  for (size_t i = 0; i < candidates_.size(); ++i)
    if (candidates_[i].isTrigger) triggers_.push_back(i);
  pairs_.clear();
  auto meet = [this](const Candidate& t, const Candidate& o) {
    if (&o == &t || o.max.x < t.min.x || t.max.x < o.min.x) return;
    // Two triggers meet once: from the one registered first.
    if (o.isTrigger && o.serial < t.serial) return;
    // Volumes of one object (a unit's body and its own range trigger) never meet.
    if (o.owner == t.owner) return;
    if (!LayersMeet(t.layer, o.layer)) return;
    if (t.max.y < o.min.y || o.max.y < t.min.y || t.max.z < o.min.z || o.max.z < t.min.z) return;
    if (!t.shape.Overlaps(o.shape)) return;
    if (t.serial < o.serial)
      pairs_.push_back({{t.serial, o.serial}, t.collider, o.collider});
    else
      pairs_.push_back({{o.serial, t.serial}, o.collider, t.collider});
  };
  for (size_t ti : triggers_) {
    const Candidate& t = candidates_[ti];
    if (!sweep) {
      for (const Candidate& o : candidates_) meet(t, o);
      continue;
    }
    auto first = std::lower_bound(candidates_.begin(), candidates_.end(), t.min.x - widest_,
                                  [](const Candidate& c, float x) { return c.min.x < x; });
    for (auto it = first; it != candidates_.end() && it->min.x <= t.max.x; ++it) meet(t, *it);
  }
  // Events go out in registration order, whatever the positions.
  std::sort(pairs_.begin(), pairs_.end(), [](const Overlap& p, const Overlap& q) { return p.key < q.key; });
  return pairs_;
}

void PhysicsWorld::AfterUpdate() {
  const auto& pairs = FindOverlaps();
  // Both lists are in serial order, so the new pairs come out of one walk along the two.
  now_.clear();
  entering_.clear();
  auto before = overlapping_.begin();
  for (const auto& [key, a, b] : pairs) {
    now_.push_back(key);
    while (before != overlapping_.end() && *before < key) ++before;
    // Handles, not pointers: a handler may destroy or disable anything before its turn.
    if (before == overlapping_.end() || *before != key) entering_.emplace_back(a, b);
  }
  overlapping_.swap(now_);
  // Dispatched from a list of its own, its storage handed back after, so nothing a
  // handler does to the world can touch the list being walked.
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entering;
  entering.swap(entering_);
  for (const auto& [a, b] : entering) {
    DispatchEnter(a, b);
    DispatchEnter(b, a);
  }
  entering.clear();
  entering_.swap(entering);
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
  return RaycastWhere(ray, maxDistance, mask, nullptr, hit, includeTriggers);
}

bool PhysicsWorld::RaycastWhere(Ray ray, float maxDistance, LayerMask mask,
                                const std::function<bool(const Collider&)>& accept, RaycastHit& hit,
                                bool includeTriggers) const {
  bool found = false;
  for (Collider* c : colliders_) {
    if (c == nullptr || (c->isTrigger && !includeTriggers) || !mask.Contains(c->gameObject()->layer())) continue;
    if (accept && !accept(*c)) continue;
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

bool Physics::RaycastWhere(Ray ray, float maxDistance, LayerMask mask, const std::function<bool(const Collider&)>& accept,
                           RaycastHit& hit, bool includeTriggers) {
  Engine* e = Engine::Current();
  PhysicsWorld* world = e ? e->FindService<PhysicsWorld>() : nullptr;
  return world != nullptr && world->RaycastWhere(ray, maxDistance, mask, accept, hit, includeTriggers);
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
