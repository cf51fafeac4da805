/*
 * Moves the game between the lobby and a battle, and keeps the battle's figures where the rest of
 * the flow reads them. ToGame hides the road scenery and starts the saved level or a trial; both
 * paths spawn a level object, create a session over a record and prepare the hero before raising
 * OnBattleStart. Experience, Core and the clock live in that record, so their getters fall back to
 * a default when there is no session. `bc` marks a running battle: SpawnLevel sets it and
 * StopLevel drops it, while the session and level object outlast it. The order in a start matters,
 * since the currency and experience setters write through the session and the hero's stats depend
 * on perks applied earlier.
 */
#include "game/battle/flow/GameManager.h"

#include <algorithm>
#include <limits>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/GameApp.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/AssetsManager.h"
#include "game/battle/flow/BattleScreens.h"
#include "game/battle/flow/BattleServices.h"
#include "game/battle/flow/ExpCurve.h"
#include "game/battle/flow/FlowConditionContext.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelsConfig.h"
#include "game/battle/flow/MetaCurrency.h"
#include "game/battle/flow/PerkOffer.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/CameraShaker.h"
#include "game/battle/units/Unit.h"
#include "game/core/AutoSaveController.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/Facade.h"
#include "game/core/GameConstants.h"
#include "game/core/GameState.h"
#include "game/core/SaveManager.h"
#include "game/services/ProxyAnalytics.h"

