#pragma once
// The game's flow, one scene object: at start-up it sends a new player straight into the
// tutorial battle or opens the lobby; it switches between the lobby and a battle, starts
// a normal, a resumed or a hero-trial level, owns the running battle (controller, session,
// level object, hero), drives it every frame, pays the kill and wave rewards, turns the
// experience into hero levels with their perk offers, and runs the end-of-battle routines.
//
// Its routines (the end routines, the banners, the routines perks host here) are hosted
// on this component: a win test stops all of them at once. Waits of the popups' pace count
// real time; the tower break and the pickups count battle time.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"
#include "game/battle/flow/CharacterInfos.h"
#include "game/battle/flow/CheatsManager.h"
#include "game/battle/flow/EverySecondTimer.h"
#include "game/battle/flow/LevelInfo.h"
#include "game/battle/flow/LevelReward.h"
#include "game/core/GameSettings.h"
#include "game/services/AnalyticsReadings.h"

namespace varnok {

class APerk;
class BattleController;
class BattleSession;
class CurrencyHolder;
class Enemy;
class Level;
class Unit;
struct BattleSessionState;
struct GameState;

class GameManager : public engine::Component {
 public:
  // The one live manager; null until the first manager wakes.
  static GameManager* Instance();

  // --- Scene ------------------------------------------------------------------------------
  // Scenery shown in the lobby and hidden during a battle.
  engine::Ref<engine::GameObject> roadLevel;
  float _waveScaleTextMultiplier = 3;  // scale of the wave pay-out texts
  float _waveTextTime = 1.5f;          // their life in seconds

  // --- Runtime ---------------------------------------------------------------------------
  EverySecondTimer everySecondTimer;
  CheatsManager _cheatsManager;  // the developer keys, first in every frame step
  // Set by the lobby's battle button; the lobby starts the battle one frame later.
  bool IsReadyStartBattle = false;
  // The per-frame action perks join, invoked with the scaled frame time while a battle runs.
  engine::Event<float> UpdateAction;
  float battleTickTimer = 0;  // seconds since the last "Battle tick"

  // The running battle. `bc` is present exactly while a battle runs; the level object and
  // the session stay after its end for the popups.
  engine::Ref<varnok::Level> Level;
  engine::Ref<Unit> Hero;
  std::shared_ptr<BattleSession> Session;
  std::shared_ptr<BattleController> bc;

  engine::Event<> OnBattleStart;
  engine::Event<> OnPerkAdd;
  engine::Event<> OnExpChange;
  engine::Event<> OnCoreCurrencyChange;

  int CurrentExp = 0;      // experience inside the current hero level
  int ExpToNextLevel = 0;  // the size of the current hero level

  // --- Derived ---------------------------------------------------------------------------
  int TotalExp() const;
  // Stores the experience and recomputes the hero's level; a level-up offers perks.
  void SetTotalExp(int value);
  int CoreCurrency() const;
  void SetCoreCurrency(int value);
  float Timer() const;
  int CurrentLevel() const;
  bool IsTutorialLevel() const;
  bool IsBattleSavePresent() const;
  // The chosen hero; the settings' default hero when the saved index names none.
  std::shared_ptr<const CharInfo> CurrentChar() const;
  void SetCurrentChar(const CharInfo* hero);
  engine::Transform* UnitHolder() const;
  bool IsGameSpeedUpAllowed() const { return true; }
  // Every level template's rewards, in play order.
  std::vector<LevelReward> AllLevelRewards() const;
  // The settings of the booted game; null without one.
  static std::shared_ptr<const GameSettings> Settings();

