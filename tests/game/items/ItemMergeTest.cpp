// Recycling and merging as rules: what a recycle refunds and when it is paid, which items
// merge, what a merge and a merge-all leave in the save, and what a merge refuses.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/core/GameConstants.h"
#include "game/items/Item.h"
#include "game/items/ItemMerge.h"
#include "game/items/ItemStateManager.h"
#include "game/items/RecycleItemManager.h"
#include "tests/game/items/ItemsTestSupport.h"

namespace varnok::test {
namespace {

const std::string kMeta(GameConstants::CurrencyMeta);
const std::string kTokenWeapon(GameConstants::CurrencyTokenWeapon);
const std::string kTokenArmor(GameConstants::CurrencyTokenArmor);

// Tests make items through New, which puts them into the save, then recycle or merge them and read
// the save, the reward queue and the wallet. Refunds reach the wallet only through
// CollectRecycleReward, so a test can look at both sides of that call.
class ItemMergeTest : public ItemsFixture {
 protected:
  ItemMergeTest() {
    // The cost table of the examples: (100, 1), (200, 2), (400, 3), then dearer.
    Files files = ItemFiles(Json::array({ItemDef("sword", "weapon", "BonusDamage"), ItemDef("vest", "armor", "MaxHp"),
                                         ItemDef("dagger", "weapon", "BonusDamage", "common", "rare")}));
    Json ladder = RarityLadder();
    // Price k is what the step from level k to k + 1 costs, and a refund sums the prices below the
    // item's level. Level 3 gives 100 + 200 + 400 = 700 Meta and 1 + 2 + 3 = 6 tokens.
    ladder["Costs"] = Json::array({{{"Gems", 100}, {"TokensCount", 1}}, {{"Gems", 200}, {"TokensCount", 2}},
                                   {{"Gems", 400}, {"TokensCount", 3}}, {{"Gems", 800}, {"TokensCount", 0}},
                                   {{"Gems", 900}, {"TokensCount", 5}}, {{"Gems", 900}, {"TokensCount", 5}},
                                   {{"Gems", 900}, {"TokensCount", 5}}});
    // The changed ladder has to be in the file list before LoadAssets reads it.
    files[1].second = ladder.dump();
    itemAssets = LoadAssets(files);
    // New takes definitions and rarities from the current content, so the newly loaded one must be
    // made current before a test creates an item.
    ItemContent::SetCurrent(itemAssets->Get<ItemContent>(ItemContent::kPath));
  }
  // The reward queue is static and outlives the fixture. Collecting here keeps rewards that a test
  // left unpaid from being counted in the next one, and it runs while the base fixture still
  // stands.
  ~ItemMergeTest() override { RecycleItemManager::CollectRecycleReward(); }

 public:
  // Public because the selection builders of the refusal cases are plain lambdas that call it from
  // outside the class. The id and the rarity must exist in the loaded content, since the lookups
  // and the created view are dereferenced unchecked.
  Item New(const char* id, int level = 0, const char* rarity = "common") {
    const auto& content = *ItemContent::Current();
    auto state = ItemStateManager::CreateAndAddToSave(*content.ItemsConfig->Find(id),
                                                      *content.ItemRarityConfig->FindRarityData(rarity));
    // The level is written straight into the record and nothing is bought, so the wallet stays at
    // zero. The refund still covers the prices of these levels because it is worked out from the
    // level alone.
    state->UpgradeLevel = level;
    return *Item::Create(state);
  }
  std::vector<Item> NewMany(int count, const char* id, int level = 0, const char* rarity = "common") {
    std::vector<Item> items;
    for (int i = 0; i < count; ++i) items.push_back(New(id, level, rarity));
    return items;
  }
 protected:
  // Returns the live list, not a snapshot. A test that compares before and after has to copy it
  // first.
  const std::vector<std::shared_ptr<ItemState>>& Saved() { return State().PlayerState.ItemStates; }
  // Every Meta change the wallet reports, in order.
  void WatchMeta() {
    // Starts from an empty list, so only changes after this call are recorded. The number of
    // entries shows how many separate payments were made, which a final balance cannot.
    metaChanges.clear();
    metaWatch = Wallet().AddListener(kMeta, [this] { metaChanges.push_back(Wallet().GetValue(kMeta)); });
  }

