#pragma once
// The engine's collision stand-in: the registry of live colliders, the layer collision
// matrix, trigger-enter detection once per frame, and the ray cast and overlap queries.
// There is no rigid-body simulation; colliders only report overlaps and answer queries.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"

namespace engine {

class GameObject;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
};

class PhysicsWorld final : public EngineService {
 public:
  static constexpr float kInfinity = INFINITY;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The collision matrix: by default every pair of layers meets. Ignoring a pair stops
  // its trigger events; ray casts and overlap queries go by their mask alone.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  // The nearest collider the ray enters within maxDistance on a layer of `mask`.
  bool Raycast(Ray ray, float maxDistance, LayerMask mask, RaycastHit& hit, bool includeTriggers = true) const;
  // The same among the colliders for which accept(collider) holds: the first of those in
  // RaycastAll, found without placing the volume of every other collider in the world.
  bool RaycastWhere(Ray ray, float maxDistance, LayerMask mask, const std::function<bool(const Collider&)>& accept,
                    RaycastHit& hit, bool includeTriggers = true) const;
  // Every such collider, nearest first.
  std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything(),
                                     bool includeTriggers = true) const;
  // Every collider on a layer of `mask` whose volume meets the sphere, in registration order.
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask = LayerMask::Everything(),
                                       bool includeTriggers = true) const;

  size_t colliderCount() const { return colliders_.size() - nullSlots_; }

  // Trigger enters are found after Update, so what moved in Update meets this frame.
  void AfterUpdate() override;

 private:
  friend class Collider;
  using PairKey = std::pair<uint64_t, uint64_t>;  // registration serials, lower first
  struct Candidate {
    Collider* collider;
    size_t index;  // the collider's slot in colliders_ when the candidate was last refreshed
    ColliderShape shape;
    Vector3 min, max;
    int layer;
    bool isTrigger;
    const GameObject* owner;
    uint64_t serial;

    // Sorted on x, the serial breaking ties: one order, however it is reached.
    bool operator<(const Candidate& o) const { return min.x != o.min.x ? min.x < o.min.x : serial < o.serial; }
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Compact();
  bool LayersMeet(int a, int b) const;
  // The candidates of this frame in x order, from last frame's: units move little between
  // two frames, so the order needs only a few steps of repair and the newcomers a merge,
  // instead of a full sort of every collider each frame.
  void RefreshCandidates();
  // Puts the candidates in x order, the newcomers merged in.
  void SortCandidates();
  // Up to this many triggers, each meets every candidate without an x order.
  static constexpr size_t kFewTriggers = 8;
  // Two overlapping colliders, the one registered first first, with their serials at hand
  // so that sorting the pairs reads no collider.
  struct Overlap {
    PairKey key;
    Collider* first;
    Collider* second;
  };
  // The pairs overlapping now, in serial order, each with at least one trigger.
  const std::vector<Overlap>& FindOverlaps();
  void DispatchEnter(const Ref<Collider>& receiver, const Ref<Collider>& other);

  // Registration order; a removed collider leaves a null slot until the next check, so
  // the list can change while a query or dispatch runs.
  std::vector<Collider*> colliders_;
  size_t nullSlots_ = 0;
  uint64_t nextSerial_ = 1;
  uint64_t lastCandidateSerial_ = 0;  // the newest collider among the candidates
  // The pairs that overlapped at the last check, sorted.
  std::vector<PairKey> overlapping_;
  // Bit b of ignore_[a] set: layers a and b never meet.
  std::array<uint32_t, Layers::kCount> ignore_{};
  std::vector<Candidate> candidates_;  // every registered collider, in x order at the last check
  std::vector<Candidate> newcomers_;   // scratch: the colliders registered since
  std::vector<Candidate> merged_;      // scratch
  float widest_ = 0;                   // the widest candidate on x
  bool sorted_ = true;                 // candidates_ is in x order
  std::vector<size_t> triggers_;       // indices into candidates_ of the triggers
  std::vector<Overlap> pairs_;
  std::vector<PairKey> now_;  // scratch: this check's pairs, sorted
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entering_;  // scratch
};

// Static shortcuts to the current engine's physics world; with no engine running they
// find nothing.
class Physics {
 public:
  static bool Raycast(Ray ray, float maxDistance, LayerMask mask, RaycastHit& hit, bool includeTriggers = true);
  static bool Raycast(Ray ray, RaycastHit& hit, float maxDistance = PhysicsWorld::kInfinity,
                      LayerMask mask = LayerMask::Everything());
  static std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance = PhysicsWorld::kInfinity,
                                            LayerMask mask = LayerMask::Everything(), bool includeTriggers = true);
  static bool RaycastWhere(Ray ray, float maxDistance, LayerMask mask, const std::function<bool(const Collider&)>& accept,
                           RaycastHit& hit, bool includeTriggers = true);
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask = LayerMask::Everything(),
                                              bool includeTriggers = true);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
};

}  // namespace engine