namespace varnok {

namespace {

// A function-local static is built on first use, so it does not depend on the order in which
// statics of other source files are initialised.
engine::Ref<GameManager>& InstanceRef() {
  static engine::Ref<GameManager> instance;
  return instance;
}

// Awake hands out the address of this context, so it has to outlive the manager; static storage
// gives it that lifetime.
FlowConditionContext& Conditions() {
  static FlowConditionContext context;
  return context;
}

// Keys of the two currencies in the battle's wallet; kMeta also finds the player's own balance in
// StartLevel.
const std::string kCore(GameConstants::CurrencyCore);
const std::string kMeta(GameConstants::CurrencyMeta);

}  // namespace

GameManager* GameManager::Instance() { return InstanceRef().get(); }

std::shared_ptr<const GameSettings> GameManager::Settings() { return AssetsManager::Settings(); }

GameState& GameManager::State() const { return Facade::State(); }

// Not a test for a running battle: StopLevel leaves Session set, so this goes on returning the
// finished battle's record until the next start replaces it. Test `bc` to learn whether a battle
// runs.
BattleSessionState* GameManager::SessionState() const { return Session ? &Session->State() : nullptr; }

// --- Engine ----------------------------------------------------------------------------------

void GameManager::Awake() {
  // The first manager to wake keeps the place. A later one changes nothing here and removes itself
  // in Start.
  if (InstanceRef()) return;
  InstanceRef() = this;
  ConditionContext::SetCurrent(&Conditions());
}

void GameManager::Start() {
  // A duplicate leaves before it touches the frame rate, the autosave or the screens, which belong
  // to the live manager.
  if (Instance() != this) {
    engine::Destroy(gameObject());
    return;
  }
  // The front end paces its frames to the target; the tween pool only needs its room reserved.
  engine::Application::SetTargetFrameRate(60);
  if (engine::TweenManager* tweens = engine::Tweens::Manager()) tweens->SetCapacity(5000);
  // Reading the saved game makes sure the autosave exists; it saves at the settings' pace.
  const bool tutorial = IsTutorialLevel();
  if (const std::shared_ptr<const GameSettings> settings = Settings())
    for (AutoSaveController* autosave : gameObject()->scene().FindObjectsOfType<AutoSaveController>(true))
      autosave->autoSavePeriod = settings->AutoSavePeriod;
  if (tutorial) {
    // A null hero selects the saved level in ToGame, which for a tutorial save is the first
    // template.
    ToGame(nullptr);
  } else {
    ToLobby();
    BattleScreens::Current().TryShowActiveOffer();
  }
}

void GameManager::OnDestroy() {
  // Going away, a duplicate must not clear the context that the live manager installed.
  if (Instance() == this) ConditionContext::SetCurrent(nullptr);
  // The death callback captures this manager, so a hero that outlives it must not be able to call
  // back.
  heroDeath_.Unsubscribe();
  heroHit_.Unsubscribe();
}

void GameManager::OnApplicationFocus(bool focus) {
  BattleScreens& screens = BattleScreens::Current();
  // Pauses on losing focus only; regaining it changes nothing here, so the player resumes by hand.
  // With a popup already open, no pause screen is put on top.
  if (!focus && bc && !screens.IsAnyPopupVisible()) screens.ShowPause();
}

// --- Derived -----------------------------------------------------------------------------------

int GameManager::TotalExp() const {
  const BattleSessionState* state = SessionState();
  return state ? state->TotalExp : 0;
}

// The total is stored first because RecomputeExp reads it back from the record. Without a session
// the value is dropped and no event fires.
void GameManager::SetTotalExp(int value) {
  BattleSessionState* state = SessionState();
  if (state == nullptr) return;
  state->TotalExp = value;
  RecomputeExp(true);
}

// Derives the hero's level and the progress inside it from the total experience. With allowLevelUp
// false the stored level stays as it is and no perks are offered, which is what a resumed battle
// needs.
void GameManager::RecomputeExp(bool allowLevelUp) {
  BattleSessionState* state = SessionState();
  if (state == nullptr) return;
  const std::shared_ptr<const GameSettings> settings = Settings();
  // Without settings the curve falls back to a base of 10 and a factor of 1.2.
  const ExpCurve curve(settings ? settings->baseLevelExp : 10, settings ? settings->baseLevelExpMult : 1.2f);
  const ExpProgress progress = curve.Evaluate(state->TotalExp);
  CurrentExp = progress.currentExp;
  ExpToNextLevel = progress.expToNextLevel;
  // One offer however many levels were crossed; the level never goes down.
  if (allowLevelUp && state->CurrentLevel < progress.level) {
    // Stored before OnLevelUp, because the perk draw reads CurrentLevel(). A record at level 2
    // whose experience now gives level 5 goes straight to 5, and OnLevelUp runs once.
    state->CurrentLevel = progress.level;
    OnLevelUp();
  }
  // Raised after the level is settled, and also when no level was gained, so listeners can rely on
  // it for every recomputation.
  OnExpChange.Invoke();
}

int GameManager::CoreCurrency() const {
  const BattleSessionState* state = SessionState();
  return state ? state->CoreCurrency : 0;
}

// Sets the spendable balance alone. Income is also added to SessionWallet by the code that earns
// it, and that second total is what ReadBattle reports as collected; the starting currency is
// therefore not counted there.
void GameManager::SetCoreCurrency(int value) {
  BattleSessionState* state = SessionState();
  if (state == nullptr) return;
  state->CoreCurrency = value;
  OnCoreCurrencyChange.Invoke();
}

float GameManager::Timer() const {
  const BattleSessionState* state = SessionState();
  return state ? state->Timer : 0;
}

int GameManager::CurrentLevel() const {
  const BattleSessionState* state = SessionState();
  return state ? state->CurrentLevel : 1;
}

// Zero and negative saved indexes both count as the tutorial, matching the clamp in
// GetLevelTemplateForBattle that sends them to the first template.
bool GameManager::IsTutorialLevel() const { return State().LevelsState.Level <= 0; }

// Turns false as soon as a saved battle is resumed, because StartLevel detaches the record it
// continues from.
bool GameManager::IsBattleSavePresent() const { return State().BattleSessionState != nullptr; }

// Tries the saved index, then the default hero, then the first entry of the list. Callers must
// still handle null, which comes back without settings or with an empty list.
std::shared_ptr<const CharInfo> GameManager::CurrentChar() const {
  const std::shared_ptr<const GameSettings> settings = Settings();
  if (!settings || !settings->CharacterInfos) return nullptr;
  const CharacterInfos& heroes = *settings->CharacterInfos;
  const int index = State().PlayerState.CurrentCharacter;
  if (const auto& hero = heroes.At(index)) return hero;
  // The list may have lost heroes since the save was written.
  if (const auto& fallback = heroes.At(settings->defaultCharacter)) {
    engine::LogWarning("GameManager: hero index {} names no hero; playing the default hero {}", index,
                       settings->defaultCharacter);
    return fallback;
  }
  engine::LogError("GameManager: neither hero index {} nor the default hero {} names a hero", index,
                   settings->defaultCharacter);
  return heroes.infos.empty() ? nullptr : heroes.infos.front();
}

// The choice is saved as an index into the hero list, so reordering that list changes which hero a
// save refers to. A hero outside the list leaves the earlier choice in place and saves nothing.
void GameManager::SetCurrentChar(const CharInfo* hero) {
  const std::shared_ptr<const GameSettings> settings = Settings();
  if (!settings || !settings->CharacterInfos) return;
  const int index = settings->CharacterInfos->IndexOf(hero);
  if (index < 0) return;
  State().PlayerState.CurrentCharacter = index;
  SaveManager::SaveNow();
}

engine::Transform* GameManager::UnitHolder() const { return Level ? Level->UnitHolder() : nullptr; }

std::vector<LevelReward> GameManager::AllLevelRewards() const {
  std::vector<LevelReward> all;
  const std::shared_ptr<const GameSettings> settings = Settings();
  if (!settings || !settings->LevelsConfig) return all;
  for (const engine::TemplateRef& tmpl : settings->LevelsConfig->LevelTemplates) {
    // Empty slots are skipped, since the template is dereferenced next.
    if (!tmpl) continue;
    const std::vector<LevelReward> levelRewards = LevelReward::OfTemplate(*tmpl);
    all.insert(all.end(), levelRewards.begin(), levelRewards.end());
  }
  return all;
}

// --- Lobby and battle ---------------------------------------------------------------------------

void GameManager::ToGame(std::shared_ptr<const CharInfo> hero) {
  if (engine::GameObject* road = roadLevel.get()) road->SetActive(false);
  if (hero) {
    // `hero` is moved into the call and must not be read after it.
    StartTrialLevel(std::move(hero));
    BattleScreens::Current().ShowBattleScreen(true);
  } else {
    StartLevel();
    BattleScreens::Current().ShowBattleScreen(false);
  }
}

void GameManager::ToLobby() {
  if (varnok::Level* level = Level.get()) engine::Destroy(level->gameObject());
  // Cleared at once, so the frame step and the win tests, which return on a null level, stop
  // working on the destroyed object. Session is left alone.
  Level = nullptr;
  BattleScreens& screens = BattleScreens::Current();
  screens.HideBattleScreens();
  screens.ShowLobby();
  if (engine::GameObject* road = roadLevel.get()) road->SetActive(true);
}

engine::TemplateRef GameManager::GetLevelTemplateForBattle() const {
  const std::shared_ptr<const GameSettings> settings = Settings();
  // An empty list has to be refused here: `last` below would be -1, and std::clamp is undefined
  // when its upper bound is under its lower one.
  if (!settings || !settings->LevelsConfig || settings->LevelsConfig->LevelTemplates.empty()) {
    engine::LogError("GameManager: the level list has no level templates");
    return nullptr;
  }
  const auto& templates = settings->LevelsConfig->LevelTemplates;
  // Past the last level the last one repeats; a negative saved index plays the first.
  const int last = static_cast<int>(templates.size()) - 1;
  // With 5 templates `last` is 4, so a saved 7 plays index 4, a saved 2 plays index 2 and a saved
  // -1 plays index 0.
  const int index = std::clamp(State().LevelsState.Level, 0, last);
  return templates[static_cast<size_t>(index)];
}

std::shared_ptr<const LevelInfo> GameManager::GetLevelInfoForBattle(const std::string& levelName) const {
  const std::shared_ptr<const GameSettings> settings = Settings();
  if (settings && settings->LevelsConfig) {
    const std::shared_ptr<const LevelsConfig> config = settings->LevelsConfig;
    // The first matching name wins. The returned pointer refers to an element inside the config
    // but shares ownership of the whole config, so the record stays valid while the caller holds
    // it.
    for (const LevelInfo& info : config->Levels)
      if (info.LevelName == levelName) return std::shared_ptr<const LevelInfo>(config, &info);
  }
  engine::LogError("Not found levelInfo. Id = {}", levelName);
  return nullptr;
}

varnok::Level* GameManager::SpawnLevel(const engine::RawAsset& tmpl, const char* what) {
  // Kept local until the template has proved to hold a Level, so a failed spawn leaves the
  // previous `bc` and Level untouched.
  auto controller = std::make_shared<BattleController>();
  engine::GameObject* levelObject = engine::Instantiate(tmpl);
  varnok::Level* level = levelObject ? levelObject->GetComponent<varnok::Level>() : nullptr;
  if (level == nullptr) {
    engine::LogError("GameManager: the {} template {} has no Level", what, tmpl.path);
    // An object without a Level would otherwise stay in the scene with nothing owning it.
    if (levelObject != nullptr) engine::Destroy(levelObject);
    return nullptr;
  }
  bc = controller;
  // Offers still waiting from an earlier battle must not open in this one.
  pendingOffers_ = 0;
  // `bc` is set before the activation, so code that runs on it finds the new controller; `Level`
  // is assigned only afterwards.
  levelObject->SetActive(true);
  Level = level;
  return level;
}

void GameManager::StartLevel() {
  const std::shared_ptr<const GameSettings> settings = Settings();
  const engine::TemplateRef tmpl = GetLevelTemplateForBattle();
  // Leaves before anything is created, so a missing setting or template costs no running state.
  if (!settings || !tmpl) return;

  // 1-3: the controller, the level object, the hero.
  varnok::Level* level = SpawnLevel(*tmpl, "level");
  if (level == nullptr) return;
  // The template's own name field is the key into the level table; without a matching record the
  // level is started with a null info.
  const std::string levelName = tmpl->json.value("name", std::string());
  Hero = level->StartLevel(bc, CurrentChar(), GetLevelInfoForBattle(levelName));

  GameState& state = State();
  // The tutorial starts afresh even when a saved battle exists, and its new record takes the old
  // one's place.
  if (!state.BattleSessionState || IsTutorialLevel()) {
    // 4: a new battle, stored in the saved game so an interruption can resume it.
    auto record = std::make_shared<BattleSessionState>();
    // The saved game and the session share this one record, so whatever the battle changes in it
    // is already part of what gets saved.
    state.BattleSessionState = record;
    Session = std::make_shared<BattleSession>(record);
    // Both setters write through Session, so they have to follow its creation. Run earlier, they
    // would change the previous battle's record or do nothing.
    SetCoreCurrency(settings->startCurrency.GetValue(kCore));
    SetTotalExp(0);
  } else {
    // 5: a resumed battle. Bosses alive at the save come again; the clock moves back a
    // little so the player finds the battle as it was; the perks are applied again.
    Session = std::make_shared<BattleSession>(state.BattleSessionState);
    BattleSessionState& record = Session->State();
    // With 3 bosses spawned and 2 killed the counter returns to 2, so the third can spawn again.
    // Equal counters also keep BattleStep from entering the boss stage before a boss is there.
    record.BossSpawned = record.BossKilled;
    // With a step back of 10 seconds, a saved clock of 95 resumes at 85 and one of 4 resumes at 0,
    // not below.
    record.Timer = std::max(0.0f, record.Timer - settings->saveTimeBack);
    ResumePerks();
    RecomputeExp(false);
    // Detached: a resumed battle is not saved again, so an interruption now loses it.
    ClearBattleSave();
  }

  // 6-8.
  level->UpdateCurrentWaveData();
  // Placed after both branches, so the stats are calculated once a resumed battle's perks are
  // applied again.
  PrepareHero(false);
  if (Unit* hero = Hero.get()) {
    heroDeath_ = hero->OnDeath.Subscribe([this] {
      // A death after the battle ended (a burn, a projectile in flight) ends nothing.
      if (!bc) return;
      // The tower break in the lose routine counts battle time, so a changed time scale would
      // alter its length.
      engine::Time::SetTimeScale(1);
      StartRoutine(OnHeroDeathCrt(false));
    });
    heroHit_ = hero->OnHitAction.Subscribe([] {
      if (CameraShaker* shaker = CameraShaker::Instance()) shaker->Shake();
    });
  }

  // 9-11.
  battleTickTimer = 0;
  ++state.PlayerState.SessionsCount;
  // Raised before ReadProgress is called below. A won level resets the count to 0, so the first
  // attempt at the next one is reported as 1.
  ++state.PlayerState.LevelAttemptCount;
  BattleScreens& screens = BattleScreens::Current();
  screens.RebuildProgressBar();
  const BattleServices& services = BattleServices::Current();
  double walletMeta = 0;
  // This is the player's own wallet, not the battle's; a wallet without a Meta entry is reported
  // as 0.
  if (const double* meta = state.PlayerState.CurrenciesState.CurrencyDictionary.Find(kMeta)) walletMeta = *meta;
  ProxyAnalytics::LevelStart(ReadProgress(), walletMeta,
                             services.LobbyUpgradeLevels ? services.LobbyUpgradeLevels() : StatUpgradeLevels{});
  OnBattleStart.Invoke();
  // The level's clock is held while the opening banner runs, so the banner takes nothing from the
  // battle's time.
  StartRoutine(StopLevelTime(screens.StartWaveBanner()));
}

void GameManager::StartTrialLevel(std::shared_ptr<const CharInfo> hero) {
  const std::shared_ptr<const GameSettings> settings = Settings();
  if (!settings || !settings->LevelsConfig || !settings->LevelsConfig->TrialLevelTemplate) {
    engine::LogError("GameManager: no trial level template");
    return;
  }
  const engine::TemplateRef& tmpl = settings->LevelsConfig->TrialLevelTemplate;
  varnok::Level* level = SpawnLevel(*tmpl, "trial level");
  if (level == nullptr) return;
  // A trial has no record in the level table, hence the null info.
  Hero = level->StartLevel(bc, hero, nullptr);

  // A trial touches no progress: its record is never stored, and it costs the saved battle.
  ClearBattleSave();
  Session = std::make_shared<BattleSession>(std::make_shared<BattleSessionState>());
  SetCoreCurrency(settings->startCurrency.GetValue(kCore));
  SetTotalExp(0);

  PrepareHero(true);
  // A trial makes no subscriptions of its own, so the handlers of an earlier battle are dropped
  // here. The trial hero's death therefore starts no lose routine from this class.
  heroDeath_.Unsubscribe();
  heroHit_.Unsubscribe();
  battleTickTimer = 0;
  OnBattleStart.Invoke();
}

// Item perks come first so the stats can include them, and the hero's BattleStart follows the
// stats. The services are optional callbacks; an unset one is skipped. A trial raises no session
// upgrade.
void GameManager::PrepareHero(bool trial) {
  const BattleServices& services = BattleServices::Current();
  if (services.AddItemPerks) services.AddItemPerks();
  if (services.CalculateHeroStats) services.CalculateHeroStats();
  if (Unit* hero = Hero.get()) hero->BattleStart();
  if (varnok::Level* level = Level.get()) level->OnSessionUpgrade();
  if (!trial && services.RaiseSessionUpgrade) services.RaiseSessionUpgrade();
}

void GameManager::ResumePerks() {
  // The lines in order of first appearance, each applied once at its highest taken level:
  // the lower levels never ran in this run, so nothing of them is removed first.
  std::vector<const APerk*> lines;
  std::vector<std::shared_ptr<APerk>> last;
  for (const std::shared_ptr<APerk>& perk : Session->GetPerks()) {
    if (!perk) continue;
    // The first perk of a line serves as the line's identity, compared by address.
    const APerk* first = PerkLine::FirstInLine(*perk);
    const auto found = std::find(lines.begin(), lines.end(), first);
    if (found == lines.end()) {
      lines.push_back(first);
      last.push_back(perk);
    } else {
      // A later perk of the same line replaces the earlier one but keeps its place. Taken as A1,
      // B1, A2, the perks are applied as A2, then B1. This relies on the session listing a line's
      // levels in rising order.
      last[static_cast<size_t>(found - lines.begin())] = perk;
    }
  }
  // Applied directly, because the session already holds these perks and AddPerk would take them a
  // second time.
  for (const std::shared_ptr<APerk>& perk : last) perk->Apply();
}

void GameManager::StopLevel() {
  // `bc` doubles as the guard: a second call finds it empty and returns, so the perks are not
  // removed twice.
  if (!bc) return;
  bc->StopAllAI();
  // Dropped before the perks are cleared, so code reacting to their removal already sees that no
  // battle runs, and AddPerk refuses new ones.
  bc.reset();
  const BattleServices& services = BattleServices::Current();
  if (services.ClearItemPerks) services.ClearItemPerks();
  if (Session) Session->RemovePerks();
}

// Releases the saved game's hold on the record only; a session still using it keeps it alive
// through its own pointer.
void GameManager::ClearBattleSave() { State().BattleSessionState.reset(); }

void GameManager::HeroForceDeath(std::optional<Fought> fought) {
  if (!bc) {
    engine::LogWarning("GameManager: a forfeit with no battle running does nothing");
    return;
  }
  // Surrender shares the lose routine but takes a branch without waits, which ends in the lobby.
  StartRoutine(OnHeroDeathCrt(true, fought));
}

// The saved level is the next one to play: with 3 saved, indexes 0, 1 and 2 are complete and 3 is
// not.
bool GameManager::IsLevelComplete(int levelIndex) const { return levelIndex < State().LevelsState.Level; }

bool GameManager::IsLevelPlaying(int levelIndex) const {
  return levelIndex == State().LevelsState.Level && bc != nullptr;
}

void GameManager::CheckLevelRewards() {
  varnok::Level* level = Level.get();
  if (level == nullptr) return;
  std::vector<std::string>& open = State().LevelsState.LevelReward_Open;
  const float timer = Timer();
  // A reward set at 60 opens once the clock shows 60 or more. The search for its id keeps an
  // already opened reward from being listed twice.
  for (const LevelReward& reward : level->rewards)
    if (reward.time <= timer && std::find(open.begin(), open.end(), reward.id) == open.end()) open.push_back(reward.id);
}

void GameManager::ForceCollectAllMetaCurrency() {
  // A pickup pays only when Collect() returns true. Three that do add 3 × 2 = 6 Meta.
  for (MetaCurrency* pickup : gameObject()->scene().FindObjectsOfType<MetaCurrency>())
    if (pickup->Collect()) AddSessionMetaCurrency(1, true);
}

bool GameManager::IsMetaCurrencyInFlight() const {
  for (const MetaCurrency* pickup : gameObject()->scene().FindObjectsOfType<MetaCurrency>())
    if (pickup->IsFlying()) return true;
  return false;
}

void GameManager::AddWaveSessionRewards() {
  const varnok::Level* level = Level.get();
  const WaveData* wave = level ? level->CurrentWaveData() : nullptr;
  if (wave == nullptr) return;
  for (const TRewardData& configured : wave->Rewards) {
    const TRewardData reward = configured.Copy();
    if (reward.type == RewardType::Currency) {
      // The amount is doubled, so a count of 25 adds 50. The reward's currency name is not
      // consulted: whatever has the Currency type is paid as Meta.
      AddSessionMetaCurrency(reward.count, true);
    } else {
      engine::LogError("GameManager: wave {} has a reward that is not a currency ({}); wave rewards pay Meta only",
                       wave->Id, reward.data1);
    }
  }
}

// --- Rewards -------------------------------------------------------------------------------------

CurrencyHolder GameManager::SessionWallet() const {
  BattleSessionState* state = SessionState();
  return state ? CurrencyHolder(state->CurrenciesState) : CurrencyHolder();
}

int GameManager::AddSessionMetaCurrency(int value, bool isDoubled) {
  // The limit is tested before multiplying, since signed overflow is undefined. With a 32-bit int,
  // 5 becomes 10, while values above 1073741823 become 2147483647.
  if (isDoubled) value = value > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max() : value * 2;
  BattleSessionState* state = SessionState();
  // Nothing was stored without a session, so 0 is reported even for a positive value.
  if (state == nullptr) return 0;
  SessionWallet().Add(kMeta, value);
  state->WaveMetaCurrencyCollected += value;
  return value;
}

void GameManager::SpawnMetaPickup(engine::Vector3 from) {
  varnok::Level* level = Level.get();
  if (level == nullptr || !level->metaCurrencyTemplate || level->UnitHolder() == nullptr) return;
  engine::GameObject* object = engine::Instantiate(*level->metaCurrencyTemplate, level->UnitHolder());
  if (object == nullptr) return;
  object->transform()->SetPosition(from);
  // The pickup hops away from the world's origin. A position almost at the origin has no usable
  // direction, so only the random part below moves it.
  const engine::Vector3 outward = from.magnitude() < 0.00001f ? engine::Vector3::zero() : from.normalized();
  // From (3, 0, 4) the direction is (0.6, 0, 0.8), which puts the centre of the landing area at
  // (3.3, 0, 4.4); the random offset then spreads several pickups of one kill apart.
  engine::Vector3 landing = from + outward * 0.5f + engine::Random::insideUnitSphere() * 0.5f;
  // The random offset also has a vertical part; resetting it makes the pickup land at the height
  // it started from.
  landing.y = from.y;
  if (MetaCurrency* pickup = object->GetComponent<MetaCurrency>()) pickup->Hop(from, landing);
  else engine::LogError("GameManager: the Meta pickup template has no MetaCurrency");
}

}  // namespace varnok