  std::vector<double> metaChanges;
  engine::Subscription metaWatch;
};

// --- Recycle ------------------------------------------------------------------------------

TEST_F(ItemMergeTest, RecyclingQueuesTheWholeSpendAndPaysOnlyWhenCollected) {
  Item sword = New("sword", 3);
  EXPECT_EQ(sword.GetRecycleCost().Gems, 700);
  EXPECT_EQ(sword.GetRecycleCost().TokensCount, 6);
  // At level 0 nothing was spent, so nothing comes back.
  EXPECT_EQ(New("vest").GetRecycleCost().Gems, 0);

  sword.Recycle();
  // Recycling puts the level back to 0, so the same spend cannot be refunded twice.
  EXPECT_EQ(sword.State().UpgradeLevel, 0);
  EXPECT_EQ(Wallet().GetValue(kMeta), 0) << "recycling alone pays nothing";
  ASSERT_EQ(RecycleItemManager::Queue().Rewards.size(), 1u);

  RecycleItemManager::CollectRecycleReward();
  EXPECT_EQ(Wallet().GetValue(kMeta), 700);
  EXPECT_EQ(Wallet().GetValue(kTokenWeapon), 6);
  EXPECT_TRUE(RecycleItemManager::Queue().Rewards.empty());
}

TEST_F(ItemMergeTest, AQueueOfSeveralSlotsPaysEachSlotItsOwnTokensAndMetaOnce) {
  New("sword", 2).Recycle();  // 300 Meta, 3 weapon tokens
  New("vest", 4).Recycle();   // 1500 Meta, 6 armor tokens (the fourth price has none)
  New("vest", 1).Recycle();   // 100 Meta, 1 armor token
  WatchMeta();
  RecycleItemManager::CollectRecycleReward();
  // One entry with 300 + 1500 + 100 = 1900 means that Meta was summed over the slots and paid in a
  // single change. Three payments would give three entries.
  EXPECT_EQ(metaChanges, std::vector<double>{1900});
  EXPECT_EQ(Wallet().GetValue(kTokenWeapon), 3);
  // The two vests share a slot, so their tokens add up: 6 + 1 = 7.
  EXPECT_EQ(Wallet().GetValue(kTokenArmor), 7);
}

// --- Merge --------------------------------------------------------------------------------

TEST_F(ItemMergeTest, ThreeWeaponsAtLevelThreeMergeIntoANewItemOfTheNextRarityAndRefundOnce) {
  // Saved first and left out of the merge, so that both its survival and the product's place at
  // the end of the list can be checked.
  Item spare = New("vest");
  std::vector<Item> swords = NewMany(3, "sword", 3);
  // The equipped sword is neither first nor last in the selection. The product must not take over
  // its equipped flag, wherever it stands.
  ItemStateManager::Equip(swords[1]);
  WatchMeta();

  const std::shared_ptr<ItemState> product = ItemMerge::Merge(swords, 3);
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(Wallet().GetValue(kMeta), 0) << "the caller pays the refunds";
  RecycleItemManager::CollectRecycleReward();

  // Three swords at 700 Meta make 2100, paid as one change; their tokens make 3 × 6 = 18.
  EXPECT_EQ(metaChanges, std::vector<double>{2100});
  EXPECT_EQ(Wallet().GetValue(kTokenWeapon), 18);
  EXPECT_TRUE(RecycleItemManager::Queue().Rewards.empty());
  ASSERT_EQ(Saved().size(), 2u);
  EXPECT_EQ(Saved()[0], spare.StatePtr());
  EXPECT_EQ(Saved()[1], product);
  EXPECT_EQ(product->Guid, "sword");
  EXPECT_EQ(product->Rarity, "rare");
  EXPECT_EQ(product->UpgradeLevel, 0);
  EXPECT_TRUE(product->IsNew);
  EXPECT_FALSE(product->IsEquip) << "a merged equipped item leaves its slot empty";
  EXPECT_FALSE(ItemStateManager::EquippedInSlot(ItemSlotType::weapon).has_value());
}

// One selection that Merge must turn down. The builder may add items to the save or remove them,
// so it has to run before the save is recorded.
struct RefusedMerge {
  const char* name;
  // Builds the selection from three fresh common swords (and whatever else it needs).
  std::function<std::vector<Item>(ItemMergeTest&, std::vector<Item>&)> select;
};

class ItemMergeRefusal : public ItemMergeTest, public testing::WithParamInterface<RefusedMerge> {};

TEST_P(ItemMergeRefusal, LeavesTheSaveAndTheWalletAsTheyWere) {
  // Level 2 makes a half-done merge visible, since recycling any of the swords would set it back
  // to 0.
  std::vector<Item> swords = NewMany(3, "sword", 2);
  const std::vector<Item> selection = GetParam().select(*this, swords);
  // A copy, taken after the selection is built, so that the builder's own changes are not mistaken
  // for an effect of the merge.
  const std::vector<std::shared_ptr<ItemState>> before = Saved();
  engine::LogCapture log;

  EXPECT_EQ(ItemMerge::Merge(selection, 3), nullptr);

  EXPECT_EQ(Saved(), before);
  for (const Item& sword : swords) {
    // The case of the item already merged away takes its third sword out of the save, so only
    // swords still listed are held to their level.
    if (ItemStateManager::Contains(sword.StatePtr().get())) {
      EXPECT_EQ(sword.State().UpgradeLevel, 2);
    }
  }
  // The checks must all come before the first recycle; otherwise a refused merge would already
  // have queued a refund.
  EXPECT_TRUE(RecycleItemManager::Queue().Rewards.empty());
  EXPECT_TRUE(log.Contains("Merge of"));
}

INSTANTIATE_TEST_SUITE_P(
    Items, ItemMergeRefusal,
    testing::Values(
        RefusedMerge{"TwoItems", [](ItemMergeTest&, std::vector<Item>& s) { return std::vector<Item>{s[0], s[1]}; }},
        RefusedMerge{"FourItems",
                     [](ItemMergeTest& t, std::vector<Item>& s) {
                       auto r = s;
                       // Same kind and same rarity, so the count of four against the three asked
                       // for is the only reason to refuse.
                       r.push_back(t.New("sword"));
                       return r;
                     }},
        RefusedMerge{"OneItemTwice", [](ItemMergeTest&, std::vector<Item>& s) { return std::vector<Item>{s[0], s[1], s[0]}; }},
        RefusedMerge{"AnItemAlreadyMergedAway",
                     [](ItemMergeTest&, std::vector<Item>& s) {
                       // The view keeps its record alive after the removal. The selection still
                       // looks like three matching swords, and only a look into the save shows
                       // that one is gone.
                       ItemStateManager::RemoveFromSave(s[2].StatePtr().get());
                       return s;
                     }},
        RefusedMerge{"MixedRarities",
                     [](ItemMergeTest& t, std::vector<Item>& s) {
                       return std::vector<Item>{s[0], s[1], t.New("sword", 0, "rare")};
                     }},
        RefusedMerge{"MixedKinds",
                     [](ItemMergeTest& t, std::vector<Item>& s) {
                       // The dagger is also a common weapon, so a shared slot and rarity are not
                       // enough: the kind itself must match.
                       return std::vector<Item>{s[0], s[1], t.New("dagger")};
                     }},
        RefusedMerge{"AtTheirHighestRarity",
                     [](ItemMergeTest& t, std::vector<Item>&) {
                       // Three alike and the right number, but rare is the dagger's RarityMax, so
                       // there is no next rarity to make.
                       return std::vector<Item>{t.New("dagger", 0, "rare"), t.New("dagger", 0, "rare"),
                                                t.New("dagger", 0, "rare")};
                     }}),
    [](const auto& info) { return info.param.name; });

// --- Merge all ----------------------------------------------------------------------------

TEST_F(ItemMergeTest, MergeAllTakesFullBucketsInSavedOrderAndLeavesTheRest) {
  // Four swords fill one bucket of three with one left over, and two vests fill none. One sword,
  // two vests and the product make the four records expected below.
  std::vector<Item> swords = NewMany(4, "sword");
  std::vector<Item> vests = NewMany(2, "vest");

  const auto results = ItemMerge::MergeAll(3);

  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]->Rarity, "rare");
  // The fourth sword and the vests stay, in their order, before the product.
  ASSERT_EQ(Saved().size(), 4u);
  EXPECT_EQ(Saved()[0], swords[3].StatePtr());
  EXPECT_EQ(Saved()[1], vests[0].StatePtr());
  EXPECT_EQ(Saved()[3], results[0]);
}

