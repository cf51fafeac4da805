#pragma once
// The lobby's tab bar: every active tab on its object and below, in hierarchy order, each
// named "Tab{index}". Exactly the pressed (or swiped-to) tab is selected; tab index n
// leads to page n of the lobby's page view.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/lobby/TabItem.h"

namespace varnok::Lobby {

class TabHolder : public engine::Component {
 public:
  engine::Ref<TabItem> defaultTab;
  std::vector<engine::Ref<TabItem>> items;  // filled at creation
  std::function<void(int)> OnTabPress;      // set by the lobby

  // Selects `item` alone and pops it.
  void SelectTab(TabItem* item);
  // Selects tab `index` unless it is already selected.
  void SetSelect(int index);
  // A tab asked to be selected: the lobby turns to its page.
  void OnSelect(TabItem& item);
  bool IsTabUnlocked(int index) const;
  // The first selected tab; 0 and false when none is.
  bool TryGetSelectIndex(int& index) const;
  int IndexOf(const TabItem& item) const;

 protected:
  void Awake() override;
};

}  // namespace varnok::Lobby
