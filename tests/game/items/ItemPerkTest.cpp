// Item perks at a level's start: which perks an item's rarity makes active, set perks by
// the number of equipped pieces, and the three kinds of live perk in a battle.
#include <gtest/gtest.h>

#include "game/core/ConditionContext.h"
#include "game/items/ItemPerkManager.h"
#include "game/items/ItemStateManager.h"
#include "game/items/UpgradeManager.h"
#include "tests/game/items/ItemsTestSupport.h"

namespace varnok::test {
namespace {

// A condition or trigger that is left out is written as JSON null. Such a perk has nothing to wait
// for and acts as soon as it is added.
Json StatsPerk(const char* stat, float value, Json condition = nullptr, Json trigger = nullptr) {
  return {{"id", stat},
          {"PerkData",
           {{"$type", "StatsPerkData"},
            {"PlayCondition", condition},
            {"PlayTrigger", trigger},
            {"StatDatas", {{{"type", stat}, {"value", value}}}}}}};
}

// What conditions and triggers see of the test battle's hero.
class HeroContext : public ConditionContext {
 public:
  explicit HeroContext(FakeBattle& battle) : battle_(battle) {}
  // The hero is looked up anew at each call. Without one the answer is empty, which is not the
  // same as zero health.
  std::optional<float> HeroHpPercent() const override {
    if (Unit* hero = battle_.Hero()) return hero->CurrentHpPercent();
    return std::nullopt;
  }
  // Each signal is tied to the hero's matching event. The first two events pass a unit that the
  // handler does not take, so a small wrapper drops it, while HPChange has no argument and takes
  // the handler directly. Without a hero the subscription is empty.
  engine::Subscription SubscribeHero(HeroSignal signal, std::function<void()> handler) const override {
    Unit* hero = battle_.Hero();
    if (hero == nullptr) return {};
    switch (signal) {
      case HeroSignal::GiveDamage: return hero->OnGiveDamage.Subscribe([handler](Unit*) { handler(); });
      case HeroSignal::DeathBlow: return hero->OnDeathBlow.Subscribe([handler](Unit*) { handler(); });
      case HeroSignal::HPChange: return hero->OnHPChange.Subscribe(handler);
    }
    return {};
  }

 private:
  FakeBattle& battle_;
};

// Tests load items, mark them as owned, and only then call AddPerks, which turns the equipped ones
// into live perks. The manager is a single shared instance, so what one test starts must be ended
// before the next.
class ItemPerkTest : public ItemsFixture {
 protected:
  ItemPerkTest() {
    // Takes the growth out of the upgrade rows and gives MaxHp a base of 100, so the hero has
    // health of which the tests can take fractions.
    UseUpgrades(UpgradeRows([](StatType type, Json& row) {
      row["valueStep"] = 0;
      if (type == StatType::MaxHp) row["valueBase"] = 100;
    }));
    StartBattle();
    // The context keeps a reference to the battle, so the battle must be started first.
    context_ = std::make_unique<HeroContext>(*battle);
    ConditionContext::SetCurrent(context_.get());
  }
  ~ItemPerkTest() override {
    // Live perks are ended while the battle and the context are still there. Only then is the
    // current context reset, so that nothing points at the one about to be destroyed.
    manager.Clear();
    ConditionContext::SetCurrent(nullptr);
  }

  // Sets the equipped flag directly instead of going through Equip, so an earlier item in the same
  // slot is not taken off. Tests equip at most one item per slot.
  std::shared_ptr<ItemState> Own(const char* id, const char* rarity, bool equipped) {
    const ItemContent& content = *ItemContent::Current();
    auto state = ItemStateManager::CreateAndAddToSave(*content.ItemsConfig->Find(id),
                                                      *content.ItemRarityConfig->FindRarityData(rarity));
    state->IsEquip = equipped;
    return state;
  }

  ItemPerkManager& manager = ItemPerkManager::Instance();

