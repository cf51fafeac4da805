// Whole battles through the real game-flow manager and the real content.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/battle/BattleSession.h"
#include "game/battle/flow/AssetsManager.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelInfo.h"
#include "game/battle/flow/LevelsConfig.h"
#include "game/battle/flow/MetaCurrency.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Enemy.h"
#include "game/battle/units/Unit.h"
#include "tests/game/battle/flow/FlowTestSupport.h"

namespace varnok::test {
namespace {

// Joins the text of the Error records, one per line, for the message of a failed assertion;
// without errors it is empty.
std::string ErrorsOf(const engine::LogCapture& log) {
  std::string text;
  for (const auto& record : log.Records())
    if (record.level == engine::LogLevel::Error) text += record.text + "\n";
  return text;
}

// Gives -1 for a null event, one without "result" or one that holds it as another type than
// int32_t, so a comparison with a real result fails instead of std::get throwing. The battles
// below end with 0 for a win, 1 for a loss and 2 for a forfeit.
int ResultOf(const AnalyticsData* data) {
  if (data == nullptr) return -1;
  const AnalyticsValue* result = data->Find("result");
  return result && std::holds_alternative<int32_t>(*result) ? std::get<int32_t>(*result) : -1;
}

bool StageActive(Level& level, const std::string& path) {
  engine::Transform* node = level.transform()->Find(path);
  return node != nullptr && node->gameObject()->activeSelf();
}

// A fresh state needs neither the lobby nor ToGame: the frames after Boot start level 0 by
// themselves. After the win the controller and the saved record are gone, while Session can still
// be read.
TEST_F(FlowTest, NewPlayerGoesStraightIntoTheTutorialAndWinsIt) {
  Boot();
  ASSERT_TRUE(RunUntil([&] { return screens->roundWin > 0; }, 600)) << ErrorsOf(*log);

  const GameState& state = State();
  EXPECT_EQ(state.LevelsState.Level, 1);
  EXPECT_EQ(state.PlayerState.SessionsCount, 1);
  EXPECT_EQ(state.PlayerState.LevelAttemptCount, 0);
  EXPECT_EQ(state.BattleSessionState, nullptr);
  EXPECT_EQ(screens->battleScreen, 1);
  // Three waves are won but the wave-win screen shows twice: the last wave leads to the boss and
  // then to the round win.
  EXPECT_EQ(screens->waveWin, 2);
  EXPECT_EQ(screens->bossShown, 1);
  EXPECT_EQ(Gm().bc, nullptr);
  EXPECT_EQ(Battle().WinWaves, 3);
  EXPECT_GT(Battle().KilledEnemy, 0);
  EXPECT_GT(Gm().Session->MetaCurrencyCollected(), 0);
  EXPECT_EQ(state.LevelsState.LevelReward_Open,
            (std::vector<std::string>{"Level_00_reward_1", "Level_00_reward_2"}));
  EXPECT_EQ(EventCount("Level Start"), 1);
  EXPECT_EQ(ResultOf(LastEvent("Level End")), 0);
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u) << ErrorsOf(*log);
}

TEST_F(FlowTest, LossCountsBreaksTheTowerAndShowsTheLosePopupOnce) {
  Boot();
  driver->Step(kDt, 10);
  Unit* hero = Gm().Hero.get();
  ASSERT_NE(hero, nullptr);
  // The damage is far above the hero's health, so one call kills. The checks below follow without
  // a frame in between: the battle has to end inside this call.
  Gm().bc->ProcessDamage(nullptr, 1e6f, hero, "enemy");

  // The battle ends at once; the popup waits for the tower and 1.5 s of real time.
  EXPECT_EQ(Gm().bc, nullptr);
  EXPECT_EQ(Gm().Level->LevelState(), LevelState::Lose);
  EXPECT_EQ(State().BattleSessionState, nullptr);
  EXPECT_EQ(screens->roundLose, 0);
  driver->StepSeconds(2, kDt);
  EXPECT_TRUE(StageActive(*Gm().Level, "Tower/Broken"));
  EXPECT_FALSE(StageActive(*Gm().Level, "Tower/Intact"));
  EXPECT_EQ(screens->roundLose, 1);
  EXPECT_EQ(State().PlayerState.LoseSessionsCount, 1);
  EXPECT_EQ(State().LevelsState.Level, 0);
  EXPECT_EQ(ResultOf(LastEvent("Level End")), 1);

  // A death reported after the end (a burn, a projectile in flight) ends nothing again.
  hero->OnDeath.Invoke();
  driver->StepSeconds(3, kDt);
  EXPECT_EQ(screens->roundLose, 1);
  EXPECT_EQ(State().PlayerState.LoseSessionsCount, 1);
  EXPECT_EQ(EventCount("Level End"), 1);
}

TEST_F(FlowTest, ForfeitReturnsToTheLobbyWithoutALoss) {
  Boot();
  driver->Step(kDt, 10);
  Gm().HeroForceDeath();

  EXPECT_EQ(Gm().bc, nullptr);
  EXPECT_FALSE(Gm().Level);
  EXPECT_EQ(screens->lobby, 1);
  EXPECT_EQ(ResultOf(LastEvent("Level End")), 2);
  driver->StepSeconds(3, kDt);
  EXPECT_EQ(screens->roundLose, 0);
  EXPECT_EQ(State().PlayerState.LoseSessionsCount, 0);

  // Nothing runs any more: stopping and forfeiting again are harmless.
  Gm().StopLevel();
  Gm().HeroForceDeath();
  EXPECT_EQ(EventCount("Level End"), 1);
}

TEST_F(FlowTest, ResumedBattleStartsAtZeroRespawnsBossesAndAppliesTheTopOfEachLine) {
  Boot();
  // The state is changed before the first step because that step decides where the player goes:
  // with Level at 1 it is the lobby, not a battle.
  State().LevelsState.Level = 1;
  auto record = std::make_shared<BattleSessionState>();
  record->Timer = 3;
  // Two bosses came and one died, so the resumed battle counts only the dead one as spawned and
  // the other comes again.
  record->BossSpawned = 2;
  record->BossKilled = 1;
  // The first two levels cost 22 together, so 25 puts the hero at level 3 with 3 left over, and
  // the next level costs 14.
  record->TotalExp = 25;
  record->CurrentLevel = 3;
  // Line a is first seen at a0 and last at a2, line b only at b0; hence a2 is applied before b0,
  // and a0 and a1 are not applied.
  record->Perks = {"perks_test/a0", "perks_test/a1", "perks_test/b0", "perks_test/a2"};
  State().BattleSessionState = record;
  driver->Step(kDt);
  ASSERT_EQ(screens->lobby, 1);

  Gm().ToGame();
  EXPECT_EQ(Battle().Timer, 0);
  EXPECT_EQ(Battle().BossSpawned, 1);
  EXPECT_EQ(Gm().CurrentExp, 3);
  EXPECT_EQ(Gm().ExpToNextLevel, 14);
  EXPECT_EQ(Gm().CurrentLevel(), 3);
  // The levels come from the record, so they raise no new offer; the record itself is used up by
  // ToGame.
  EXPECT_TRUE(screens->offers.empty());
  EXPECT_EQ(State().BattleSessionState, nullptr);
  EXPECT_EQ(State().PlayerState.SessionsCount, 1);
  EXPECT_EQ(State().PlayerState.LevelAttemptCount, 1);
  // Lines in order of first appearance, each at its last taken level; nothing removed.
  EXPECT_EQ(FlowTestPerk::Journal(), (std::vector<std::string>{"apply a2", "apply b0"}));

  // At the end the taken perks go first-taken first; inactive lower levels do nothing.
  Gm().StopLevel();
  // In the order taken, a0 and a1 are passed over as inactive, then b0 goes and a2 last, though a2
  // was applied first.
  EXPECT_EQ(FlowTestPerk::Journal(), (std::vector<std::string>{"apply a2", "apply b0", "remove b0", "remove a2"}));
}

TEST_F(FlowTest, TrialTouchesNoProgressAndDropsTheBattleSave) {
  Boot();
  State().LevelsState.Level = 2;
  State().BattleSessionState = std::make_shared<BattleSessionState>();
  driver->Step(kDt);
  const auto settings = AssetsManager::Settings();
  const auto gunner = settings->CharacterInfos->At(1);
  ASSERT_NE(gunner, nullptr);

  Gm().ToGame(gunner);
  EXPECT_EQ(State().BattleSessionState, nullptr);
  EXPECT_EQ(screens->trialScreen, 1);
  ASSERT_TRUE(Gm().Level->isTrial);
  driver->StepSeconds(30, kDt);

  // Every trial enemy takes three of the hero's hits, and nothing pays per wave.
  const float heroDamage = Gm().Hero->CurrentStats.BonusDamage();
  int enemies = 0;
  // GetEnemyAll takes the side that asks, so Friend yields the units fighting the hero.
  for (Unit* unit : Gm().bc->GetEnemyAll(BattleSide::Friend)) {
    EXPECT_FLOAT_EQ(unit->MaxHp(), heroDamage * 3);
    ++enemies;
  }
  EXPECT_GT(enemies + Battle().KilledEnemy, 0);
  EXPECT_EQ(Battle().BattleWaveTimer, 0);
  EXPECT_EQ(screens->roundWin, 0);
  Gm().StopLevel();
  Gm().ToLobby();
  EXPECT_EQ(State().LevelsState.Level, 2);
  EXPECT_EQ(State().PlayerState.SessionsCount, 0);
  EXPECT_EQ(State().PlayerState.LevelAttemptCount, 0);
  EXPECT_EQ(EventCount("Level Start"), 0);
  EXPECT_EQ(EventCount("Level End"), 0);
}

TEST_F(FlowTest, BossComesWhenTheClockStopsExactlyOnItsWaveEnd) {
  Boot();
  driver->Step(kDt);
  Level& level = *Gm().Level;
  // Two won waves make the third the current one. UpdateCurrentWaveData has to follow, so that the
  // level takes up that wave's data.
  Battle().WinWaves = 2;
  level.UpdateCurrentWaveData();
  Gm().bc->RemoveAllEnemy();
  Battle().Timer = 80;  // the last wave's end on level 0: 25 + 25 + 30
  driver->Step(kDt);

  // A frame has passed and the clock has not moved past 80: it stands at the wave's end while the
  // boss comes. The wave is not counted as won yet, so WinWaves stays at 2 and no win screen
  // shows.
  EXPECT_EQ(Battle().Timer, 80);
  EXPECT_EQ(Battle().BossSpawned, 1);
  EXPECT_EQ(screens->bossShown, 1);
  EXPECT_EQ(screens->waveWin, 0);
  EXPECT_EQ(screens->roundWin, 0);
  EXPECT_EQ(Battle().WinWaves, 2);
  driver->Step(kDt);
  EXPECT_EQ(level.LevelState(), LevelState::BossStage);
}

// A boss row may leave its health at 0 to keep the template's; its damage and kill values
// apply all the same. A row with health sets that too.
TEST_F(FlowTest, ABossRowWithoutHealthKeepsTheTemplatesButAppliesTheRest) {
  Boot();
  // The rows are edited in the loaded settings before the first step, since that step starts the
  // battle.
  LevelInfo& info = AssetsManager::Settings()->LevelsConfig->Levels.at(0);
  ASSERT_EQ(info.SpawnBossData.size(), 1u);
  UnitData& row = info.SpawnBossData[0].unitData;
  row.Hp = 0;
  row.Dmg = 2.5f;
  row.Exp = 7;
  row.KillCoreCurrency = 9;
  row.KillMetaCurrency = 3;
  // A copy taken after the edits: it shares damage and kill currencies with the first row and
  // differs in health and experience. The push_back below may move the rows, so row is not used
  // after it.
  SpawnDataBoss withHealth = info.SpawnBossData[0];
  withHealth.unitData.Hp = 55;
  withHealth.unitData.Exp = 8;
  info.SpawnBossData.push_back(withHealth);
  driver->Step(kDt);

  Battle().WinWaves = 2;
  Gm().Level->UpdateCurrentWaveData();
  Gm().bc->RemoveAllEnemy();
  Battle().Timer = 80;
  driver->Step(kDt);
  ASSERT_EQ(Battle().BossSpawned, 2);
  std::vector<Enemy*> bosses;
  for (Unit* unit : Gm().bc->GetEnemyAll(BattleSide::Friend))
    if (auto* enemy = dynamic_cast<Enemy*>(unit)) bosses.push_back(enemy);
  ASSERT_EQ(bosses.size(), 2u);
  // Sorts by experience, 7 before 8, so that the checks do not depend on the order in which the
  // units are listed.
  std::sort(bosses.begin(), bosses.end(), [](Enemy* a, Enemy* b) { return a->killExp < b->killExp; });

  Enemy& keeps = *bosses[0];
  EXPECT_FLOAT_EQ(keeps.BaseStats().MaxHp(), 150);  // the ogre template's
  EXPECT_FLOAT_EQ(keeps.BaseStats().BonusDamage(), 2.5f);
  EXPECT_FLOAT_EQ(keeps.killExp, 7);
  EXPECT_FLOAT_EQ(keeps.killCoreCurrency, 9);
  EXPECT_FLOAT_EQ(keeps.killMetaCurrency, 3);
  EXPECT_GT(keeps.HPTotal(), 0);
  EXPECT_FLOAT_EQ(bosses[1]->BaseStats().MaxHp(), 55);
}

TEST_F(FlowTest, ExperienceLevelsOfferPerksOneAfterTheOther) {
  Boot();
  driver->Step(kDt);
  screens->autoPick = false;
  Gm().Level->_perks = {Perk("a0"), Perk("b0"), Perk("e0")};

  // 25 at once crosses two levels but offers once.
  Gm().SetTotalExp(25);
  EXPECT_EQ(Gm().CurrentLevel(), 3);
  EXPECT_EQ(Gm().CurrentExp, 3);
  EXPECT_EQ(Gm().ExpToNextLevel, 14);
  ASSERT_EQ(screens->offers.size(), 1u);
  EXPECT_EQ(screens->offers[0].size(), 3u);
  screens->PickPerk(0);

  // Two level-ups in one frame: the second offer waits for the first to close.
  Gm().SetTotalExp(36);
  // SetTotalExp takes the whole amount, not a gain: 36 = 22 + 14 just reaches level 4, and 52
  // reaches level 5. With no frame between the two calls, one offer opens and the other is held as
  // pending.
  Gm().SetTotalExp(52);
  EXPECT_EQ(Gm().CurrentLevel(), 5);
  EXPECT_EQ(screens->offers.size(), 2u);
  EXPECT_EQ(Gm().PendingPerkOffers(), 1);
  screens->PickPerk(0);
  driver->Step(kDt);
  // The list keeps the offers shown so far, closed ones too, so its size grows to 3 while two
  // perks have been picked.
  EXPECT_EQ(screens->offers.size(), 3u);
  EXPECT_EQ(Gm().Session->GetPerks().size(), 2u);
}

TEST_F(FlowTest, SavedIndicesThatNameNothingFallBack) {
  Boot();
  State().LevelsState.Level = -3;
  State().PlayerState.CurrentCharacter = 99;
  driver->Step(kDt);
  const auto settings = AssetsManager::Settings();
  // A level below 0 starts a battle on the first step as level 0 does, with the first template; a
  // character index outside the list gives the default one.
  ASSERT_TRUE(Gm().Level);
  EXPECT_EQ(Gm().GetLevelTemplateForBattle(), settings->LevelsConfig->LevelTemplates.front());
  EXPECT_EQ(Gm().CurrentChar(), settings->CharacterInfos->At(settings->defaultCharacter));

  State().LevelsState.Level = 1000;
  EXPECT_EQ(Gm().GetLevelTemplateForBattle(), settings->LevelsConfig->LevelTemplates.back());
}

TEST_F(FlowTest, MetaPickupsPayTwoEachOnce) {
  Boot();
  driver->Step(kDt);
  const int before = Gm().Session->MetaCurrencyCollected();
  for (int i = 0; i < 3; ++i) Gm().SpawnMetaPickup({4, 0, 0});
  driver->Step(kDt);
  ASSERT_EQ(driver->engine().scene().FindObjectsOfType<MetaCurrency>().size(), 3u);

  // A collection pays at once; a pickup already collected never pays again.
  Gm().ForceCollectAllMetaCurrency();
  Gm().ForceCollectAllMetaCurrency();
  EXPECT_EQ(Gm().Session->MetaCurrencyCollected(), before + 6);
  driver->StepSeconds(1, kDt);
  EXPECT_TRUE(driver->engine().scene().FindObjectsOfType<MetaCurrency>().empty());

  // Left alone, a pickup picks itself up, flies to the hero and pays 2.
  Gm().SpawnMetaPickup({4, 0, 0});
  driver->StepSeconds(6, kDt);
  EXPECT_EQ(Gm().Session->MetaCurrencyCollected(), before + 8);
  EXPECT_TRUE(driver->engine().scene().FindObjectsOfType<MetaCurrency>().empty());
}

TEST_F(FlowTest, WavePayoutsFollowTheBattleClockOnly) {
  Boot();
  driver->Step(kDt);
  Gm().Hero->CurrentStats[StatType::WaveCoin] = 1;
  // The first wave's clock stops at 25 s: two pay-outs, whatever the real time after it.
  ASSERT_TRUE(RunUntil([&] { return Battle().Timer >= 25; }, 60));
  // Five more seconds would bring the clock to 30 if it followed real time; it stands still at the
  // wave's end, so the count stays at two.
  driver->StepSeconds(5, kDt);
  EXPECT_EQ(std::count(screens->waveTexts.begin(), screens->waveTexts.end(), "Core"), 2);
}

TEST_F(FlowTest, LevelRewardsListEveryLevelsRewardsInPlayOrder) {
  Boot();
  const std::vector<LevelReward> rewards = Gm().AllLevelRewards();
  // Two rewards for each template: with levels 00 to 10 that makes 22.
  ASSERT_EQ(rewards.size(), 2 * AssetsManager::Settings()->LevelsConfig->LevelTemplates.size());
  EXPECT_EQ(rewards.front().id, "Level_00_reward_1");
  EXPECT_EQ(rewards.back().id, "Level_10_reward_2");
}

}  // namespace
}  // namespace varnok::test
