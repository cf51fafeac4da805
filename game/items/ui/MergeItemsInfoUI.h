#pragma once
// The merge screen's selection panel: the sources picked so far (with locked places for
// those still to pick), the product they will make and its before-and-after rows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/items/Item.h"
#include "game/items/ui/MainMergeItemUI.h"
#include "game/items/ui/MergeStatsUI.h"

namespace varnok {

class MergeItemsInfoUI : public engine::Component {
 public:
  std::vector<engine::Ref<MainMergeItemUI>> _fromIcons;  // one per item of a merge
  engine::Ref<MainMergeItemUI> _toIcon;
  engine::Ref<MergeStatsUI> _statsUI;
  std::vector<engine::Ref<engine::GameObject>> _showOnlySelectedItemObjects;
  std::vector<engine::Ref<engine::GameObject>> _showNotSelectedItemObjects;

  // `selection` in the order it was picked; empty for none.
  void UpdateContent(const std::vector<Item>& selection);
};

}  // namespace varnok