 private:
  std::unique_ptr<HeroContext> context_;
};

struct RankCase {
  const char* rarity;
  size_t activePerks;
};

class PerkRank : public ItemPerkTest, public testing::WithParamInterface<RankCase> {};

// The sword starts at common with three perks. The first acts from common, the second from one
// rank above and the third from two, so a rare sword has two of them.
TEST_P(PerkRank, PerkKActsFromKRanksAboveThePerkStart) {
  Json sword = ItemDef("sword", "weapon", "BonusDamage");
  sword["Perks"] = {StatsPerk("Range", 1), StatsPerk("Range", 2), StatsPerk("Range", 4)};
  UseItems(Json::array({sword}));
  Own("sword", GetParam().rarity, true);
  manager.AddPerks();
  EXPECT_EQ(manager.ItemPerks().size(), GetParam().activePerks);
}

INSTANTIATE_TEST_SUITE_P(Items, PerkRank,
                         testing::Values(RankCase{"common", 1}, RankCase{"rare", 2}, RankCase{"epic", 3}),
                         [](const auto& info) { return info.param.rarity; });

TEST_F(ItemPerkTest, AnItemBelowItsPerkStartHasNoActivePerk) {
  Json sword = ItemDef("sword", "weapon", "BonusDamage");
  // The item is common, one rank under its start, so not even the first perk may act.
  sword["PerkRarityTypeStart"] = "rare";
  sword["Perks"] = {StatsPerk("Range", 1)};
  UseItems(Json::array({sword}));
  Own("sword", "common", true);
  manager.AddPerks();
  EXPECT_TRUE(manager.ItemPerks().empty());
}

// One row of owned pieces and the number of set perks that must come out of it. The tiers add up:
// two wolves give one perk, four give that one and a second, and a single bear gives its own.
struct SetCase {
  int wolfEquipped;  // of four wolf pieces
  int wolfOwnedUnequipped;
  bool bearEquipped;
  size_t perks;  // set perks made
};

class SetPerks : public ItemPerkTest, public testing::WithParamInterface<SetCase> {};

TEST_P(SetPerks, CountOnlyTheEquippedPiecesOfEachSet) {
  const char* slots[] = {"weapon", "armor", "helmet", "boots"};
  Json items = Json::array();
  for (int i = 0; i < 4; ++i) {
    Json piece = ItemDef("wolf" + std::to_string(i), slots[i], "MaxHp");
    piece["SetID"] = "wolf";
    items.push_back(piece);
  }
  // The bear takes a fifth slot, so it can be worn together with all four wolves.
  Json bear = ItemDef("bear", "accesory", "MaxHp");
  bear["SetID"] = "bear";
  items.push_back(bear);
  Json sets = Json::array(
      {{{"Id", "wolf"}, {"Data", {{{"count", 2}, {"perk", StatsPerk("Range", 1)}}, {{"count", 4}, {"perk", StatsPerk("Range", 2)}}}}},
       {{"Id", "bear"}, {"Data", {{{"count", 1}, {"perk", StatsPerk("WaveCoin", 1)}}}}}});
  UseItems(items, sets);

  const SetCase& c = GetParam();
  // The first pieces are equipped, the next ones only owned and the rest missing. With 2 and 2,
  // wolf0 and wolf1 are worn while wolf2 and wolf3 lie in the save.
  for (int i = 0; i < 4; ++i) {
    const std::string id = "wolf" + std::to_string(i);
    if (i < c.wolfEquipped) Own(id.c_str(), "common", true);
    else if (i < c.wolfEquipped + c.wolfOwnedUnequipped) Own(id.c_str(), "common", false);
  }
  if (c.bearEquipped) Own("bear", "common", true);

  manager.AddPerks();

  // Two worn wolves, two unworn ones and the bear give 1 + 1 = 2. Counting the unworn wolves would
  // give 3.
  EXPECT_EQ(manager.ItemPerks().size(), c.perks);
}

INSTANTIATE_TEST_SUITE_P(Items, SetPerks,
                         testing::Values(SetCase{1, 0, false, 0}, SetCase{2, 0, false, 1}, SetCase{3, 0, false, 1},
                                         SetCase{4, 0, false, 2},
                                         // Unequipped pieces of the set do not count.
                                         SetCase{1, 3, false, 0}, SetCase{2, 2, true, 2}, SetCase{4, 0, true, 3}));

TEST_F(ItemPerkTest, AStatsPerkFollowsItsConditionAtEveryTriggerEvent) {
  Json vest = ItemDef("vest", "armor", "MaxHp");
  // The condition asks for less than half health and the trigger says when to ask again. Without
  // the trigger, a change of health would go unnoticed.
  vest["Perks"] = {StatsPerk("BonusDamage", 7, {{"$type", "Condition_PlayerHp"}, {"sign", "Less"}, {"percent", 0.5}},
                             {{"$type", "PlayerHpUpdatedTrigger"}})};
  UseItems(Json::array({vest}));
  Own("vest", "common", true);
  Unit& hero = *battle->hero;

  manager.AddPerks();
  UpgradeManager::Instance().CalculateHeroStats();
  EXPECT_EQ(hero.CurrentStats.BonusDamage(), 0);  // full health: the condition does not hold

  // At 40 percent the condition holds. The change of health is itself the trigger event, so the
  // stat must be in place when this call returns, with no recalculation by the test.
  hero.SetHPTotal(hero.MaxHp() * 0.4f);
  EXPECT_EQ(hero.CurrentStats.BonusDamage(), 7);
  EXPECT_EQ(battle->session->PerkStats.size(), 1u);

  // The same event in the other direction: the perk takes its stats out of the session again
  // rather than keeping them once earned.
  hero.SetHPTotal(hero.MaxHp());
  EXPECT_EQ(hero.CurrentStats.BonusDamage(), 0);
  EXPECT_TRUE(battle->session->PerkStats.empty());

  manager.Clear();  // the level's end: no more re-evaluation
  hero.SetHPTotal(hero.MaxHp() * 0.4f);
  EXPECT_TRUE(battle->session->PerkStats.empty());
}

TEST_F(ItemPerkTest, AStatsPerkWithoutConditionActsFromTheStart) {
  Json sword = ItemDef("sword", "weapon", "BonusDamage");
  sword["Perks"] = {StatsPerk("CriticalDamageChance", 5)};
  UseItems(Json::array({sword}));
  Own("sword", "common", true);
  // No recalculation follows, so adding the perk must itself bring the 5 into the hero's stats.
  manager.AddPerks();
  EXPECT_EQ(battle->hero->CurrentStats.CriticalDamageChance(), 5);
}

TEST_F(ItemPerkTest, ARegenPerkHealsAtEveryNthTriggerEvent) {
  Json boots = ItemDef("boots", "boots", "MaxHp");
  boots["Perks"] = {{{"id", "regen"},
                     {"PerkData",
                      {{"$type", "RegenHpPerkData"},
                       {"PlayTrigger", {{"$type", "KillUnitTrigger"}}},
                       {"TriggerCountPerRegen", 3},
                       {"RegenPercent", 0.05}}}}};
  UseItems(Json::array({boots}));
  Own("boots", "common", true);
  manager.AddPerks();
  UpgradeManager::Instance().CalculateHeroStats();
  Unit& hero = *battle->hero;
  // Read after the recalculation, since the boots add to MaxHp and the heal is a share of the
  // final maximum.
  const float maxHp = hero.MaxHp();
  // Leaves enough room for two heals of 5 percent without reaching the maximum, which would cut
  // them short.
  hero.SetHPTotal(50);

  std::vector<float> health;
  for (int kill = 0; kill < 6; ++kill) {
    // Raises the event directly with no unit, which works because the context's wrapper ignores
    // the argument.
    hero.OnDeathBlow.Invoke(nullptr);
    health.push_back(hero.HPTotal());
  }
  const float heal = 0.05f * maxHp;
  // With three events per heal, the third and the sixth kill raise the health and the others leave
  // it alone. The second heal shows that the count starts over.
  EXPECT_EQ(health, (std::vector<float>{50, 50, 50 + heal, 50 + heal, 50 + heal, 50 + 2 * heal}));
}

TEST_F(ItemPerkTest, AChanceStatPerkJoinsTheShotsBonusesUntilTheLevelStops) {
  Json ring = ItemDef("ring", "accesory", "AttackSpeed");
  ring["Perks"] = {{{"id", "lucky"},
                    {"PerkData",
                     {{"$type", "ChanceStatPerkData"},
                      {"chance", 0.25},
                      {"StatDatas", {{{"type", "BonusDamageMultiplier"}, {"value", 1}}}}}}}};
  UseItems(Json::array({ring}));
  Own("ring", "common", true);
  manager.AddPerks();
  // An assertion that stops the test, because the next line reads the first element.
  ASSERT_EQ(battle->bc->ChanceStats.size(), 1u);
  EXPECT_FLOAT_EQ(battle->bc->ChanceStats[0].chance, 0.25f);
  manager.Clear();
  manager.Clear();  // a second stop takes nothing more
  EXPECT_TRUE(battle->bc->ChanceStats.empty());
}

}  // namespace
}  // namespace varnok::test