TEST_F(ItemMergeTest, NineAlikeCascadeIntoOneItemTwoRaritiesUpAndRefundEverySpend) {
  NewMany(9, "sword", 1);  // each spent 100 Meta and 1 token
  WatchMeta();

  // Nine commons give three rares, which fill a bucket again and give one epic. The rares are at
  // level 0 and add no refund, so the total stays at 9 × 100 Meta and 9 tokens.
  const auto results = ItemMerge::MergeAll(3);
  RecycleItemManager::CollectRecycleReward();

  // The list holds only products that still exist at the end, not the rares used up on the way.
  ASSERT_EQ(results.size(), 1u) << "the three rare products were merged again";
  EXPECT_EQ(results[0]->Rarity, "epic");
  ASSERT_EQ(Saved().size(), 1u);
  EXPECT_EQ(metaChanges, std::vector<double>{900});
  EXPECT_EQ(Wallet().GetValue(kTokenWeapon), 9);
}

TEST_F(ItemMergeTest, ItemsAtTheirHighestRarityNeverGroupOrMerge) {
  NewMany(3, "dagger", 0, "rare");
  std::vector<MergeGroup> groups;
  // The group search and MergeAll are both asked, so that an item at its top rarity is neither
  // offered as mergeable nor merged.
  EXPECT_FALSE(ItemMerge::TryGetSuitableItems(3, groups));
  EXPECT_TRUE(groups.empty());
  EXPECT_TRUE(ItemMerge::MergeAll(3).empty());
  EXPECT_EQ(Saved().size(), 3u);
}

}  // namespace
}  // namespace varnok::test
