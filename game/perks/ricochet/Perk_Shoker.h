#pragma once
// Shocker: a hero bullet that hits an enemy may, with activateChance, strike a chain with
// lightning at once: from the hero to the struck enemy, then on to random enemies each
// within stepRange of the last link, never the same twice, the damage fading by
// damageStepFade along the chain. Bolts follow both ends for lightningTime seconds.
//
// The chain rule (GrowChain) works on plain data, so the simulator's twin builds its chain
// with the same code from its own enemy list and generator.
#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"
#include "game/core/RandomSource.h"
#include "game/perks/APerk.h"
#include "game/sim/SimPerkImpl.h"
#include "game/sim/SimUnits.h"

namespace varnok {

class Perk_Shoker : public APerk {
 public:
  float activateChance = 0;
  float damageMod = 0;
  float damageConst = 0;
  float stepRange = 0;  // the longest link
  float stepCount = 0;  // the most enemies after the chain's first member
  float damageStepFade = 0;
  engine::TemplateRef shockFX;  // attached to each struck enemy; optional
  float lightningTime = 0;
  engine::TemplateRef lightningTemplate;

  // Extends `chain` (its first members already in) while stepCount > chain length − 1: the
  // candidates are the members of `pool` not in the chain within stepRange of its last
  // member, in pool order; one is drawn uniformly; none ends the chain. `position` reads a
  // member's position.
  template <class T, class Position, RandomSource G>
  void GrowChain(std::vector<T>& chain, std::span<const T> pool, Position position, G& random,
                 std::vector<T>& candidates) const {
    while (!chain.empty() && stepCount > static_cast<float>(chain.size() - 1)) {
      candidates.clear();
      const engine::Vector3 last = position(chain.back());
      for (const T& member : pool) {
        if (std::find(chain.begin(), chain.end(), member) != chain.end()) continue;
        if (engine::Vector3::Distance(position(member), last) <= stepRange) candidates.push_back(member);
      }
      if (candidates.empty()) return;
      chain.push_back(candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))]);
    }
  }

  // The hero's bullet struck `enemy` (alive or just killed by it).
  void OnBulletHit(Unit* enemy);

  // The simulator's twin, on the simulated battle's bullet hits. Its chain starts at the
  // struck enemy instead of the hero, so it reaches one enemy more than the live chain for
  // the same stepCount, and a struck enemy with no neighbour in reach is not shocked at all.
  // It considers every living enemy, draws from the battle's generator and shows nothing.
  class SimShokerController : public ISimPerkImpl {
   public:
    explicit SimShokerController(const Perk_Shoker& perk) : perk_(&perk) {}

    // Subscribes to the battle's bullet hits (the battle keeps its twins until it ends, so
    // the subscription never outlives this); never joins the update list.
    void OnApply(SimBattle& battle) override;
    void OnRemove(SimBattle& battle) override;
    void SimUpdate(float, SimBattle&) override {}

    // A hero bullet struck `enemy` (alive, or killed by that very hit: the chain then
    // starts from where it fell).
    void OnBulletHit(SimEnemyRef enemy, SimBattle& battle);

   private:
    const Perk_Shoker* perk_;
    SimBattle* battle_ = nullptr;  // while subscribed
    int token_ = 0;
    // Scratch, sized to the battle's enemy capacity: the chain as enemy slots, the
    // candidates of one link, and the chain's handles while it is struck.
    std::vector<int> chain_;
    std::vector<int> candidates_;
    std::vector<SimEnemyRef> struck_;
  };

  std::shared_ptr<ISimPerkImpl> CreateSimImpl(std::shared_ptr<const ASimPerkExtraData> data) const override;

 protected:
  void OnApply() override;
  void OnRemove() override;

 private:
  engine::Routine ShowChainCrt(engine::Ref<Unit> from, engine::Ref<Unit> to) const;
};

}  // namespace varnok
