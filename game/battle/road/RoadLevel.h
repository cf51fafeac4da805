#pragma once
// The road mode: an endless-runner battle of its own. The hero walks up an endless road
// (world +z) while the level slides back under it, so the hero stays where the camera
// looks; pieces are laid ahead of and behind the screen as their joints come into view,
// each new piece brings the enemies of its spawners, and pieces that leave the screen go a
// second later. It has its own battle controller and touches nothing of the main battle.
//
// The camera follows the hero by position (at camPos from it) and is never its child, so
// nothing that happens to the hero takes the camera with it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"

namespace varnok {

class BattleController;
class RoadPart;
class Unit;

class RoadLevel : public engine::Component {
 public:
  // The most pieces laid in one frame: a road of pieces too short to reach past the
  // screen's edge would otherwise be laid for ever.
  static constexpr int kMaxPartsPerFrame = 16;
  static constexpr float kPartDestroyDelay = 1;  // seconds of battle time

  // --- Scene ------------------------------------------------------------------------------
  float speed = 1;
  engine::Vector3 camPos{0, -2, 3};
  engine::Ref<engine::Transform> roadHolder;
  std::vector<engine::TemplateRef> roadPartTemplates;
  engine::Ref<Unit> _hero;

  // --- Runtime ------------------------------------------------------------------------------
  std::vector<engine::Ref<RoadPart>> parts;  // the listed pieces, bottom first
  engine::Vector3 cameraPos;                 // where the camera stood before the mode
  engine::Ref<engine::GameObject> cameraMain;
  std::shared_ptr<BattleController> BC;

  // Lays a piece (`tmpl`, else one drawn uniformly): the first stays where it is made; a
  // later one joins below the first piece when that piece's bottom joint is on screen,
  // else above the last when its top joint is; with neither it is left unlisted.
  RoadPart* AddRoadPart(const engine::RawAsset* tmpl = nullptr);
  // Pieces taken off the road and waiting for their delayed destroy.
  size_t PartsWaitingToGo() const { return dying_.size(); }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool NeedsPart() const;
  void SpawnEnemies(const RoadPart& part);
  void FollowHero();
  void SetUpUnit(Unit& unit, bool hero);

  struct Dying {
    engine::Ref<engine::GameObject> piece;
    float left = 0;
  };
  std::vector<Dying> dying_;
  bool warnedCap_ = false;
};

}  // namespace varnok
