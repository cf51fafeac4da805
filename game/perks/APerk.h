#pragma once
// The perk contract: a perk is a configuration asset, one asset per level of a perk line,
// the levels chained backwards through `followPerk`. Taking a level applies it (stopping
// the level before it); the battle's end removes it. The offer, the choice screens, the
// analytics and the simulator read the traits declared here.
//
// The asset itself is shared and read-only while the game runs. Whatever a perk keeps
// between frames (timers, subscriptions, its active flag) is a PerkRuntime held by the
// battle (PerkRuntimes, owned by the battle session), so leaving a battle or starting the
// next one never meets an older battle's state.
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class AssetDatabase;
class GameObject;
class Transform;
struct Sprite;
}  // namespace engine

namespace varnok {

class APerk;
class BattleController;
class GameManager;
class Unit;
// The simulator twin contract (made by the simulator): a perk builds its twin from these.
class ISimPerkImpl;
class ASimPerkExtraData;

// A perk group id ("Battle", "Economy"): the group caps of the offer count started lines
// by it. Compared by its text, ordinal.
struct PerkGroup {
  std::string value;

  bool operator==(const PerkGroup& other) const = default;
  bool operator==(const std::string& text) const { return value == text; }
  bool operator==(const char* text) const { return value == text; }
};

// The whole of one perk's live state in one battle. Families derive their own, made fresh
// by every Apply. Whatever it holds that points into the scene is a handle.
class PerkRuntime {
 public:
  virtual ~PerkRuntime() = default;
  PerkRuntime() = default;
  PerkRuntime(const PerkRuntime&) = delete;
  PerkRuntime& operator=(const PerkRuntime&) = delete;

  // The perk's place in GameManager::UpdateAction (or another event), left when the
  // runtime goes, so no callback outlives the battle it was made in.
  engine::ScopedSubscription update;
};

// Every perk's runtime in one battle. Kept by perk identity; an entry lasts as long as the
// store (the battle), so a family can read its predecessor's runtime after it was removed.
class PerkRuntimes {
 public:
  PerkRuntimes() = default;
  PerkRuntimes(const PerkRuntimes&) = delete;
  PerkRuntimes& operator=(const PerkRuntimes&) = delete;

  // The store of the battle that runs now: the game-flow manager's session. Outside any
  // battle (a perk applied by hand, a tool) one detached store stands in.
  static PerkRuntimes& Running();
  static PerkRuntimes& Detached();

  bool IsActive(const APerk& perk) const;
  void SetActive(const APerk& perk, bool active);

  // A new runtime of type T for `perk`, replacing any it had in this battle.
  template <class T, class... Args>
  T& Make(const APerk& perk, Args&&... args) {
    auto runtime = std::make_shared<T>(std::forward<Args>(args)...);
    T& result = *runtime;
    entries_[&perk].runtime = std::move(runtime);
    return result;
  }
  // The runtime `perk` made in this battle, null when none or of another type.
  template <class T>
  T* Find(const APerk& perk) const {
    const auto found = entries_.find(&perk);
    return found == entries_.end() ? nullptr : dynamic_cast<T*>(found->second.runtime.get());
  }
  // The same as a shared handle, for a routine that must notice the runtime going.
  template <class T>
  std::weak_ptr<T> Watch(const APerk& perk) const {
    const auto found = entries_.find(&perk);
    if (found == entries_.end()) return {};
    return std::dynamic_pointer_cast<T>(found->second.runtime);
  }
  // Forgets every perk's runtime: subscriptions end, watching routines find nothing.
  void Clear() { entries_.clear(); }
  size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    bool active = false;
    std::shared_ptr<PerkRuntime> runtime;
  };
  std::unordered_map<const APerk*, Entry> entries_;
};

class APerk {
 public:
  virtual ~APerk() = default;

  // --- Configuration, in asset order --------------------------------------------------------
  // The previous level of the same line; null for a line's first level.
  std::shared_ptr<APerk> followPerk;
  int levelReq = 0;          // the hero level in the battle from which it may be offered
  PerkGroup group;           // counted by the group caps, through the line's first level
  std::string statName;      // the damage source name its hits report
  bool ultimate = false;     // never offered in a trial level; marked on the card
  std::shared_ptr<engine::Sprite> icon;
  std::string title;         // card title; also the name the simulator lists
  std::string info;          // card description
  std::string _analyticsName;

  const std::shared_ptr<engine::Sprite>& Icon() const { return icon; }
  const std::string& Title() const { return title; }
  const std::string& Info() const { return info; }
  int LevelReq() const { return levelReq; }
  const std::shared_ptr<APerk>& FollowPerk() const { return followPerk; }
  const PerkGroup& Group() const { return group; }
  bool IsUltimate() const { return ultimate; }
  const std::string& AnalyticsName() const { return _analyticsName; }

