/*
 * Filters the perks on hand down to those allowed now, then draws up to three by weight without
 * repeats. CandidateIndices does the filtering and works with places in the two lists, Candidates
 * turns those places into shared pointers, and Draw weighs and picks from them. Level requirement,
 * group and ultimate mark come through TraitsOf, so an installed reader affects the filter and the
 * group caps alike.
 */
#include "game/battle/flow/PerkOffer.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/core/HelperRandom.h"

namespace varnok {

namespace {

// One reader serves the whole process and is read without a lock, so it must be installed before
// other threads compute offers.
PerkOffer::TraitsReader& Reader() {
  static PerkOffer::TraitsReader reader;
  return reader;
}

bool Contains(std::span<const std::shared_ptr<APerk>> list, const APerk* perk) {
  return std::any_of(list.begin(), list.end(), [perk](const auto& p) { return p.get() == perk; });
}

}  // namespace

void PerkOffer::SetTraitsReader(TraitsReader reader) { Reader() = std::move(reader); }

PerkTraits PerkOffer::TraitsOf(const APerk& perk) {
  if (Reader()) return Reader()(perk);
  return PerkTraits{perk.LevelReq(), perk.Group().value, perk.IsUltimate()};
}

void PerkOffer::CandidateIndices(const PerkOfferInput& input, std::vector<int>& out) {
  out.clear();
  const int levelCount = static_cast<int>(input.levelPerks.size());
  // Joins both lists into one index range: with 4 level perks, index 5 is heroPerks[1].
  auto perkAt = [&](int index) -> const APerk* {
    return index < levelCount ? input.levelPerks[size_t(index)].get() : input.heroPerks[size_t(index - levelCount)].get();
  };
  auto chosen = [&](const APerk* perk) {
    return std::any_of(out.begin(), out.end(), [&](int index) { return perkAt(index) == perk; });
  };
  const int total = levelCount + static_cast<int>(input.heroPerks.size());
  for (int index = 0; index < total; ++index) {
    const APerk* perk = perkAt(index);
    // A perk listed twice is kept at its first place, so the level's list wins over the hero's.
    if (perk == nullptr || chosen(perk) || Contains(input.taken, perk)) continue;
    const PerkTraits traits = TraitsOf(*perk);
    if (input.isTrial && traits.ultimate) continue;
    if (traits.levelReq > input.currentLevel) continue;
    // A perk that follows another waits until that very object is in the taken list; the match is
    // by pointer.
    if (perk->followPerk && !Contains(input.taken, perk->followPerk.get())) continue;
    out.push_back(index);
  }

  if (input.settings == nullptr) return;
  for (const PerkGroupInfo& group : input.settings->perkGroupInfo) {
    // A taken line counts once, by its first level, however many of its levels are taken.
    int started = 0;
    // With A1, A2 and B1 taken from one group, A2 finds its first level already seen, so started
    // is 2 and a maxCount of 2 is reached.
    for (size_t i = 0; i < input.taken.size(); ++i) {
      if (!input.taken[i]) continue;
      const APerk* first = PerkLine::FirstInLine(*input.taken[i]);
      bool seenBefore = false;
      for (size_t j = 0; j < i && !seenBefore; ++j)
        seenBefore = input.taken[j] && PerkLine::FirstInLine(*input.taken[j]) == first;
      if (!seenBefore && TraitsOf(*first).group == group.id) ++started;
    }
    if (started < group.maxCount) continue;
    // At the cap only new lines go; the lines already started can still grow.
    std::erase_if(out, [&](int index) {
      const APerk* perk = perkAt(index);
      return !perk->followPerk && TraitsOf(*perk).group == group.id;
    });
  }
}

std::vector<std::shared_ptr<APerk>> PerkOffer::Candidates(const PerkOfferInput& input) {
  std::vector<int> indices;
  CandidateIndices(input, indices);
  std::vector<std::shared_ptr<APerk>> candidates;
  candidates.reserve(indices.size());
  const size_t levelCount = input.levelPerks.size();
  for (int index : indices)
    candidates.push_back(size_t(index) < levelCount ? input.levelPerks[size_t(index)]
                                                      : input.heroPerks[size_t(index) - levelCount]);
  return candidates;
}

std::vector<std::shared_ptr<APerk>> PerkOffer::Draw(const PerkOfferInput& input) {
  std::vector<std::shared_ptr<APerk>> candidates = Candidates(input);
  std::vector<float> weights;
  weights.reserve(candidates.size());
  const std::vector<float> none;
  const std::vector<float>& byLevel = input.settings ? input.settings->perkWeightByLevel : none;
  // Fills weights in step with candidates. A level past the end of the table, or any level when
  // there are no settings, is logged and weighed 0 rather than dropped.
  for (const auto& perk : candidates) {
    const int level = PerkLine::Level(*perk);
    if (level < static_cast<int>(byLevel.size())) {
      weights.push_back(byLevel[static_cast<size_t>(level)]);
    } else {
      engine::LogError("Perk offer: no offer weight for perk level {} (perkWeightByLevel has {}); weighed 0", level,
                       byLevel.size());
      weights.push_back(0);
    }
  }

  std::vector<std::shared_ptr<APerk>> offer;
  while (!candidates.empty() && static_cast<int>(offer.size()) < kMaxOffer) {
    const int index = Helper::GetRandomIndexByWeight(std::span<const float>(weights));
    offer.push_back(candidates[static_cast<size_t>(index)]);
    // Erasing the same place from both vectors keeps each weight beside its perk and rules out
    // drawing a perk twice.
    candidates.erase(candidates.begin() + index);
    weights.erase(weights.begin() + index);
  }
  return offer;
}

}  // namespace varnok
