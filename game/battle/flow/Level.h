#pragma once
// A level: the scene object built from a level template, with the hero's tower and spawn
// point, the enemy spawn points, the range marker and the level's tables. A battle plays
// it as a timeline of waves on the battle clock; a boss at a wave's end opens a boss
// stage that holds the clock until the boss dies.
//
// Template layout: the root carries Level; `heroSpawnPoint`, `unitHolder` and `rangeObj`
// name nodes below it, `towerStages` lists node paths below the root (0 intact,
// 1 breaking, 2 broken), and the spawn points are the EnemySpawner nodes below the root.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"
#include "game/battle/flow/CharacterInfos.h"
#include "game/battle/flow/EnemySpawner.h"
#include "game/battle/flow/FlyButtonData.h"
#include "game/battle/flow/LevelInfo.h"
#include "game/battle/flow/LevelReward.h"
#include "game/battle/flow/LevelSpawner.h"
#include "game/battle/flow/LevelState.h"
#include "game/battle/flow/PerkWithCondition.h"
#include "game/battle/flow/SpawnTables.h"

namespace engine {
class ParticleEffect;
}  // namespace engine

namespace varnok {

class APerk;
class BattleController;
class Unit;
struct BattleSessionState;

class Level : public engine::Component {
 public:
  // What GetLeftWaveTime answers without a wave clock: the waves never end.
  static constexpr float kNoWaveClock = 1000;

  // --- Template ---------------------------------------------------------------------------
  engine::TemplateRef metaCurrencyTemplate;  // the Meta pickup kills drop
  engine::Ref<engine::Transform> heroSpawnPoint;
  engine::Ref<engine::Transform> unitHolder;  // parent of the hero, enemies and pickups
  engine::Ref<engine::ParticleEffect> upgradeFX;
  std::vector<std::string> towerStages;  // node paths below the level
  engine::Ref<engine::GameObject> rangeObj;
  bool isTrial = false;  // the hero trial: no wave clock, no win, no ultimate perks
  float spawnFactor = 2;
  std::vector<::varnok::SpawnData> spawnData;
  std::vector<SpawnDataBoss> spawnBossData;
  std::vector<::varnok::SpawnCount> spawnCount;
  std::vector<SpawnMult> spawnMults;
  std::vector<LevelReward> rewards;
  std::vector<std::shared_ptr<APerk>> _perks;
  std::vector<PerkWithCondition> _conditionPerks;
  std::vector<FlyButtonData> flyButtonDatas;
  std::shared_ptr<engine::Sprite> icon;
  std::string title;

  // --- Runtime ---------------------------------------------------------------------------
  // Held by a banner routine: the clock stands still while set.
  bool ForceTimeStop = false;
  std::shared_ptr<const CharInfo> CurrentChar;

  // Places the hero (returned) and prepares the spawner. `levelInfo` may be null.
  Unit* StartLevel(const std::shared_ptr<BattleController>& bc, std::shared_ptr<const CharInfo> hero,
                   std::shared_ptr<const LevelInfo> levelInfo);

  ::varnok::LevelState LevelState() const { return _levelState; }
  void ChangeLevelState(::varnok::LevelState state) { _levelState = state; }

  bool HasInfo() const { return _levelInfo != nullptr; }
  const LevelInfo* Info() const { return _levelInfo.get(); }
  const WaveData* CurrentWaveData() const { return _currentWaveData; }
  const std::vector<::varnok::SpawnData>& SpawnData() const;
  const std::vector<::varnok::SpawnCount>& SpawnCount() const;
  const std::vector<SpawnDataBoss>& SpawnBossData() const;
  const std::vector<SpawnMult>& SpawnMults() const { return spawnMults; }
  int WaveCount() const { return _levelInfo ? static_cast<int>(_levelInfo->WaveDatas.size()) : 0; }

  // Battle seconds left in the current wave on the level's cumulative timeline.
  float GetLeftWaveTime() const;
  bool IsCurrentWaveTimeEnded() const { return GetLeftWaveTime() <= 0; }
  bool IsTimeStop() const;
  bool IsAllBossesSpawned() const;
  // The wave indexed by WinWaves becomes current (none past the last wave); the wave's
  // counters start again.
  void UpdateCurrentWaveData();

  void SetTowerStage(int stage);
  // Tower stage 1, 0.25 s of battle time, tower stage 2.
  engine::Routine BreakTowerCrt();

  // The level's perks, then those of its conditional entries whose condition holds.
  std::vector<std::shared_ptr<APerk>> Perks() const;
  // The level's spawn points, found once.
  const std::vector<engine::Ref<EnemySpawner>>& Spawners();
  // Fits the range marker, the spawn points and the camera to the hero's range.
  void OnSessionUpgrade();

  engine::Transform* UnitHolder() const { return unitHolder.get(); }
  engine::Vector3 HeroPos() const;
  engine::ParticleEffect* UpgradeFX() const;
  ::varnok::LevelSpawner& LevelSpawner() { return _levelSpawner; }
  const std::vector<FlyButtonData>& FlyButtonDatas() const { return flyButtonDatas; }

  void Awake() override;

 private:
  // The running battle's record; null outside a battle.
  static BattleSessionState* SessionState();

  ::varnok::LevelState _levelState = ::varnok::LevelState::None;
  std::shared_ptr<const LevelInfo> _levelInfo;
  ::varnok::LevelSpawner _levelSpawner;
  const WaveData* _currentWaveData = nullptr;  // inside _levelInfo
  std::vector<engine::Ref<EnemySpawner>> _spawners;
  bool spawnersFound_ = false;
  std::vector<engine::Ref<engine::GameObject>> towerStageObjects_;
};

}  // namespace varnok
