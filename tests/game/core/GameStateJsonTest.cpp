/*
 * Checks the translation between GameState and its saved JSON text in both directions, then the
 * keyed record container the state is built from. FullState supplies one richly filled state for
 * the round trip and for the member order, so a new member belongs both there and in the order
 * table. The reading tests work from handwritten text instead and compare against a default state
 * with a few changes, which also catches values that were filled in by mistake. Log captures are
 * part of the expectations, because dropped or replaced values must be reported by their path.
 */
#include "game/core/GameStateJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace varnok {
namespace {

// Above 2^53: a double would round it.
constexpr int64_t kFarTicks = 638'000'000'000'000'123;

// Identifier and upgrade level are parameters so that the two items in FullState differ, and
// swapping them or reading one twice breaks the comparison.
std::shared_ptr<ItemState> Item(std::string guid, int upgradeLevel) {
  auto item = std::make_shared<ItemState>();
  item->Guid = std::move(guid);
  item->IsEquip = true;
  item->IsNew = true;
  item->Level = 3;
  item->Stage = 4;
  item->UpgradeLevel = upgradeLevel;
  item->Rarity = "Epic";
  return item;
}

// Every member away from its default, so a member the codec forgets cannot pass.
GameState FullState() {
  GameState s;
  s.GeneralState.CurrentSaveVersion = 7;
  s.TutorialState = {true, {"intro", "upgrade"}};
  // GetOrCreateState returns a reference to the stored record, so the assignment fills that record
  // in place.
  s.StaticUpgradesState.GetOrCreateState("Damage") = {5, true};
  s.StaticUpgradesState.GetOrCreateState("Health") = {2, false};
  s.UITabItemsState.GetOrCreateState("Shop").IsOpenUIShowed = true;

  // The battle session is held by pointer and a default state has none, so it has to be created
  // before it can be filled.
  auto battle = std::make_shared<BattleSessionState>();
  battle->UpgradesState.GetOrCreateState("AttackSpeed").Level = 3;
  battle->Perks = {"perks/saw_1", "perks/saw_2"};
  // Meta goes in before Core on purpose: the order test expects this sequence, and alphabetical
  // sorting would reverse it.
  battle->CurrenciesState.CurrencyDictionary["Meta"] = 12.5;
  battle->CurrenciesState.CurrencyDictionary["Core"] = 300;
  battle->Timer = 61.25f;
  battle->BattleWaveTimer = 0.1f;
  battle->CurrentLevel = 4;
  battle->TotalExp = 120;
  battle->CoreCurrency = 45;
  battle->BossSpawned = 2;
  battle->BossKilled = 1;
  battle->KilledEnemy = 88;
  battle->WaveKilledEnemy = 9;
  battle->WaveMetaCurrencyCollected = 6;
  battle->WinWaves = 3;
  battle->IsSpeedUpAdShowed = true;
  battle->FreePerkRerollLeft = 0;
  battle->FlyButtonSpawned = 2;
  s.BattleSessionState = battle;

  PlayerState& p = s.PlayerState;
  p.WasInit = true;
  p.TimerRecord = 93.5f;
  p.CurrenciesState.CurrencyDictionary["KeyGold"] = 2;
  // A double holds this value exactly, but a float, or text cut to fewer than 17 significant
  // digits, would lose the final half.
  p.CurrenciesState.CurrencyDictionary["Meta"] = 1e15 + 0.5;
  p.CurrentCharacter = 2;
  p.SessionsCount = 40;
  p.LoseSessionsCount = 11;
  p.LevelAttemptCount = 3;
  p.GlobalCurrencyExpMultiplier = 1.5f;
  p.GlobalCoreCurrencyMultiplier = 2.25f;
  p.GlobalMetaCurrencyMultiplier = 0.3f;
  p.BuyStaticUpgradeCount = 17;
  p.OpenHeroes = {"hero_a", "hero_b"};
  p.ItemStates = {Item("sword", 2), Item("helmet", 0)};

  // These records are filled by position, so the values follow the order in which the members are
  // declared. Reordering members there means reordering them here.
  s.PurchasesState = {{"starter_pack"}, {kFarTicks, kFarTicks + 864'000'000'000}};
  s.AdsState = {true, 1'767'225'600};
  s.OffersState = {{{"offer_weekend", 1'767'225'601}}, {"offer_old"}};

  ShopState& shop = s.ShopState;
  // Each tick field gets its own offset, +1 to +6, and the counters below get different numbers,
  // so two fields mixed up by the codec cannot compare equal.
  shop.LastHardForAD = kFarTicks + 1;
  shop.LastMetaForAD = kFarTicks + 2;
  shop.MetaForHardStage = 1;
  shop.MetaForHardResetDays = {kFarTicks + 3};
  shop.ChestSimpleOpenLeft = 4;
  shop.ChestSuperOpenLeft = 5;
  shop.ChestPartOpenLeft = 6;
  shop.LastChestSimpleAD = kFarTicks + 4;
  shop.LastChestSuperAD = kFarTicks + 5;
  shop.LastChestPartAD = kFarTicks + 6;
  shop.GuaranteedPeriodCounter = 7;
  shop.GuaranteedSuperPeriodCounter1 = 8;
  shop.GuaranteedSuperPeriodCounter2 = 9;
  shop.AnyKeyGained = true;
  shop.ChapterPacksSold = {0, 2};

  s.LevelsState = {5, {"r1", "r2"}, {"r1"}};
  return s;
}

// Returns the names in the order the object iterates them. The expected lists are not
// alphabetical, so this relies on SaveJson keeping insertion order.
std::vector<std::string> Keys(const SaveJson& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

TEST(GameStateJson, FullDocumentRoundTripsExactly) {
  const GameState original = FullState();
  const std::string text = SerializeGameState(original);

  std::unique_ptr<GameState> read = ParseGameState(text);
  // An assertion rather than an expectation, because the lines below dereference the pointer.
  ASSERT_NE(read, nullptr);
  // Reading creates new battle and item objects, so this equality has to compare what the pointers
  // lead to, not the addresses.
  EXPECT_EQ(*read, original);
  // Doubles of this size lie 128 apart, so a detour through one could not keep an ending of 124.
  // The search below looks for the same number as plain digits in the text.
  EXPECT_EQ(read->ShopState.LastHardForAD, kFarTicks + 1);
  // Ticks are integers in the text, not doubles rounded to 2^-53 precision.
  EXPECT_NE(text.find("638000000000000124"), std::string::npos);
  // Floats are written in their shortest form.
  EXPECT_NE(text.find("\"BattleWaveTimer\":0.1,"), std::string::npos);
  // Writing what was read gives the same document.
  EXPECT_EQ(SerializeGameState(*read), text);
}

TEST(GameStateJson, MembersAreWrittenInRecordOrder) {
  const SaveJson json = WriteGameState(FullState());
  // Numbers inside a pointer are list positions counted from 0, so "/PlayerState/ItemStates/1" is
  // the second item, the helmet.
  const struct {
    const char* pointer;
    std::vector<std::string> keys;
  } cases[] = {
      {"", {"GeneralState", "TutorialState", "StaticUpgradesState", "UITabItemsState", "BattleSessionState",
            "PlayerState", "PurchasesState", "AdsState", "OffersState", "ShopState", "LevelsState"}},
      {"/GeneralState", {"CurrentSaveVersion"}},
      {"/TutorialState", {"IsDone", "CompletedSteps"}},
      {"/StaticUpgradesState", {"States", "IsEmpty"}},
      {"/StaticUpgradesState/States", {"Damage", "Health"}},
      {"/StaticUpgradesState/States/Damage", {"Level", "IsUnlocked"}},
      {"/UITabItemsState/States/Shop", {"IsOpenUIShowed"}},
      {"/BattleSessionState",
       {"UpgradesState", "Perks", "CurrenciesState", "Timer", "BattleWaveTimer", "CurrentLevel", "TotalExp",
        "CoreCurrency", "BossSpawned", "BossKilled", "KilledEnemy", "WaveKilledEnemy", "WaveMetaCurrencyCollected",
        "WinWaves", "IsSpeedUpAdShowed", "FreePerkRerollLeft", "FlyButtonSpawned"}},
      // Currencies keep the order they were first added in, not alphabetical order.
      {"/BattleSessionState/CurrenciesState/CurrencyDictionary", {"Meta", "Core"}},
      {"/PlayerState",
       {"WasInit", "TimerRecord", "CurrenciesState", "CurrentCharacter", "SessionsCount", "LoseSessionsCount",
        "LevelAttemptCount", "GlobalCurrencyExpMultiplier", "GlobalCoreCurrencyMultiplier",
        "GlobalMetaCurrencyMultiplier", "BuyStaticUpgradeCount", "OpenHeroes", "ItemStates"}},
      {"/PlayerState/CurrenciesState", {"CurrencyDictionary"}},
      {"/PlayerState/ItemStates/1", {"Guid", "IsEquip", "IsNew", "Level", "Stage", "UpgradeLevel", "Rarity"}},
      {"/PurchasesState", {"GeneralCompletePurchases", "Subscribe_rewardDate"}},
      {"/AdsState", {"IsAdsDisabled", "LastRewardedShowTime"}},
      {"/OffersState", {"ActiveOffers", "EndOffers"}},
      {"/OffersState/ActiveOffers/0", {"Id", "StartTime"}},
      {"/ShopState",
       {"LastHardForAD", "LastMetaForAD", "MetaForHardStage", "MetaForHardResetDays", "ChestSimpleOpenLeft",
        "ChestSuperOpenLeft", "ChestPartOpenLeft", "LastChestSimpleAD", "LastChestSuperAD", "LastChestPartAD",
        "GuaranteedPeriodCounter", "GuaranteedSuperPeriodCounter1", "GuaranteedSuperPeriodCounter2",
        "AnyKeyGained", "ChapterPacksSold"}},
      {"/LevelsState", {"Level", "LevelReward_Open", "LevelReward_Taken"}},
  };
  for (const auto& c : cases) {
    // at() throws when a path does not exist, so a missing record fails the test instead of
    // comparing as an empty list.
    const SaveJson& object = json.at(SaveJson::json_pointer(c.pointer));
    EXPECT_EQ(Keys(object), c.keys) << c.pointer;
  }
  // IsEmpty is written beside the records but not believed when read: the next test loads two
  // records from a document that says true.
  EXPECT_EQ(json["StaticUpgradesState"]["IsEmpty"], false);
  EXPECT_EQ(WriteGameState(GameState{})["BattleSessionState"], nullptr);
}

TEST(GameStateJson, ReadingFillsOnlyWhatTheDocumentHolds) {
  engine::LogCapture log;
  const char* text = R"({
    "FromALaterVersion": {"x": 1},
    "TutorialState": null,
    "PlayerState": {"SessionsCount": 5, "Unknown": true, "TimerRecord": "fast",
                    "LoseSessionsCount": 3.0, "OpenHeroes": ["a", 7, null, "b"],
                    "ItemStates": [null, {"Guid": "sword"}, 12]},
    "StaticUpgradesState": {"States": {"Damage": null, "Speed": {"Level": 2}}, "IsEmpty": true},
    "UITabItemsState": {"IsEmpty": false},
    "LevelsState": {"LevelReward_Open": null},
    "AdsState": {"LastRewardedShowTime": 9223372036854775807, "IsAdsDisabled": 1},
    "BattleSessionState": {"Perks": ["perks/saw_1"]}
  })";
  // The six losses are TimerRecord as text, the 7 and the null in OpenHeroes, the null and the 12
  // in ItemStates, and the number given for IsAdsDisabled. A null inside a list counts, while a
  // null in place of the whole list does not.
  int ignored = -1;
  std::unique_ptr<GameState> s = ParseGameState(text, nullptr, &ignored);
  ASSERT_NE(s, nullptr);
  // What the player had there is only in the document now: the caller is told how much.
  // Unknown names and nulls for whole records or lists are not losses.
  EXPECT_EQ(ignored, 6);

  GameState expected;
  expected.PlayerState.SessionsCount = 5;
  // 3.0 is accepted for an integer member because it has no fraction.
  expected.PlayerState.LoseSessionsCount = 3;
  // Unusable entries are left out and the rest close up, so "b" moves from position 3 to position
  // 1.
  expected.PlayerState.OpenHeroes = {"a", "b"};
  expected.PlayerState.ItemStates = {std::make_shared<ItemState>()};
  expected.PlayerState.ItemStates[0]->Guid = "sword";
  // A null record still creates its key, with default values, and is not counted as a loss.
  expected.StaticUpgradesState.GetOrCreateState("Damage");
  expected.StaticUpgradesState.GetOrCreateState("Speed").Level = 2;
  // The largest 64-bit value must arrive unchanged; as a double it would round up to 2^63, which
  // no longer fits the type.
  expected.AdsState.LastRewardedShowTime = std::numeric_limits<int64_t>::max();
  expected.BattleSessionState = std::make_shared<BattleSessionState>();
  expected.BattleSessionState->Perks = {"perks/saw_1"};
  EXPECT_EQ(*s, expected);

  // Every value that was dropped is named, so a broken save can be diagnosed from the log.
  EXPECT_TRUE(log.Contains("/PlayerState/TimerRecord", engine::LogLevel::Warning));
  // The logged position is the one in the document, not in the resulting list: 1 is where the 7
  // stood, although "b" now occupies that place.
  EXPECT_TRUE(log.Contains("/PlayerState/OpenHeroes/1", engine::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("/PlayerState/ItemStates/2", engine::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("/AdsState/IsAdsDisabled", engine::LogLevel::Warning));
}

// JSON has no notation for NaN or infinity, so the writer has to substitute something a later read
// accepts as a number.
TEST(GameStateJson, NonFiniteNumbersAreWrittenAsZero) {
  engine::LogCapture log;
  GameState s;
  s.PlayerState.TimerRecord = std::numeric_limits<float>::quiet_NaN();
  s.PlayerState.CurrenciesState.CurrencyDictionary["Meta"] = -std::numeric_limits<double>::infinity();

  std::unique_ptr<GameState> read = ParseGameState(SerializeGameState(s));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->PlayerState.TimerRecord, 0.0f);
  // The currency keeps its entry and just the amount becomes 0. Find returns a pointer, so a
  // dropped entry would not pass as zero.
  EXPECT_EQ(*read->PlayerState.CurrenciesState.CurrencyDictionary.Find("Meta"), 0.0);
  EXPECT_TRUE(log.Contains("/PlayerState/TimerRecord is nan", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("/PlayerState/CurrenciesState/CurrencyDictionary/Meta", engine::LogLevel::Error));
}

TEST(GameStateJson, TextThatIsNotAnObjectDoesNotParse) {
  // Some of these are valid JSON of the wrong kind, such as null or a list. The last is an object
  // whose number is too large for a double, and that rejects the whole document rather than the
  // one value.
  for (const char* text : {"", "{\"GeneralState\": ", "null", "[1, 2]", "\"game\"", "{\"a\": 1e400}"}) {
    std::string error;
    EXPECT_EQ(ParseGameState(text, &error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  // Deep enough that reading or reporting the value would overflow the stack.
  const size_t depth = 300'000;
  // The outer object is well formed and the brackets balance, so depth is the sole reason to
  // refuse this text.
  const std::string deep = R"({"PlayerState": {"OpenHeroes": )" + std::string(depth, '[') + std::string(depth, ']') + "}}";
  std::string error;
  EXPECT_EQ(ParseGameState(deep, &error), nullptr);
  EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
}

TEST(SaveStates, RecordsStayPutWhileOthersComeAndGo) {
  SaveStates<UpgradeState> states;
  // This reference is held while 100 records are added and one is removed. A container that moved
  // its records as it grew would leave it dangling at the write below.
  UpgradeState& damage = states.GetOrCreateState("Damage");
  for (int i = 0; i < 100; ++i) states.GetOrCreateState("u" + std::to_string(i));
  states.ClearById("u5");
  damage.Level = 4;
  EXPECT_EQ(states.GetOrCreateState("Damage").Level, 4);
  // One Damage record plus 100 others, less the removed "u5", leaves 100.
  EXPECT_EQ(states.States.Count(), 100u);

  // A copy has its own records.
  SaveStates<UpgradeState> copy;
  copy = states;
  EXPECT_EQ(copy, states);
  // Raising the copy to 9 must leave the original at 4, which would fail if both shared their
  // records.
  copy.GetOrCreateState("Damage").Level = 9;
  EXPECT_EQ(states.GetOrCreateState("Damage").Level, 4);

  // A key removed and added again goes to the end, as a first addition does.
  states.ClearById("Damage");
  // The earlier `damage` reference belongs to the removed record and must not be used from here
  // on. The new record starts at level 0 rather than getting its old 4 back.
  states.GetOrCreateState("Damage");
  EXPECT_EQ(std::prev(states.States.end())->first, "Damage");
  EXPECT_EQ(states.GetOrCreateState("Damage").Level, 0);
}

}  // namespace
}  // namespace varnok
