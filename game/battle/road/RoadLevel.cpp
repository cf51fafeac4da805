/*
 * Runs an endless road by sliding the level back while pieces are added at its ends and removed
 * off screen. In a frame, Update moves the hero and the level, retires pieces, counts down their
 * removal and lays new ones with their enemies, and LateUpdate then places the camera. The parts
 * list runs from bottom to top, and both NeedsPart and AddRoadPart treat its two ends as the open
 * joints. OnEnable saves the camera position that OnDisable restores.
 */
#include "game/battle/road/RoadLevel.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "game/battle/road/RoadPart.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Projectile.h"
#include "game/battle/units/Unit.h"
#include "game/core/HelperScene.h"

namespace varnok {

namespace {

bool OnScreen(const engine::Transform* link) { return link != nullptr && Helper::InScreen(link->gameObject()); }

// Moves `part` so that its anchor `from` lands on `to`.
void Join(RoadPart& part, const engine::Transform* from, const engine::Transform* to) {
  if (from == nullptr || to == nullptr) return;
  part.transform()->Translate(to->position() - from->position());
}

}  // namespace

void RoadLevel::Awake() { BC = std::make_shared<BattleController>(); }

void RoadLevel::OnEnable() {
  engine::Camera* camera = engine::Camera::main();
  cameraMain = camera != nullptr ? camera->gameObject() : nullptr;
  // Must be read before FollowHero moves the camera, or OnDisable would put it back at the hero.
  if (camera != nullptr) cameraPos = camera->transform()->position();
  FollowHero();
}

void RoadLevel::Start() {
  // Counting down keeps the remaining indices valid whether a destroyed child leaves the holder at
  // once or later.
  if (engine::Transform* holder = roadHolder.get())
    for (int i = holder->childCount() - 1; i >= 0; --i) engine::Destroy(holder->GetChild(i)->gameObject());
  parts.clear();
  // Pieces laid here bring no enemies, since SpawnEnemies is called from Update alone.
  for (int laid = 0; laid < kMaxPartsPerFrame && NeedsPart(); ++laid)
    if (AddRoadPart() == nullptr) break;
  if (Unit* hero = _hero.get()) SetUpUnit(*hero, true);
}

void RoadLevel::Update() {
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 step = engine::Vector3::forward() * (speed * dt);
  if (Unit* hero = _hero.get()) hero->transform()->Translate(step);
  // Undoes the hero's step for a hero parented under the level: its world position holds while the
  // road slides back by speed * dt, 0.02 at speed 1 and dt 0.02.
  transform()->Translate(-step);

  std::erase_if(parts, [](const engine::Ref<RoadPart>& p) { return !p; });
  for (auto it = parts.begin(); it != parts.end();) {
    RoadPart* part = it->get();
    // One joint in view keeps a piece. Dropping the others before NeedsPart runs lets the road's
    // ends be judged on what remains.
    if (OnScreen(part->LinkTop()) || OnScreen(part->LinkBottom())) {
      ++it;
      continue;
    }
    dying_.push_back({part->gameObject(), kPartDestroyDelay});
    it = parts.erase(it);
  }
  for (Dying& d : dying_) d.left -= dt;
  // Also drops entries whose piece is already gone, as the reference is then empty.
  std::erase_if(dying_, [](const Dying& d) {
    if (d.piece && d.left > 0) return false;
    engine::Destroy(d.piece.get());
    return true;
  });

  int laid = 0;
  while (NeedsPart()) {
    // The count is tested before it is raised, so 16 pieces pass and a seventeenth waits for the
    // next frame, which picks up from the same list.
    if (laid++ == kMaxPartsPerFrame) {
      if (!warnedCap_) engine::LogWarning("RoadLevel: {} pieces laid in one frame; the rest waits", kMaxPartsPerFrame);
      warnedCap_ = true;
      break;
    }
    RoadPart* part = AddRoadPart();
    if (part == nullptr) break;
    SpawnEnemies(*part);
  }
}

void RoadLevel::LateUpdate() { FollowHero(); }

void RoadLevel::OnDisable() {
  if (engine::GameObject* camera = cameraMain.get()) {
    camera->transform()->SetPosition(cameraPos);
    if (auto* view = camera->GetComponent<engine::Camera>()) view->InvalidateView();
  }
  for (Projectile* shot : gameObject()->GetComponentsInChildren<Projectile>(true)) engine::Destroy(shot->gameObject());
  if (BC) BC->RemoveAllEnemy();
  // Pieces on their way out go now: no routine of a sleeping level would destroy them later.
  for (Dying& d : dying_) engine::Destroy(d.piece.get());
  dying_.clear();
}

bool RoadLevel::NeedsPart() const {
  if (parts.empty()) return true;
  const RoadPart* first = parts.front().get();
  const RoadPart* last = parts.back().get();
  return (first != nullptr && OnScreen(first->LinkBottom())) || (last != nullptr && OnScreen(last->LinkTop()));
}

RoadPart* RoadLevel::AddRoadPart(const engine::RawAsset* tmpl) {
  if (tmpl == nullptr) {
    if (roadPartTemplates.empty()) {
      engine::LogError("RoadLevel: no road pieces to lay");
      return nullptr;
    }
    tmpl = roadPartTemplates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(roadPartTemplates.size())))].get();
    if (tmpl == nullptr) return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(*tmpl, roadHolder.get());
  RoadPart* part = object != nullptr ? object->GetComponent<RoadPart>() : nullptr;
  if (part == nullptr) {
    engine::LogError("RoadLevel: the road piece {} has no RoadPart", tmpl->path);
    engine::Destroy(object);
    return nullptr;
  }
  // A listed piece may have been destroyed since the last cleanup; without this the ends could be
  // null where their joints are read.
  std::erase_if(parts, [](const engine::Ref<RoadPart>& p) { return !p; });
  if (parts.empty()) {
    parts.emplace_back(part);
    return part;
  }
  RoadPart* first = parts.front().get();
  RoadPart* last = parts.back().get();
  // The bottom end goes first; if both ends are open, the loop in Start or Update comes back for
  // the top one.
  if (OnScreen(first->LinkBottom())) {
    Join(*part, part->LinkTop(), first->LinkBottom());
    // Inserting at the front keeps the list running from bottom to top, and the sibling order
    // follows.
    parts.insert(parts.begin(), part);
    object->transform()->SetAsFirstSibling();
  } else if (OnScreen(last->LinkTop())) {
    Join(*part, part->LinkBottom(), last->LinkTop());
    parts.emplace_back(part);
  }
  return part;
}

