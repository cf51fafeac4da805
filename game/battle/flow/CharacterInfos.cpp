/*
 * Answers whether a hero is owned and maps between heroes and their saved index.
 */
#include "game/battle/flow/CharacterInfos.h"

#include <algorithm>

#include "game/core/Facade.h"
#include "game/core/GameState.h"
#include "game/core/PurchaseAsset.h"

namespace varnok {

bool CharacterInfos::CharInfo::IsOpen(const GameState& state) const {
  if (isOpenAtStart) return true;
  // A hero without a product can still be open through its id in the saved list.
  if (buyAsset != nullptr && buyAsset->IsPurchased(state)) return true;
  const auto& open = state.PlayerState.OpenHeroes;
  return std::find(open.begin(), open.end(), id) != open.end();
}

bool CharacterInfos::CharInfo::IsOpen() const { return IsOpen(Facade::State()); }

std::string CharacterInfos::CharInfo::BuyInGameId() const { return buyAsset ? buyAsset->InGameId : std::string(); }

const std::shared_ptr<CharacterInfos::CharInfo>& CharacterInfos::At(int index) const {
  // Static because At returns a reference, which must outlive the call.
  static const std::shared_ptr<CharInfo> kNone;
  if (index < 0 || index >= static_cast<int>(infos.size())) return kNone;
  return infos[static_cast<size_t>(index)];
}

int CharacterInfos::IndexOf(const CharInfo* hero) const {
  // Compares addresses, so a copy of a listed hero gives -1.
  for (size_t i = 0; i < infos.size(); ++i)
    if (infos[i].get() == hero) return static_cast<int>(i);
  return -1;
}

}  // namespace varnok
