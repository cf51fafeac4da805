/*
 * Decides on each SpawnEnemy call whether normal enemies and bosses enter the battle. Normal
 * enemies fill the gap between the living count and the table's target, one per call at most,
 * while bosses come by time and are counted in the session record. Both paths take a point, create
 * the enemy, optionally write table stats, then call Setup and BattleStart. Death handlers undo
 * the counts and holds taken at spawn. Init must run first, since it supplies the tables, points
 * and owning level.
 */
#include "game/battle/flow/LevelSpawner.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/BattleScreens.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/Level.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Enemy.h"
#include "game/battle/units/UnitStatusBar.h"
#include "game/core/HelperRandom.h"

namespace varnok {

namespace {

BattleSessionState* SessionState() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->Session ? &gm->Session->State() : nullptr;
}

}  // namespace

// Resets everything kept per battle. _spawned is keyed by the addresses of entries in
// tables_.spawnData, so it is cleared with the table, which must not be resized or reordered while
// enemies from it live.
void LevelSpawner::Init(Tables tables, float spawnFactor, std::vector<engine::Ref<EnemySpawner>> spawners,
                        engine::Ref<engine::Transform> unitHolder, bool isTrial, bool hasLevelInfo,
                        engine::Ref<Level> level) {
  tables_ = std::move(tables);
  _spawnFactor = spawnFactor;
  _spawned.clear();
  _spawners = std::move(spawners);
  _unitHolder = unitHolder;
  _isTrial = isTrial;
  _hasLevelInfo = hasLevelInfo;
  level_ = level;
  _preventSpawnCounter = 0;
  _preventTimeStopCounter = 0;
  reportedNoMult_ = false;
  reportedNoPoints_ = false;
  for (const engine::Ref<EnemySpawner>& ref : _spawners) {
    EnemySpawner* point = ref.get();
    if (point == nullptr) continue;
    point->LastSpawnTimer = 0;
    // The negated position points from the spawn point to the world origin. A point already there
    // has no direction and keeps its rotation.
    const engine::Vector3 toTower = -point->transform()->position();
    if (toTower.magnitude() > 0.00001f) point->transform()->SetRotation(engine::Quaternion::LookRotation(toTower));
  }
}

// A kind that has not spawned yet has no map entry and counts as 0.
int LevelSpawner::AliveOf(const SpawnData& entry) const {
  const auto found = _spawned.find(&entry);
  return found == _spawned.end() ? 0 : found->second;
}

// Any state other than DefaultStage spawns nothing, so a boss stage brings no reinforcements.
void LevelSpawner::SpawnEnemy(float timer, const std::shared_ptr<BattleController>& bc, LevelState levelState) {
  if (levelState != LevelState::DefaultStage || !bc) return;
  TrySpawnDefaultEnemy(timer, bc);
  TrySpawnBoss(timer, bc);
}

// The first matching row wins, so table order settles overlapping time ranges.
const SpawnMult* LevelSpawner::FindMult(float timer) const {
  for (const SpawnMult& mult : tables_.spawnMults)
    if (mult.time.Check(timer)) return &mult;
  return nullptr;
}

EnemySpawner* LevelSpawner::TakePoint(const std::vector<EnemySpawner*>& points, float timer) {
  if (points.empty()) return nullptr;
  // The points idle longest are the likeliest.
  const int index =
      Helper::GetRandomIndexByWeight(points, [timer](const EnemySpawner* p) { return timer - p->LastSpawnTimer; },
                                     EngineRandom());
  EnemySpawner* point = points[static_cast<size_t>(index)];
  // This stamp lowers the point's weight for the next draw and also restarts the gap between
  // normal spawns, which is measured from the latest stamp of all points. A boss therefore delays
  // the next normal enemy too.
  point->LastSpawnTimer = timer;
  return point;
}