void RoadLevel::SpawnEnemies(const RoadPart& part) {
  for (const engine::Ref<RoadSpawner>& ref : part.Spawners()) {
    const RoadSpawner* spawner = ref.get();
    if (spawner == nullptr || spawner->enemyTemplates.empty()) continue;
    const engine::TemplateRef& tmpl =
        spawner->enemyTemplates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spawner->enemyTemplates.size())))];
    if (!tmpl) continue;
    engine::GameObject* object = engine::Instantiate(*tmpl, transform());
    Unit* enemy = object != nullptr ? object->GetComponent<Unit>() : nullptr;
    if (enemy == nullptr) {
      engine::Destroy(object);
      continue;
    }
    const engine::Vector3 at = spawner->transform()->position() + engine::Vector3::up() * 0.1f;
    object->transform()->SetPosition(at);
    // Facing the world's origin, turned about the vertical only.
    engine::Vector3 look = -at;
    look.y = 0;
    // A spawner straight above or below the origin gives a zero direction, which defines no
    // rotation; the enemy then keeps the one it was made with.
    if (look.sqrMagnitude() > 1e-10f) object->transform()->SetRotation(engine::Quaternion::LookRotation(look));
    SetUpUnit(*enemy, false);
  }
}

void RoadLevel::SetUpUnit(Unit& unit, bool hero) {
  unit.Setup(hero ? BattleSide::Friend : BattleSide::Enemy, BC, false, 1);
  unit.BattleStart();
}

void RoadLevel::FollowHero() {
  engine::GameObject* camera = cameraMain.get();
  const Unit* hero = _hero.get();
  if (camera == nullptr || hero == nullptr) return;
  camera->transform()->SetPosition(hero->transform()->position() + camPos);
  if (auto* view = camera->GetComponent<engine::Camera>()) view->InvalidateView();
}

}  // namespace varnok
