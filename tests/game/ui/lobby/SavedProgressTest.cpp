// What the player does in the lobby is on disk as soon as it is done: a game killed before
// its next autosave (or its quit) keeps the upgrades bought, the equipment and the hero.
#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "game/battle/flow/AssetsManager.h"
#include "game/battle/flow/CharacterInfos.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/GameStateJson.h"
#include "game/core/PlayerHolder.h"
#include "game/core/SaveManager.h"
#include "game/items/Item.h"
#include "game/items/ItemStateManager.h"
#include "tests/game/ui/lobby/LobbyFixture.h"

namespace varnok::test {
namespace {

class SavedProgress : public LobbyFixture {
 protected:
  // The saved game as the next launch would find it now; null when none is stored.
  std::unique_ptr<GameState> OnDisk() {
    engine::Preferences disk(driver->dataDir());
    disk.Load();
    const std::string key(SaveManager::GameStateSaveKey);
    return disk.HasKey(key) ? ParseGameState(disk.GetString(key)) : nullptr;
  }
};

TEST_F(SavedProgress, EveryLobbyUpgradeBoughtIsOnDiskAtOnce) {
  BootAt(1);
  PlayerHolder::Instance().CurrencyHolder().Add("Meta", 500);
  ASSERT_TRUE(Press("LobbyUI", "Tabs/Upgrades"));
  StepSeconds(1);
  ASSERT_TRUE(Press("LobbyUI", "Pages/Content/Upgrades/OpenUpgrades"));
  StepSeconds(1);
  ASSERT_TRUE(Visible("UpgradesUI"));

  for (int bought = 1; bought <= 3; ++bought) {
    ASSERT_TRUE(Press("UpgradesUI", "Panel/Scroll/Viewport/Content/Tier0/Damage/Upgrade"));
    Step();
    const std::unique_ptr<GameState> disk = OnDisk();
    ASSERT_NE(disk, nullptr) << bought;
    EXPECT_EQ(disk->PlayerState.BuyStaticUpgradeCount, bought);
    EXPECT_EQ(*disk->PlayerState.CurrenciesState.CurrencyDictionary.Find("Meta"), WalletMeta());
    EXPECT_EQ(disk->StaticUpgradesState, State().StaticUpgradesState);
  }
  EXPECT_LT(WalletMeta(), 500);
}

TEST_F(SavedProgress, EquipmentAndTheChosenHeroAreOnDiskAtOnce) {
  BootAt(1);
  auto sword = std::make_shared<ItemState>();
  sword->Guid = "rusty_blade";
  sword->Rarity = "common";
  State().PlayerState.ItemStates.push_back(sword);
  const std::optional<Item> item = Item::Create(sword);
  ASSERT_TRUE(item);
  ItemStateManager::Equip(*item);
  std::unique_ptr<GameState> disk = OnDisk();
  ASSERT_NE(disk, nullptr);
  ASSERT_EQ(disk->PlayerState.ItemStates.size(), 1u);
  EXPECT_TRUE(disk->PlayerState.ItemStates[0]->IsEquip);
  ItemStateManager::Unequip(*item);
  EXPECT_FALSE(OnDisk()->PlayerState.ItemStates[0]->IsEquip);

  const auto& heroes = AssetsManager::Settings()->CharacterInfos->infos;
  ASSERT_GE(heroes.size(), 2u);
  Gm().SetCurrentChar(heroes[1].get());
  disk = OnDisk();
  ASSERT_NE(disk, nullptr);
  EXPECT_EQ(disk->PlayerState.CurrentCharacter, 1);
}

}  // namespace
}  // namespace varnok::test
