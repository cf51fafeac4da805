// The Facade getters whose services live with the upgrades and the item screens.
#include "game/core/Facade.h"
#include "game/items/UpgradeManager.h"
#include "game/items/ui/ItemInfoUI.h"
#include "game/items/ui/MergeItemsResultUI.h"
#include "game/items/ui/MergeItemsUI.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

namespace {

template <class T>
T* Registered() {
  UIMain* root = UIMain::main();
  return root != nullptr ? root->Get<T>() : nullptr;
}

}  // namespace

UpgradeManager& Facade::UM() { return UpgradeManager::Instance(); }
ItemInfoUI* Facade::UIItemInfo() { return Registered<ItemInfoUI>(); }
MergeItemsUI* Facade::UIMergeItems() { return Registered<MergeItemsUI>(); }
MergeItemsResultUI* Facade::UIMergeItemsResult() { return Registered<MergeItemsResultUI>(); }
AllMergeItemsResultUI* Facade::UIAllMergeItemsResult() { return Registered<AllMergeItemsResultUI>(); }

}  // namespace varnok