  // --- Lobby and battle ------------------------------------------------------------------
  // A hero's trial level with `hero`, the saved level without.
  void ToGame(std::shared_ptr<const CharInfo> hero = nullptr);
  // Destroys the level object, hides the battle screens and shows the lobby. Callers that
  // leave a running battle stop it first.
  void ToLobby();
  void StartLevel();
  void StartTrialLevel(std::shared_ptr<const CharInfo> hero);
  // Ends the running battle's logic: AI stopped, no controller, item perks cleared, taken
  // perks removed first-taken first. Nothing happens without a battle.
  void StopLevel();
  // Forgets the saved battle: it can no longer be resumed.
  void ClearBattleSave();
  // How long the player fought and what they killed, as a forfeit reports them: the pause
  // popup resets the battle's clock and kill count before it forfeits (a forfeit opens no
  // level reward), and "Level End" still tells what was played.
  struct Fought {
    float timer = 0;
    int kills = 0;
  };
  // The forfeit; `fought`, when given, stands in for the battle's own clock and kill count
  // in its "Level End".
  void HeroForceDeath(std::optional<Fought> fought = std::nullopt);
  bool IsLevelComplete(int levelIndex) const;
  bool IsLevelPlaying(int levelIndex) const;
  // The saved level's template; past the last level the last one repeats.
  engine::TemplateRef GetLevelTemplateForBattle() const;
  // The table record of the level template `levelName`; null (logged) when none.
  std::shared_ptr<const LevelInfo> GetLevelInfoForBattle(const std::string& levelName) const;
  // Opens every reward of the running level whose time the clock has reached.
  void CheckLevelRewards();
  // Every Meta pickup pays 1 before doubling and goes.
  void ForceCollectAllMetaCurrency();
  // Whether a Meta pickup is still on its way to the hero (it pays when it arrives).
  bool IsMetaCurrencyInFlight() const;
  // Pays the current wave's currency rewards into the battle's Meta, doubled.
  void AddWaveSessionRewards();

  // --- Rewards -----------------------------------------------------------------------------
  // Adds `value` (doubled with `isDoubled`) to the battle's Meta and the wave's count;
  // returns what was added.
  int AddSessionMetaCurrency(int value, bool isDoubled);
  // The kill reward, called by the spawner's death handler.
  void OnEnemyDeath(Enemy& enemy);
  // Spawns one Meta pickup that hops out of `from`.
  void SpawnMetaPickup(engine::Vector3 from);
  // The battle's wallet ("Core" and "Meta") over the session's record.
  CurrencyHolder SessionWallet() const;

  // --- Experience and perks --------------------------------------------------------------
  // Offers perks for a level-up; offers asked while one is open wait their turn.
  void OnLevelUp();
  std::vector<std::shared_ptr<APerk>> GetPerksForLevelUp();
  // Takes, applies and counts the perk; nothing without a running battle.
  void AddPerk(std::shared_ptr<APerk> perk);
  // Level-ups whose offer has not been shown yet.
  int PendingPerkOffers() const { return pendingOffers_; }

  // --- Routines ------------------------------------------------------------------------------
  // Holds the level's clock while `routine` runs.
  engine::Routine StopLevelTime(engine::Routine routine);
  engine::Routine OnHeroDeathCrt(bool bSurrender, std::optional<Fought> fought = std::nullopt);
  engine::Routine OnRoundWinCrt();
  engine::Routine OnWaveWinCrt();

  // The battle as analytics reads it.
  BattleReading ReadBattle() const;
  ProgressReading ReadProgress() const;

  // --- Engine ------------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;
  void OnDestroy() override;

 private:
  // Instantiates a level template and makes it the running battle's level, with a new
  // battle controller; null (and nothing changed) when the template has no Level.
  varnok::Level* SpawnLevel(const engine::RawAsset& tmpl, const char* what);
  BattleSessionState* SessionState() const;
  GameState& State() const;
  void BattleStep(float dt);
  void WavePayout(float dt);
  void FreeUpgradeRolls();
  void LevelWonTest();
  void WaveWonTest();
  bool NoEnemyLeft() const;
  // Steps 7 to 9 of a battle start, shared by normal and trial levels.
  void PrepareHero(bool trial);
  void ResumePerks();
  void RecomputeExp(bool allowLevelUp);
  void TryShowNextOffer();

  int pendingOffers_ = 0;
  engine::RoutineHandle waveWinCrt_;
  engine::ScopedSubscription heroDeath_;
  engine::ScopedSubscription heroHit_;
};

}  // namespace varnok
