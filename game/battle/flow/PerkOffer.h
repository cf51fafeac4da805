#pragma once
// The perk offer of a hero level-up: up to three perks drawn by weight from the level's
// and the hero's perks, keeping to perk lines (a level is offered once the level before
// it is taken), level requirements, the caps on how many lines of a group a battle may
// start, and no ultimate perks on a trial level.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/core/GameSettings.h"
#include "game/perks/APerk.h"

namespace varnok {

// What the offer reads of a perk besides its line.
struct PerkTraits {
  int levelReq = 0;
  std::string group;
  bool ultimate = false;
};

struct PerkOfferInput {
  std::span<const std::shared_ptr<APerk>> levelPerks;
  std::span<const std::shared_ptr<APerk>> heroPerks;
  std::span<const std::shared_ptr<APerk>> taken;  // in taken order
  int currentLevel = 1;  // the hero's level in the battle
  bool isTrial = false;
  const GameSettings* settings = nullptr;
};

class PerkOffer {
 public:
  static constexpr int kMaxOffer = 3;

  // Draws with the engine's generator; the perks in the order drawn.
  static std::vector<std::shared_ptr<APerk>> Draw(const PerkOfferInput& input);
  // The candidates before the draw, in their order (for the tests and the simulator).
  static std::vector<std::shared_ptr<APerk>> Candidates(const PerkOfferInput& input);
  // The same as places in the level's perks followed by the hero's (i below the level
  // list's size is levelPerks[i], the rest heroPerks[i - size]), written into `out`: the
  // simulator's worker threads pick offers without touching the perks' shared counts.
  static void CandidateIndices(const PerkOfferInput& input, std::vector<int>& out);

  // A perk's level requirement, group and ultimate mark: its own fields, unless a reader
  // is installed in their place (tests that stand in perks of their own).
  using TraitsReader = std::function<PerkTraits(const APerk&)>;
  static void SetTraitsReader(TraitsReader reader);
  static PerkTraits TraitsOf(const APerk& perk);
};

}  // namespace varnok