  // --- The line -----------------------------------------------------------------------------
  // The number of followPerk links down to the line's first level; 0 for a first level.
  int Level() const;
  // The line's first level; the perk itself for a first level.
  const APerk* FirstInLine() const;
  // True when this perk or an earlier level of its line is in `perks`.
  bool IsIstalled(std::span<const std::shared_ptr<APerk>> perks) const;
  // True when following followPerk comes back round. The asset database rejects such a line
  // at load; the line queries above stay bounded for one built by hand.
  bool HasCyclicLine() const;

  // --- Apply and remove -----------------------------------------------------------------------
  // Stops the previous level when it is active, then starts this one: a fresh runtime,
  // OnApply, active. In the running battle, or in `battle`.
  void Apply();
  void Apply(PerkRuntimes& battle);
  // Stops this perk when it is active; otherwise nothing happens.
  void Remove();
  void Remove(PerkRuntimes& battle);
  // Between Apply and Remove, in the running battle or in `battle`.
  bool IsActive() const;
  bool IsActive(const PerkRuntimes& battle) const;

  // --- The simulator twin ---------------------------------------------------------------------
  // Numbers the twin needs that live on object templates; read on the main thread before any
  // simulated battle. Null: nothing beyond the perk's own fields.
  virtual std::shared_ptr<ASimPerkExtraData> GetSimExtraData() const;
  // A new twin for one simulated battle. Perks without a twin throw PerkSimNotImplemented.
  virtual std::shared_ptr<ISimPerkImpl> CreateSimImpl(std::shared_ptr<const ASimPerkExtraData> data) const;

  // The path the asset was loaded from ("perks/turret_1"): the name the saved battle keeps.
  // Empty when this perk is not an asset of `assets`.
  std::string AssetName(const engine::AssetDatabase& assets) const;

 protected:
  virtual void OnApply() = 0;
  virtual void OnRemove() = 0;

  // The battle the current OnApply or OnRemove runs in.
  PerkRuntimes& Runtimes() const;

  // --- The running battle, as the families reach it -----------------------------------------
  static GameManager* Manager();
  // The battle controller; null when no battle runs (a perk removed at the battle's end).
  static BattleController* Battle();
  // The running level's hero; null when there is none.
  static Unit* Hero();
  // Where created objects go: the running level's unit holder, destroyed with the level.
  static engine::Transform* UnitHolder();
  // Starts `routine` on the game-flow manager, so a wave or level win stops it. An empty
  // handle when there is no manager.
  static engine::RoutineHandle StartManagerRoutine(engine::Routine routine);
  // Joins GameManager::UpdateAction with `onUpdate` (the scaled frame time) for as long as
  // `runtime` lives or until it leaves (runtime.update.Unsubscribe()).
  static void JoinUpdate(PerkRuntime& runtime, std::function<void(float)> onUpdate);

  // A perk hit: BonusDamage × damageMod + damageConst, BonusDamage read from the hero now.
  static float HitDamage(float damageMod, float damageConst);
  // Destroys `object` after `seconds` of battle time (real time with `realTime`) by its own
  // effect's clock, so no routine of the manager has to outlive a win test for it; at once
  // for 0 or less.
  static void DestroyAfter(engine::GameObject* object, float seconds, bool realTime = false);
};

// Raised by CreateSimImpl of a perk without a simulator twin.
class PerkSimNotImplemented : public std::logic_error {
 public:
  explicit PerkSimNotImplemented(const std::string& perk);
};

// The line queries as free functions, for callers that hold the perk by reference.
namespace PerkLine {
inline const APerk* FirstInLine(const APerk& perk) { return perk.FirstInLine(); }
inline int Level(const APerk& perk) { return perk.Level(); }
}  // namespace PerkLine

}  // namespace varnok

namespace engine {

// A perk group reads from its id text ("Battle") or from {"value": "Battle"}; written as text.
template <>
struct FieldCodec<varnok::PerkGroup> {
  static bool Read(const Json& json, varnok::PerkGroup& out, ReadContext& ctx) {
    if (json.is_string()) {
      out.value = json.get<std::string>();
      return true;
    }
    if (json.is_object() && json.contains("value") && json["value"].is_string()) {
      out.value = json["value"].get<std::string>();
      return true;
    }
    ctx.Error(Expected(), DescribeJson(json));
    return false;
  }
  static Json Write(const varnok::PerkGroup& value, WriteContext&) { return value.value; }
  static std::string Expected() { return "a perk group id (a string)"; }
};

}  // namespace engine

template <>
struct std::hash<varnok::PerkGroup> {
  size_t operator()(const varnok::PerkGroup& group) const noexcept { return std::hash<std::string>()(group.value); }
};
