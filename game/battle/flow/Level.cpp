/*
 * Runs the level side of a battle. Awake resolves the tower stage nodes. StartLevel then swaps in
 * the hero and the level info, loads the spawner with the matching tables and resets stage and
 * clock flags. During the battle the wave queries combine the level info with the session's
 * WinWaves and Timer, so UpdateCurrentWaveData has to run before there is a wave clock. The
 * session record is looked up on each call and may be null.
 */
#include "game/battle/flow/Level.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/core/HelperCompare.h"

namespace varnok {

void Level::Awake() {
  // Resolved once: the stages are nodes of this level, named by their paths below it.
  towerStageObjects_.clear();
  // A missing node still gets a null entry, so list positions keep matching stage numbers.
  for (const std::string& path : towerStages) {
    engine::Transform* node = transform()->Find(path);
    if (node == nullptr) engine::LogError("Level {}: no tower stage \"{}\"", gameObject()->name(), path);
    towerStageObjects_.emplace_back(node ? node->gameObject() : nullptr);
  }
}

BattleSessionState* Level::SessionState() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->Session ? &gm->Session->State() : nullptr;
}

// Returns null when no hero could be placed, yet the spawner, tower stage and level state are
// still prepared. The hero and level info are stored first because the code below reads them,
// including the table getters.
Unit* Level::StartLevel(const std::shared_ptr<BattleController>& bc, std::shared_ptr<const CharInfo> hero,
                        std::shared_ptr<const LevelInfo> levelInfo) {
  CurrentChar = std::move(hero);
  _levelInfo = std::move(levelInfo);
  // Points into the previous level info, so it is cleared along with it.
  _currentWaveData = nullptr;

  Unit* heroUnit = nullptr;
  if (engine::Transform* holder = unitHolder.get()) {
    // Copied first: destroying changes nothing until the frame ends, but keep the walk
    // independent of the list all the same.
    const std::vector<engine::GameObject*> children = holder->gameObject()->children();
    for (engine::GameObject* child : children) engine::Destroy(child);
    if (CurrentChar && CurrentChar->levelTemplate) {
      engine::GameObject* heroObject = engine::Instantiate(*CurrentChar->levelTemplate, holder);
      if (heroObject != nullptr) {
        heroObject->transform()->SetPosition(HeroPos());
        heroUnit = heroObject->GetComponent<Unit>();
      }
      if (heroUnit == nullptr) engine::LogError("Level {}: the hero's battle template has no Unit", gameObject()->name());
    } else {
      engine::LogError("Level {}: no hero, or a hero without a battle template", gameObject()->name());
    }
  } else {
    engine::LogError("Level {}: no unit holder", gameObject()->name());
  }
  if (heroUnit != nullptr) {
    heroUnit->Setup(BattleSide::Friend, bc, false, 1);
    if (bc) bc->SetHero(heroUnit);
  }

  LevelSpawner::Tables tables{SpawnData(), SpawnCount(), SpawnMults(), SpawnBossData()};
  // A fresh spawner drops the counts and holds of the last battle before Init fills it.
  _levelSpawner = ::varnok::LevelSpawner();
  _levelSpawner.Init(std::move(tables), spawnFactor, Spawners(), unitHolder, isTrial, HasInfo(), this);

  SetTowerStage(0);
  ForceTimeStop = false;
  ChangeLevelState(::varnok::LevelState::DefaultStage);
  return heroUnit;
}

const std::vector<SpawnData>& Level::SpawnData() const { return _levelInfo ? _levelInfo->SpawnData : spawnData; }
const std::vector<SpawnCount>& Level::SpawnCount() const { return _levelInfo ? _levelInfo->SpawnCount : spawnCount; }
const std::vector<SpawnDataBoss>& Level::SpawnBossData() const {
  return _levelInfo ? _levelInfo->SpawnBossData : spawnBossData;
}

// Sums the durations through the current wave and subtracts the battle clock. With waves of 30 and
// 40 s, WinWaves 1 and Timer 50, the end is 70 and 20 s remain. Once all waves are won, the min
// keeps the sum at the last wave's end. The result can be negative.
float Level::GetLeftWaveTime() const {
  const BattleSessionState* state = SessionState();
  if (!_levelInfo || _currentWaveData == nullptr || state == nullptr) return kNoWaveClock;
  const int waves = WaveCount();
  const int n = std::min(state->WinWaves + 1, waves);
  float end = 0;
  for (int i = 0; i < n; ++i) end += _levelInfo->WaveDatas[static_cast<size_t>(i)].Duration;
  return end - state->Timer;
}

