// The game-flow manager while a battle runs: the frame step, the wave pay-outs, the win
// tests, the kill reward, the experience and perk offer, and the end-of-battle routines.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/GameApp.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/BattleScreens.h"
#include "game/battle/flow/BattleServices.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/MetaCurrency.h"
#include "game/battle/flow/PerkOffer.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Enemy.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/GameConstants.h"
#include "game/core/GameState.h"
#include "game/core/HelperRandom.h"
#include "game/services/ProxyAnalytics.h"

namespace varnok {

namespace {

const std::string kCore(GameConstants::CurrencyCore);
const std::string kMeta(GameConstants::CurrencyMeta);
// Counted in battle seconds, because battleTickTimer advances only together with the level's
// clock.
constexpr float kBattleTickPeriod = 30;
constexpr float kEndPause = 1.5f;  // real seconds between a battle's end and its banner or popup

// Builds the amount with its icon tag: 12 with sprite index 3 gives "+12<sprite index=3>". A
// currency without a config entry uses sprite 0.
std::string CurrencyText(int amount, std::string_view currency) {
  const CurrencyItemConfig* config = CurrencyConfig::Find(currency);
  return fmt::format("+{}<sprite index={}>", amount, config ? config->spriteIndex : 0);
}

engine::Color FlyColor(std::string_view currency) {
  const CurrencyItemConfig* config = CurrencyConfig::Find(currency);
  return config ? config->flyTextColor : engine::Color::white();
}

// Clears the level's clock hold when the routine ends, or is stopped mid-way.
struct TimeStopHold {
  // Held as a Ref because the level object can be destroyed while the routine waits, for instance
  // by ToLobby; the destructor then finds null and does nothing.
  engine::Ref<Level> level;
  explicit TimeStopHold(engine::Ref<Level> l) : level(std::move(l)) {
    // A plain flag, not a count, so two holds on one level must not overlap: the first to end
    // would release the clock for both.
    if (Level* held = level.get()) held->ForceTimeStop = true;
  }
  ~TimeStopHold() {
    if (Level* held = level.get()) held->ForceTimeStop = false;
  }
  // A copy's destructor would release the clock while the original still holds it.
  TimeStopHold(const TimeStopHold&) = delete;
  TimeStopHold& operator=(const TimeStopHold&) = delete;
};

}  // namespace

// --- Frame step --------------------------------------------------------------------------------

void GameManager::Update() {
  const float dt = engine::Time::deltaTime();
  _cheatsManager.DoUpdate(dt, bc != nullptr);
  everySecondTimer.DoUpdate(dt);
  // The step runs before the win tests, so they judge the spawns and deaths of this same frame.
  if (bc) BattleStep(dt);
  LevelWonTest();
  WaveWonTest();
  // Polled each frame, since this is how an offer that had to wait gets its turn after the open
  // choice closes.
  TryShowNextOffer();
}

void GameManager::BattleStep(float dt) {
  varnok::Level* level = Level.get();
  BattleSessionState* state = SessionState();
  if (level == nullptr || state == nullptr) return;

  // The clock moves in the default stage only. A boss fight, a won wave or a held clock adds no
  // battle time and brings no wave pay-out nearer.
  if (!level->IsTimeStop() && level->LevelState() == LevelState::DefaultStage) {
    state->Timer += dt;
    battleTickTimer += dt;
    if (battleTickTimer >= kBattleTickPeriod) {
      ProxyAnalytics::BattleTick(ReadBattle());
      // Subtracting the period keeps the remainder: a timer of 30.02 goes on from 0.02, so the
      // ticks do not drift.
      battleTickTimer -= kBattleTickPeriod;
    }
    WavePayout(dt);
  }
  // More bosses spawned than killed means one is alive. The test precedes the spawner, so a boss
  // spawned below changes the stage in the next frame. Within this class OnWaveWinCrt leads back
  // to the default stage.
  if (level->LevelState() == LevelState::DefaultStage && state->BossKilled < state->BossSpawned)
    level->ChangeLevelState(LevelState::BossStage);
  // Called in every stage, also while the clock is held; the stage and the time are passed along
  // for the spawner to decide by.
  level->LevelSpawner().SpawnEnemy(state->Timer, bc, level->LevelState());
  UpdateAction.Invoke(dt);
  // Regeneration is per second: 5 points at a frame time of 0.02 give 0.1. It sits outside the
  // clock test, so it goes on during boss fights. The Alive test keeps it from raising a dead
  // hero's health.
  if (Unit* hero = Hero.get(); hero != nullptr && hero->Alive())
    hero->SetHPTotal(hero->HPTotal() + hero->CurrentStats.RegenHp() * dt);
}

// Pays the hero's periodic income. BattleStep calls it only while the level's clock moves, so the
// period is measured in battle time.
void GameManager::WavePayout(float dt) {
  varnok::Level* level = Level.get();
  BattleSessionState* state = SessionState();
  const std::shared_ptr<const GameSettings> settings = Settings();
  if (level == nullptr || state == nullptr || level->isTrial) return;
  const float waveTime = settings ? settings->waveTime : 10;
  state->BattleWaveTimer += dt;
  if (state->BattleWaveTimer < waveTime) return;
  // The excess carries over: with a period of 10, a timer at 10.03 pays once and continues from
  // 0.03.
  state->BattleWaveTimer -= waveTime;

  // Without a hero the default-built stats are used, so the pay-out needs no null checks further
  // down.
  const Stats stats = Hero ? Hero->CurrentStats : Stats();
  BattleScreens& screens = BattleScreens::Current();
  // The multiplier is a bonus on top of 1: an income of 7 with a multiplier of 0.5 gives 10.5,
  // which RoundRandom turns into a whole number.
  const int core = Helper::RoundRandom(stats.WaveCoin() * (stats.CoreCurrencyMultiplier() + 1));
  if (core > 0) {
    // Two separate accounts: the balance the player spends from, and the wallet that keeps what
    // the battle brought in.
    SetCoreCurrency(CoreCurrency() + core);
    SessionWallet().Add(kCore, core);
    screens.WaveText(kCore, CurrencyText(core, kCore), _waveScaleTextMultiplier, _waveTextTime);
  }
  const int meta = Helper::RoundRandom(stats.WaveMeta() * (stats.MetaCurrencyMultiplier() + 1));
  if (meta > 0) {
    // The Meta multiplier is already applied, so this income is not doubled as well.
    AddSessionMetaCurrency(meta, false);
    screens.WaveText(kMeta, CurrencyText(meta, kMeta), _waveScaleTextMultiplier, _waveTextTime);
  }
  if (screens.HasUpgradePanel()) FreeUpgradeRolls();
}

void GameManager::FreeUpgradeRolls() {
  const Stats stats = Hero ? Hero->CurrentStats : Stats();
  const BattleServices& services = BattleServices::Current();
  const std::array<std::pair<UpgradeGroup, float>, 3> rolls = {{
      {UpgradeGroup::Attack, stats.FreeAttackUpgradeChance()},
      {UpgradeGroup::Defense, stats.FreeDefenseUpgradeChance()},
      {UpgradeGroup::Economy, stats.FreeEconomyUpgradeChance()},
  }};
  for (const auto& [group, percent] : rolls) {
    const float chance = percent / 100;
    // Needed before the roll: a random value of exactly 0 is not greater than a chance of 0 and
    // would win.
    if (chance <= 0) continue;
    // A stat of 25 becomes a chance of 0.25, so a roll of 0.20 wins and one of 0.30 does not. The
    // three groups roll independently, and one pay-out can win several upgrades.
    if (engine::Random::value() > chance) continue;
    const int count = services.UnlockedBattleUpgradeCount ? services.UnlockedBattleUpgradeCount(group) : 0;
    // A group with nothing unlocked has no index to draw from, so a won roll there gives nothing.
    if (count <= 0 || !services.BuyFreeBattleUpgrade) continue;
    const std::string name = services.BuyFreeBattleUpgrade(group, engine::Random::Range(0, count));
    BattleScreens::Current().FreeUpgradeText(group, "+" + name);
  }
}

// False without a controller, not true: after StopLevel has dropped `bc`, neither win test can
// pass again on the battle that has ended.
bool GameManager::NoEnemyLeft() const { return bc && bc->GetEnemyAll(BattleSide::Friend).empty(); }

void GameManager::LevelWonTest() {
  varnok::Level* level = Level.get();
  BattleSessionState* state = SessionState();
  // An open perk choice holds the win back; the test simply runs again in later frames until the
  // choice is closed.
  if (level == nullptr || state == nullptr || BattleScreens::Current().IsPerkChoiceVisible()) return;
  // A trial cannot win the level. Otherwise the bosses must all have spawned, the wave's time must
  // be over and the field must be empty.
  if (level->isTrial || !level->IsAllBossesSpawned() || !level->IsCurrentWaveTimeEnded() || !NoEnemyLeft()) return;
  level->ChangeLevelState(LevelState::WinLevel);
  ++state->WinWaves;
  // Has to come before the new routine is started, or it would stop that one too. Stopping a
  // banner routine also releases its hold on the level's clock.
  StopAllRoutines();
  engine::Time::SetTimeScale(1);
  StartRoutine(OnRoundWinCrt());
}

void GameManager::WaveWonTest() {
  varnok::Level* level = Level.get();
  BattleSessionState* state = SessionState();
  if (level == nullptr || state == nullptr || BattleScreens::Current().IsPerkChoiceVisible()) return;
  // While a wave routine runs the last wave's end does not move, so the test would hold
  // again in every frame of it.
  if (level->LevelState() == LevelState::WinWave) return;
  // Equal counters mean the bosses spawned so far are dead; more may follow in later waves. The
  // level's last wave is tested first, by LevelWonTest.
  if (state->BossSpawned != state->BossKilled || !level->IsCurrentWaveTimeEnded() || !NoEnemyLeft()) return;
  level->ChangeLevelState(LevelState::WinWave);
  ++state->WinWaves;
  StopAllRoutines();
  // The handle is kept so the lose routine can stop this one if the hero dies while it waits.
  waveWinCrt_ = StartRoutine(OnWaveWinCrt());
}

// --- Kill reward -------------------------------------------------------------------------------

void GameManager::OnEnemyDeath(Enemy& enemy) {
  BattleSessionState* state = SessionState();
  if (state == nullptr) return;
  // A copy taken once, so the three rewards below are computed from the same stats.
  const Stats stats = Hero ? Hero->CurrentStats : Stats();
  if (enemy.KillCoreCurrency() > 0) {
    // A kill worth 4 Core with a multiplier of 0.25 gives 5. A roll of 0 still passes through the
    // lines below and changes no balance.
    const int core = Helper::RoundRandom(enemy.KillCoreCurrency() * (stats.CoreCurrencyMultiplier() + 1));
    SetCoreCurrency(CoreCurrency() + core);
    SessionWallet().Add(kCore, core);
    // Shown also for 0, so the player sees the roll.
    const CurrencyItemConfig* config = CurrencyConfig::Find(kCore);
    BattleScreens::Current().WorldText(enemy.StatusBarPosition(),
                                       fmt::format("+{}<sprite index={}>", core, config ? config->spriteIndex : 0),
                                       FlyColor(kCore));
  }
  if (enemy.KillMetaCurrency() > 0) {
    const int meta = Helper::RoundRandom(enemy.KillMetaCurrency() * (stats.MetaCurrencyMultiplier() + 1));
    // Nothing is paid here: the Meta is spread over pickups worth one unit each before doubling,
    // so a result of 3 spawns 3 of them.
    for (int i = 0; i < meta; ++i) SpawnMetaPickup(enemy.position());
  }
  ++state->KilledEnemy;
  ++state->WaveKilledEnemy;
  // Comes last because it can open a perk offer; by then the kill's currency and counters are
  // already in the record.
  SetTotalExp(TotalExp() + Helper::RoundRandom(enemy.KillExp() * (stats.ExpMultiplier() + 1)));
}

// --- Experience and perks --------------------------------------------------------------------

void GameManager::OnLevelUp() {
  // Experience can still change after a battle has ended, but an offer needs a running one.
  if (!bc) return;
  ++pendingOffers_;
  TryShowNextOffer();
}

void GameManager::TryShowNextOffer() {
  BattleScreens& screens = BattleScreens::Current();
  // Two level-ups in one frame (two kills by one blast) each get their offer, one after
  // the other: the next waits until the open one is closed.
  while (pendingOffers_ > 0 && bc && !screens.IsPerkChoiceVisible()) {
    // Counted off before the draw. An empty draw shows nothing and the loop goes on, so two
    // waiting offers with no perks left are both used up in one call.
    --pendingOffers_;
    const std::vector<std::shared_ptr<APerk>> offer = GetPerksForLevelUp();
    if (!offer.empty()) screens.ShowPerkChoice(offer);
  }
  // Offers still waiting when the battle ends are dropped, since their perks could no longer be
  // taken.
  if (!bc) pendingOffers_ = 0;
}

std::vector<std::shared_ptr<APerk>> GameManager::GetPerksForLevelUp() {
  const varnok::Level* level = Level.get();
  if (level == nullptr || !Session) return {};
  const std::shared_ptr<const GameSettings> settings = Settings();
  const std::vector<std::shared_ptr<APerk>> levelPerks = level->Perks();
  // A named empty list gives the reference below something to refer to when the level has no hero.
  const std::vector<std::shared_ptr<APerk>> none;
  const std::vector<std::shared_ptr<APerk>>& heroPerks = level->CurrentChar ? level->CurrentChar->perks : none;
  PerkOfferInput input;
  input.levelPerks = levelPerks;
  input.heroPerks = heroPerks;
  input.taken = Session->GetPerks();
  input.currentLevel = CurrentLevel();
  input.isTrial = level->isTrial;
  // A raw pointer: the local `settings` keeps the object alive until the draw returns.
  input.settings = settings.get();
  return PerkOffer::Draw(input);
}

void GameManager::AddPerk(std::shared_ptr<APerk> perk) {
  // After the battle the session stays for the popups, but a perk has nothing to act on.
  if (!perk || !Session || !bc) return;
  Session->AddPerk(perk);
  // The stats are recalculated after the perk has acted and before listeners are told, so
  // OnPerkAdd handlers read the new values.
  perk->Apply();
  if (const auto& calculate = BattleServices::Current().CalculateHeroStats) calculate();
  OnPerkAdd.Invoke();
}

// --- Routines ----------------------------------------------------------------------------------

engine::Routine GameManager::StopLevelTime(engine::Routine routine) {
  // Lives in the coroutine's frame, so its destructor runs both when the routine finishes and when
  // the engine destroys it unfinished.
  const TimeStopHold hold(Level);
  co_await routine;
}

engine::Routine GameManager::OnHeroDeathCrt(bool bSurrender, std::optional<Fought> fought) {
  // Leaving the other stages stops the clock in BattleStep, which counts time in the default stage
  // only.
  if (varnok::Level* level = Level.get()) level->ChangeLevelState(LevelState::Lose);
  // Has to happen here, because StopLevel below lets go of the controller.
  if (bc) bc->PlayerTarget = nullptr;
  // A wave routine still waiting on its banner or popup has no battle left to go on with.
  StopRoutine(waveWinCrt_);
  ClearBattleSave();
  CheckLevelRewards();
  StopLevel();
  // Sends the pickups still lying around on their way; the defeat branch later waits for them to
  // arrive.
  for (MetaCurrency* pickup : gameObject()->scene().FindObjectsOfType<MetaCurrency>()) pickup->Pickup();
  if (bSurrender) {
    BattleReading reading = ReadBattle();
    if (fought) {
      // Replaces only the clock and the kills; the rest of the reading still comes from the
      // session's record.
      reading.timer = fought->timer;
      reading.kills = fought->kills;
    }
    ProxyAnalytics::LevelEnd(ProxyAnalytics::RoundResult::Surrender, reading);
    ToLobby();
    // A surrender ends here: it is not counted as a lost session and shows no lose popup.
    co_return;
  }
  ++State().PlayerState.LoseSessionsCount;
  // The level is looked up again, and without one the break is skipped. The routine goes on only
  // after the break has finished.
  if (varnok::Level* level = Level.get()) co_await level->BreakTowerCrt();
  co_await engine::WaitForSecondsRealtime(kEndPause);
  // The pickups still flying pay into the battle when they arrive: the popup pays the Meta
  // they bring, and "Level End" reports that same amount.
  co_await engine::WaitWhile([this] { return IsMetaCurrencyInFlight(); });
  ProxyAnalytics::LevelEnd(ProxyAnalytics::RoundResult::Lose, ReadBattle());
  BattleScreens::Current().ShowRoundLose();
}

engine::Routine GameManager::OnRoundWinCrt() {
  ClearBattleSave();
  CheckLevelRewards();
  StopLevel();
  // Works after StopLevel because the Meta goes into the session's record, which outlives the
  // controller.
  ForceCollectAllMetaCurrency();
  AddWaveSessionRewards();
  // Sent after the pickups and the wave reward are paid, so the report includes them, and before
  // the level index moves, so it names the level just won.
  ProxyAnalytics::LevelEnd(ProxyAnalytics::RoundResult::Win, ReadBattle());
  co_await engine::WaitForSecondsRealtime(kEndPause);
  co_await StopLevelTime(BattleScreens::Current().EndWaveBanner());
  // Shown before the level index moves on, so it describes the level just won.
  BattleScreens::Current().ShowRoundWin();
  GameState& state = State();
  state.PlayerState.TimerRecord = 0;
  // Moving from 4 to 5 makes IsLevelComplete(4) true and lets the next StartLevel pick template 5,
  // or the last one if the list is shorter.
  ++state.LevelsState.Level;
  state.PlayerState.LevelAttemptCount = 0;
}

engine::Routine GameManager::OnWaveWinCrt() {
  // The battle goes on after a wave, so unlike a won level this neither stops the controller nor
  // clears the saved battle.
  ForceCollectAllMetaCurrency();
  AddWaveSessionRewards();
  co_await engine::WaitForSecondsRealtime(kEndPause);
  co_await StopLevelTime(BattleScreens::Current().EndWaveBanner());
  BattleScreens::Current().ShowWaveWin();
  // Waits for every popup, not just the wave's own, so one opened on top of it also delays the
  // next wave.
  co_await engine::WaitWhile([] { return BattleScreens::Current().IsAnyPopupVisible(); });
  // Leaving WinWave makes WaveWonTest active again and allows the clock to run; the hold taken for
  // the next banner keeps it still a little longer. The level may have been destroyed during the
  // waits, hence the test.
  if (varnok::Level* level = Level.get()) level->ChangeLevelState(LevelState::DefaultStage);
  co_await StopLevelTime(BattleScreens::Current().StartWaveBanner());
}

// --- Analytics readings ----------------------------------------------------------------------

ProgressReading GameManager::ReadProgress() const {
  const GameState& state = State();
  return {state.LevelsState.Level, state.PlayerState.LevelAttemptCount};
}

// Gathers the reading in two parts: progress and upgrade levels, available without a battle, and
// the figures from the session's record. Unset services leave their fields at the defaults.
BattleReading GameManager::ReadBattle() const {
  BattleReading reading;
  reading.progress = ReadProgress();
  const BattleServices& services = BattleServices::Current();
  if (services.LobbyUpgradeLevels) reading.lobbyLevels = services.LobbyUpgradeLevels();
  if (services.BattleUpgradeLevels) reading.battleLevels = services.BattleUpgradeLevels();
  if (services.FreeBattleUpgradeLevels) reading.freeLevels = services.FreeBattleUpgradeLevels();
  const BattleSessionState* state = SessionState();
  if (state == nullptr) return reading;
  reading.timer = state->Timer;
  reading.charLevel = state->CurrentLevel;
  reading.kills = state->KilledEnemy;
  // A currency that was never added has no entry, and the reading then keeps its default.
  if (const double* meta = state->CurrenciesState.CurrencyDictionary.Find(kMeta)) reading.metaCollected = *meta;
  if (const double* core = state->CurrenciesState.CurrencyDictionary.Find(kCore)) reading.coreCollected = *core;
  // From the record's names: the session's perk list is empty once the battle stopped.
  GameApp* app = GameApp::Current();
  for (const std::string& name : state->Perks) {
    const std::shared_ptr<APerk> perk = app ? app->assets().TryGet<APerk>(name) : nullptr;
    // A name that no longer leads to a perk asset is left out of the report.
    if (!perk) continue;
    PerkReading entry;
    // Perks of one line share the name of its first perk, so the reading groups them by that name
    // and tells them apart by their level.
    entry.line = PerkLine::FirstInLine(*perk)->AssetName(app->assets());
    entry.group = PerkOffer::TraitsOf(*perk).group;
    entry.analyticsName = perk->AnalyticsName();
    entry.level = PerkLine::Level(*perk);
    reading.perks.push_back(std::move(entry));
  }
  return reading;
}

}  // namespace varnok
