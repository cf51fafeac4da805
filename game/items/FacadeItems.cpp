// The Facade getters whose services live with the upgrades and the item screens.
#include "game/core/Facade.h"
#include "game/items/UpgradeManager.h"
#include "game/items/ui/ItemInfoUI.h"
#include "game/items/ui/MergeItemsResultUI.h"
#include "game/items/ui/MergeItemsUI.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

UpgradeManager& Facade::UM() { return UpgradeManager::Instance(); }
ItemInfoUI* Facade::UIItemInfo() { return UIMain::Registered<ItemInfoUI>(); }
MergeItemsUI* Facade::UIMergeItems() { return UIMain::Registered<MergeItemsUI>(); }
MergeItemsResultUI* Facade::UIMergeItemsResult() { return UIMain::Registered<MergeItemsResultUI>(); }
AllMergeItemsResultUI* Facade::UIAllMergeItemsResult() { return UIMain::Registered<AllMergeItemsResultUI>(); }

}  // namespace varnok