// Without a wave clock the time left is 1000, so only a spawner hold or ForceTimeStop can stop
// time.
bool Level::IsTimeStop() const {
  return _levelSpawner.PreventTimeStopCounter() > 0 || ForceTimeStop || GetLeftWaveTime() <= 0;
}

// An empty boss table counts as all spawned, provided a session exists.
bool Level::IsAllBossesSpawned() const {
  const BattleSessionState* state = SessionState();
  return state != nullptr && state->BossSpawned >= static_cast<int>(SpawnBossData().size());
}

void Level::UpdateCurrentWaveData() {
  BattleSessionState* state = SessionState();
  if (_levelInfo && state != nullptr && state->WinWaves < WaveCount()) {
    state->WaveMetaCurrencyCollected = 0;
    state->WaveKilledEnemy = 0;
    // Stays valid because _levelInfo shares ownership of the record.
    _currentWaveData = &_levelInfo->WaveDatas[static_cast<size_t>(state->WinWaves)];
  } else {
    _currentWaveData = nullptr;
  }
}

// A stage outside the list switches every stage object off.
void Level::SetTowerStage(int stage) {
  for (size_t i = 0; i < towerStageObjects_.size(); ++i)
    if (engine::GameObject* object = towerStageObjects_[i].get()) object->SetActive(static_cast<int>(i) == stage);
}

engine::Routine Level::BreakTowerCrt() {
  // The level may be left while the routine waits; it then ends quietly.
  const engine::Ref<Level> self(this);
  SetTowerStage(1);
  co_await engine::WaitForSeconds(0.25f);
  if (Level* level = self.get()) level->SetTowerStage(2);
}

// Works on a copy, so conditional perks never pile up in _perks; conditions are tested again on
// each call.
std::vector<std::shared_ptr<APerk>> Level::Perks() const {
  std::vector<std::shared_ptr<APerk>> perks = _perks;
  for (const PerkWithCondition& entry : _conditionPerks)
    if (entry.perk && Helper::IsSafeDone(entry.condition)) perks.push_back(entry.perk);
  return perks;
}

const std::vector<engine::Ref<EnemySpawner>>& Level::Spawners() {
  // A flag, not an emptiness test, so a level without points is searched only once.
  if (!spawnersFound_) {
    // The level's own points: a level being left may still stand in the scene this frame.
    for (EnemySpawner* point : gameObject()->GetComponentsInChildren<EnemySpawner>(true)) _spawners.emplace_back(point);
    spawnersFound_ = true;
  }
  return _spawners;
}

void Level::OnSessionUpgrade() {
  if (isTrial) return;
  GameManager* gm = GameManager::Instance();
  Unit* hero = gm ? gm->Hero.get() : nullptr;
  if (hero == nullptr) return;
  const float range = hero->CurrentStats.Range();
  if (engine::GameObject* marker = rangeObj.get()) marker->transform()->SetLocalScale({range, range, range});

  const std::shared_ptr<const GameSettings> settings = GameManager::Settings();
  const float offset = settings ? settings->spawnRangeOffset : 1;
  // Keeps each point's direction from the origin and replaces its distance, so repeated upgrades
  // don't accumulate. With range 9 and offset 1, a point at (3, 0, 4) moves to (6, 0, 8), and the
  // camera size is at least 2 * 9 * 1.1 = 19.8. A point at the origin has no direction and stays
  // there.
  for (const engine::Ref<EnemySpawner>& ref : Spawners()) {
    EnemySpawner* point = ref.get();
    if (point == nullptr) continue;
    const engine::Vector3 position = point->transform()->position();
    const engine::Vector3 direction =
        position.magnitude() < 0.00001f ? engine::Vector3::zero() : position.normalized();
    point->transform()->SetPosition(direction * (range + offset));
  }

  if (engine::Camera* camera = engine::Camera::main())
    camera->orthographicSize = std::max(settings ? settings->cameraMinSize : 5.0f, 2 * range * 1.1f);
}

engine::Vector3 Level::HeroPos() const {
  return heroSpawnPoint ? heroSpawnPoint->position() : transform()->position();
}

engine::ParticleEffect* Level::UpgradeFX() const { return upgradeFX.get(); }

}  // namespace varnok