// Null means nothing usable was created; an object without an Enemy is destroyed so that it
// doesn't linger under the unit holder.
Enemy* LevelSpawner::CreateEnemy(const engine::TemplateRef& unitTemplate, EnemySpawner& point, bool withRotation) {
  if (!unitTemplate) {
    engine::LogError("LevelSpawner: a spawn entry without an enemy template");
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(*unitTemplate, _unitHolder.get());
  if (object == nullptr) return nullptr;
  object->transform()->SetPosition(point.transform()->position());
  if (withRotation) object->transform()->SetRotation(point.transform()->rotation());
  Enemy* enemy = object->GetComponent<Enemy>();
  if (enemy == nullptr) {
    engine::LogError("LevelSpawner: the template {} has no Enemy", unitTemplate->path);
    engine::Destroy(object);
  }
  return enemy;
}

// Used only when the level has table info; otherwise the template's own numbers stand. Damage and
// kill values are overwritten even by 0, unlike health.
void LevelSpawner::ApplyUnitData(Enemy& enemy, const UnitData& data) const {
  Stats& base = enemy.BaseStats();
  // A row without health (a boss row may leave it 0) keeps the template's: an enemy at 0
  // would die on its first hit. Its damage and kill values still come from the row.
  if (data.Hp > 0) base[StatType::MaxHp] = data.Hp;
  base[StatType::BonusDamage] = data.Dmg;
  enemy.SetBaseKillExp(data.Exp);
  enemy.SetBaseKillCoreCurrency(data.KillCoreCurrency);
  enemy.SetBaseKillMetaCurrency(data.KillMetaCurrency);
}

void LevelSpawner::TrySpawnDefaultEnemy(float timer, const std::shared_ptr<BattleController>& bc) {
  // Stays 0 when no row covers the clock, and then the check below returns without spawning.
  int target = 0;
  for (const SpawnCount& count : tables_.spawnCount)
    if (count.time.Check(timer)) {
      target = count.count;
      break;
    }
  const int alive = static_cast<int>(bc->GetEnemyAll(BattleSide::Friend).size());
  if (alive >= target) return;

  const SpawnMult* multEntry = FindMult(timer);
  if (multEntry == nullptr) {
    if (!reportedNoMult_)
      engine::LogError("LevelSpawner: no spawn multiplier covers the clock at {} s; nothing spawns", timer);
    reportedNoMult_ = true;
    return;
  }

  float lastSpawn = 0;
  for (const engine::Ref<EnemySpawner>& ref : _spawners)
    if (EnemySpawner* point = ref.get()) lastSpawn = std::max(lastSpawn, point->LastSpawnTimer);
  // The more enemies are missing, the shorter the wait. With factor 2 and target 5, one living
  // enemy gives 2 / 4 = 0.5 s and four give 2 s. The return above keeps the divisor at 1 or more.
  const float gap = _spawnFactor / static_cast<float>(target - alive);
  Level* level = level_.get();
  if (!(timer - lastSpawn > gap) || _preventSpawnCounter != 0 || level == nullptr || level->GetLeftWaveTime() <= 0)
    return;

  // Each living normal enemy holds the point it came from.
  std::vector<EnemySpawner*> free;
  for (const engine::Ref<EnemySpawner>& ref : _spawners) {
    EnemySpawner* point = ref.get();
    if (point == nullptr) continue;
    bool taken = false;
    for (Unit* unit : bc->GetEnemyAll(BattleSide::Friend))
      if (auto* enemy = dynamic_cast<Enemy*>(unit); enemy && enemy->Spawner.get() == point) taken = true;
    if (!taken) free.push_back(point);
  }
  // The point is stamped before a kind is chosen, so a call that finds no eligible kind still
  // starts a new gap.
  EnemySpawner* point = TakePoint(free, timer);
  if (point == nullptr) return;

  // A maxCount of 0 means no limit; otherwise the kind drops out while that many of it live.
  std::vector<const SpawnData*> kinds;
  for (const SpawnData& entry : tables_.spawnData)
    if (entry.time.Check(timer) && (entry.maxCount == 0 || entry.maxCount > AliveOf(entry))) kinds.push_back(&entry);
  if (kinds.empty()) return;
  const SpawnData* kind =
      kinds[static_cast<size_t>(Helper::GetRandomIndexByWeight(
          kinds, [](const SpawnData* e) { return e->spawnWeight; }, EngineRandom()))];

  Enemy* enemy = CreateEnemy(kind->unitTemplate, *point, true);
  if (enemy == nullptr) return;
  enemy->Spawner = engine::Ref<engine::Object>(point);
  // Base stats are written before the trial multiplier reads MaxHp and before Setup runs, so both
  // work from the table's health.
  if (_hasLevelInfo) ApplyUnitData(*enemy, kind->UnitData);

  float mult = multEntry->statMult;
  if (_isTrial) {
    // A trial enemy takes three of the hero's hits, whatever its kind.
    GameManager* gm = GameManager::Instance();
    Unit* hero = gm ? gm->Hero.get() : nullptr;
    const float baseHp = enemy->BaseStats().MaxHp();
    // With hero damage 20 and base health 150 this gives 60 / 150 = 0.4, replacing the table's
    // multiplier. Without a hero or base health it falls back to 1.
    mult = hero != nullptr && baseHp > 0 ? hero->CurrentStats.BonusDamage() * 3 / baseHp : 1;
  }
  enemy->Setup(BattleSide::Enemy, bc, false, mult);
  enemy->BattleStart();

  // Counted only once the enemy exists; the death handler lowers the same entry, which frees a
  // place under maxCount.
  ++_spawned[kind];
  const engine::Ref<Enemy> enemyRef(enemy);
  // The handler may run after the level is gone, so it holds references it can test instead of
  // `this`.
  const engine::Ref<Level> owner = level_;
  (void)enemy->OnDeath.Subscribe([enemyRef, owner, kind] {
    if (GameManager* gm = GameManager::Instance())
      if (Enemy* dead = enemyRef.get()) gm->OnEnemyDeath(*dead);
    if (Level* alive = owner.get()) --alive->LevelSpawner()._spawned[kind];
  });
}

void LevelSpawner::TrySpawnBoss(float timer, const std::shared_ptr<BattleController>& bc) {
  BattleSessionState* state = SessionState();
  if (state == nullptr || tables_.spawnBossData.empty()) return;

  std::vector<const SpawnDataBoss*> ordered;
  for (const SpawnDataBoss& boss : tables_.spawnBossData) ordered.push_back(&boss);
  // Stable, so bosses with equal times keep table order and the skip count below passes over the
  // same rows on each call.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const SpawnDataBoss* a, const SpawnDataBoss* b) { return a->time < b->time; });
  // Due once the clock reaches its time: a clock that stops exactly on a wave end must
  // still bring the boss of that wave, or the wave could be won without it.
  std::vector<const SpawnDataBoss*> due;
  // BossSpawned says how many of the earliest rows are already handled. With bosses at 60, 120 and
  // 180 s, one spawned and the clock at 130, the first is skipped, the second is due and the third
  // waits.
  int skipped = 0;
  for (const SpawnDataBoss* boss : ordered) {
    if (!(boss->time <= timer)) continue;
    if (skipped < state->BossSpawned) {
      ++skipped;
      continue;
    }
    due.push_back(boss);
  }
  if (due.empty()) return;

  std::vector<EnemySpawner*> points;
  for (const engine::Ref<EnemySpawner>& ref : _spawners)
    if (EnemySpawner* point = ref.get()) points.push_back(point);
  if (points.empty()) {
    if (!reportedNoPoints_) engine::LogError("LevelSpawner: a boss is due but the level has no spawn points");
    reportedNoPoints_ = true;
    return;
  }

  const SpawnMult* multEntry = FindMult(timer);
  // Unlike normal enemies, a boss still spawns when no multiplier row fits, with factor 1.
  const float mult = multEntry ? multEntry->statMult : 1;
  for (const SpawnDataBoss* boss : due) {
    // Bosses ignore whether a point is occupied. The stamp gives a point weight 0 for the rest of
    // this call, which steers bosses due together to different points.
    EnemySpawner* point = TakePoint(points, timer);
    Enemy* enemy = CreateEnemy(boss->unitTemplate, *point, false);
    if (enemy == nullptr) {
      // Counted all the same: a broken entry must not hold the wave for ever.
      ++state->BossSpawned;
      continue;
    }
    if (_hasLevelInfo) ApplyUnitData(*enemy, boss->unitData);
    enemy->Setup(BattleSide::Enemy, bc, boss->IsBoss(), mult);
    enemy->BattleStart();

    const engine::Ref<Enemy> enemyRef(enemy);
    const engine::Ref<Level> owner = level_;
    // Copied out so the handler doesn't read the table row when the boss dies.
    const bool disableSpawn = boss->disableSpawn;
    const bool timeStop = boss->timeStop;
    const bool isBoss = boss->IsBoss();
    (void)enemy->OnDeath.Subscribe([enemyRef, owner, disableSpawn, timeStop, isBoss] {
      if (BattleSessionState* s = SessionState()) ++s->BossKilled;
      if (GameManager* gm = GameManager::Instance())
        if (Enemy* dead = enemyRef.get()) gm->OnEnemyDeath(*dead);
      if (Level* alive = owner.get()) {
        ::varnok::LevelSpawner& spawner = alive->LevelSpawner();
        // Lowers the holds raised after the spawn below. They are counters because bosses can
        // overlap: with two such bosses alive, spawning or the clock resumes only after both die.
        if (disableSpawn) --spawner._preventSpawnCounter;
        if (timeStop) --spawner._preventTimeStopCounter;
      }
      if (isBoss) BattleScreens::Current().ClearBoss();
    });

    // Without this the same row would be due again on the next call.
    ++state->BossSpawned;
    if (disableSpawn) ++_preventSpawnCounter;
    if (timeStop) ++_preventTimeStopCounter;
    // Rows of the boss table that are not real bosses skip the boss display and keep their own
    // status bar.
    if (isBoss) {
      BattleScreens::Current().ShowBoss(*enemy);
      if (UnitStatusBar* bar = enemy->unitStatusBar.get()) bar->gameObject()->SetActive(false);
    }
  }
}

}  // namespace varnok
