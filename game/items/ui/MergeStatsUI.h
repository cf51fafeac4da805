#pragma once
// The before-and-after rows of a merge: the top level of the item's rarity and of the next,
// and the item's stat at level 1 of each. After a merge the rows count up from before to
// after, one row after the other.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/items/Item.h"
#include "game/ui/widgets/BouncingObject.h"

namespace engine {
class Text;
}  // namespace engine

namespace varnok {

class MergeStatsUI : public engine::Component {
 public:
  engine::Ref<engine::Text> _fromMaxLevel;
  engine::Ref<engine::Text> _toMaxLevel;
  engine::Ref<engine::GameObject> _levelHolder;
  std::vector<engine::Ref<BouncingObject>> _levelBounceObjects;
  engine::Ref<engine::Text> _statTitleText;
  engine::Ref<engine::Text> _fromStatValueText;
  engine::Ref<engine::Text> _toStatValueText;
  engine::Ref<engine::GameObject> _statHolder;
  std::vector<engine::Ref<BouncingObject>> _statBounceObjects;
  float _showRowDelay = 1;
  float _animateCountTime = 1;
  float _endAnimDelay = 1;

  // The rows for `item` merged once; nothing without an item. Stops a running count.
  void UpdateContent(const std::optional<Item>& item);
  // Counts the level row, then (after _showRowDelay) the stat row, in game time.
  engine::Routine ShowAnimation();

  int FromMaxLevelCount() const { return _fromMaxLevelCount; }
  int ToMaxLevelCount() const { return _toMaxLevelCount; }
  int FromStatCount() const { return _fromStatCount; }
  int ToStatCount() const { return _toStatCount; }

 private:
  void StopCounts();
  engine::RoutineHandle Count(const engine::Ref<engine::Text>& text, int from, int to);

  int _fromMaxLevelCount = 0;
  int _toMaxLevelCount = 0;
  int _fromStatCount = 0;
  int _toStatCount = 0;
  engine::RoutineHandle _levelCount;
  engine::RoutineHandle _statCount;
};

}  // namespace varnok
