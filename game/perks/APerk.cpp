#include "game/perks/APerk.h"

#include "engine/assets/AssetDatabase.h"

namespace varnok {

void APerk::Apply() {
  if (followPerk && followPerk->isActive) {
    followPerk->OnRemove();
    followPerk->isActive = false;
  }
  OnApply();
  isActive = true;
}

void APerk::Remove() {
  if (!isActive) return;
  OnRemove();
  isActive = false;
}

std::string APerk::AssetName(const engine::AssetDatabase& assets) const {
  return assets.PathOf(engine::MostDerivedAddress(this)).value_or(std::string());
}

}  // namespace varnok
