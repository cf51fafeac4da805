/*
 * Gathers the tabs at creation, gives each its ID and callback, and keeps the selection. A press
 * runs from the tab through its OnSelect callback to OnTabPress, which gets the tab's index; the
 * holder does not change the selection on that path. The look changes only through SelectTab,
 * which SetSelect also uses.
 */
#include "game/ui/lobby/TabHolder.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/ui/widgets/ScaleUpObject.h"

namespace varnok::Lobby {

namespace {

// Switched on below the holder. At creation the hierarchy is still being switched on
// around the holder, so its own activity says nothing yet.
bool SwitchedOnBelow(const engine::GameObject& holder, const engine::GameObject* object) {
  // The walk up stops at the holder, so an object that is the holder itself passes without any
  // check.
  for (; object != nullptr && object != &holder; object = object->parent())
    if (!object->activeSelf()) return false;
  return true;
}

}  // namespace

void TabHolder::Awake() {
  items.clear();
  std::vector<TabItem*> found;
  for (TabItem* item : gameObject()->GetComponentsInChildren<TabItem>(true))
    if (SwitchedOnBelow(*gameObject(), item->gameObject())) found.push_back(item);
  // Only the tabs kept are numbered: of three tabs with the middle one switched off, the last
  // becomes "Tab1".
  for (size_t i = 0; i < found.size(); ++i) {
    TabItem* item = found[i];
    item->ID = fmt::format("Tab{}", i);
    // The ID has to be set by now, since deselecting a tab with an open condition looks up its
    // saved record by ID.
    item->SetSelect(false);
    item->OnSelect = [this](TabItem& pressed) { OnSelect(pressed); };
    items.emplace_back(item);
  }
  // Without a default tab this deselects every tab and pops none.
  SelectTab(defaultTab.get());
}

void TabHolder::SelectTab(TabItem* item) {
  for (const engine::Ref<TabItem>& ref : items)
    if (TabItem* tab = ref.get()) tab->SetSelect(tab == item);
  if (item != nullptr)
    if (ScaleUpObject* pop = item->GetScaleUpObject()) pop->ScaleUp();
}

void TabHolder::SetSelect(int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  TabItem* tab = items[static_cast<size_t>(index)].get();
  // A tab already selected is left alone, so it does not pop a second time.
  if (tab != nullptr && !tab->Select()) SelectTab(tab);
}

void TabHolder::OnSelect(TabItem& item) {
  if (OnTabPress) OnTabPress(IndexOf(item));
}

bool TabHolder::IsTabUnlocked(int index) const {
  if (index < 0 || index >= static_cast<int>(items.size())) return false;
  const TabItem* tab = items[static_cast<size_t>(index)].get();
  return tab != nullptr && !tab->IsLocked();
}

bool TabHolder::TryGetSelectIndex(int& index) const {
  for (size_t i = 0; i < items.size(); ++i) {
    if (const TabItem* tab = items[i].get(); tab != nullptr && tab->Select()) {
      index = static_cast<int>(i);
      return true;
    }
  }
  index = 0;
  return false;
}

int TabHolder::IndexOf(const TabItem& item) const {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].get() == &item) return static_cast<int>(i);
  return -1;
}

}  // namespace varnok::Lobby
