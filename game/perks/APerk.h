#pragma once
// The perk contract, as far as the battle session needs it: a perk is a configuration asset
// (one asset per level of a perk line) known in the saved game by its asset name, with the
// apply/remove protocol around its live behaviour.
//
// This is the contract's first part only. The perk code adds the remaining configured
// fields, the derived line queries, the simulator twin operations and the description for
// the asset system.
#include <memory>
#include <string>

namespace engine {
class AssetDatabase;
}  // namespace engine

namespace varnok {

class APerk {
 public:
  virtual ~APerk() = default;

  // The previous level of the same line; null for a line's first level.
  std::shared_ptr<APerk> followPerk;
  // Runtime state kept in the asset: true between Apply and Remove.
  bool isActive = false;

  // Stops the previous level when it is active, then starts this one.
  void Apply();
  // Stops this perk when it is active; otherwise nothing happens.
  void Remove();

  // The path the asset was loaded from ("perks/turret_1"): the name the saved battle keeps.
  // Empty when this perk is not an asset of `assets`.
  std::string AssetName(const engine::AssetDatabase& assets) const;

 protected:
  virtual void OnApply() = 0;
  virtual void OnRemove() = 0;
};

}  // namespace varnok
