#pragma once
// Fills a level with enemies, driven once per frame by the battle step with the battle
// clock. Normal enemies come one at a time from free spawn points, paced so the number
// alive approaches the count table's target; bosses come once the clock reaches their
// time, and may hold back normal spawning and the clock while they live.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/battle/flow/EnemySpawner.h"
#include "game/battle/flow/LevelState.h"
#include "game/battle/flow/SpawnTables.h"

namespace varnok {

class BattleController;
class Enemy;
class Level;

class LevelSpawner {
 public:
  struct Tables {
    std::vector<SpawnData> spawnData;
    std::vector<SpawnCount> spawnCount;
    std::vector<SpawnMult> spawnMults;
    std::vector<SpawnDataBoss> spawnBossData;
  };

  // Stores the tables, zeroes the counters, and turns every point to the tower with its
  // last spawn time at 0. `level` answers the wave's time left and owns the spawner.
  void Init(Tables tables, float spawnFactor, std::vector<engine::Ref<EnemySpawner>> spawners,
            engine::Ref<engine::Transform> unitHolder, bool isTrial, bool hasLevelInfo, engine::Ref<Level> level);

  // In DefaultStage only: one normal spawn try, then the bosses due.
  void SpawnEnemy(float timer, const std::shared_ptr<BattleController>& bc, LevelState levelState);

  int PreventTimeStopCounter() const { return _preventTimeStopCounter; }
  int PreventSpawnCounter() const { return _preventSpawnCounter; }
  // Enemies of the kind alive now.
  int AliveOf(const SpawnData& entry) const;
  const Tables& tables() const { return tables_; }

 private:
  void TrySpawnDefaultEnemy(float timer, const std::shared_ptr<BattleController>& bc);
  void TrySpawnBoss(float timer, const std::shared_ptr<BattleController>& bc);
  const SpawnMult* FindMult(float timer) const;
  // Draws a point among `points` by the time since each last spawned and marks it used.
  EnemySpawner* TakePoint(const std::vector<EnemySpawner*>& points, float timer);
  // Instantiates the enemy at the point; null (logged) when the template has no Enemy.
  Enemy* CreateEnemy(const engine::TemplateRef& unitTemplate, EnemySpawner& point, bool withRotation);
  void ApplyUnitData(Enemy& enemy, const UnitData& data) const;

  Tables tables_;
  float _spawnFactor = 2;
  // Alive counts by kind; the kinds are the entries of tables_.spawnData.
  std::unordered_map<const SpawnData*, int> _spawned;
  std::vector<engine::Ref<EnemySpawner>> _spawners;
  int _preventSpawnCounter = 0;
  int _preventTimeStopCounter = 0;
  engine::Ref<engine::Transform> _unitHolder;
  bool _isTrial = false;
  bool _hasLevelInfo = false;
  engine::Ref<Level> level_;
  // Configuration errors are reported once, not every frame they recur.
  bool reportedNoMult_ = false;
  bool reportedNoPoints_ = false;
};

}  // namespace varnok
