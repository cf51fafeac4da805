#include "game/battle/flow/PerkOffer.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/core/HelperRandom.h"

namespace varnok {

namespace {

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

std::vector<std::shared_ptr<APerk>> PerkOffer::Candidates(const PerkOfferInput& input) {
  std::vector<std::shared_ptr<APerk>> candidates;
  auto consider = [&](const std::shared_ptr<APerk>& perk) {
    if (!perk || Contains(candidates, perk.get()) || Contains(input.taken, perk.get())) return;
    const PerkTraits traits = TraitsOf(*perk);
    if (input.isTrial && traits.ultimate) return;
    if (traits.levelReq > input.currentLevel) return;
    if (perk->followPerk && !Contains(input.taken, perk->followPerk.get())) return;
    candidates.push_back(perk);
  };
  for (const auto& perk : input.levelPerks) consider(perk);
  for (const auto& perk : input.heroPerks) consider(perk);

  if (input.settings == nullptr) return candidates;
  // A taken line counts once, by its first level, however many of its levels are taken.
  std::vector<const APerk*> lines;
  for (const auto& perk : input.taken) {
    if (!perk) continue;
    const APerk* first = PerkLine::FirstInLine(*perk);
    if (std::find(lines.begin(), lines.end(), first) == lines.end()) lines.push_back(first);
  }
  for (const PerkGroupInfo& group : input.settings->perkGroupInfo) {
    const auto started = std::count_if(lines.begin(), lines.end(),
                                       [&](const APerk* first) { return TraitsOf(*first).group == group.id; });
    if (started < group.maxCount) continue;
    // At the cap only new lines go; the lines already started can still grow.
    std::erase_if(candidates, [&](const std::shared_ptr<APerk>& perk) {
      return !perk->followPerk && TraitsOf(*perk).group == group.id;
    });
  }
  return candidates;
}

std::vector<std::shared_ptr<APerk>> PerkOffer::Draw(const PerkOfferInput& input) {
  std::vector<std::shared_ptr<APerk>> candidates = Candidates(input);
  std::vector<float> weights;
  weights.reserve(candidates.size());
  const std::vector<float> none;
  const std::vector<float>& byLevel = input.settings ? input.settings->perkWeightByLevel : none;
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
    candidates.erase(candidates.begin() + index);
    weights.erase(weights.begin() + index);
  }
  return offer;
}

}  // namespace varnok
