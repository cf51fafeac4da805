#pragma once
// The unlock panel of one tier of lobby upgrade buttons. It counts the lobby levels bought
// in the rows of `checkList` and, once they reach `unlockCount`, unlocks the tier's rows.
// Tiers unlock in chain order: while the previous tier is locked this panel and its
// buttons stay hidden, so a tier can never unlock before the one before it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/items/StatUpgrade.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace varnok {

class StatUpgradeUnlocker : public engine::Component {
 public:
  std::vector<engine::Ref<StatUpgrade>> unlockList;  // the tier's buttons
  engine::Ref<StatUpgradeUnlocker> prevUnlocker;     // the previous tier's panel, if any
  int unlockCount = 0;
  std::vector<engine::Ref<StatUpgrade>> checkList;  // the buttons whose lobby levels count
  engine::Ref<engine::Image> unlockValueImage;
  engine::Ref<engine::Text> unlockValueText;

  // Some button of the tier has an unlocked row.
  bool IsUnlocked() const;
  void Check();

  void Awake() override;
};

}  // namespace varnok
