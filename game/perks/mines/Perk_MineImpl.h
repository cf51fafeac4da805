#pragma once
// One laid mine: it grows in, arms (its radius marker grows to the blast size), then
// waits until an enemy on screen comes within reach, its life runs out or the battle
// ends, burns its fuse, hits everything in reach and goes. Its routines are hosted on the
// mine, so wave wins leave laid mines alone and the level's end takes them along.
//
// Template layout: the root carries Perk_MineImpl; activeObj, inactiveObj and scaleObj
// name the armed look, the unarmed look and the radius marker below it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"
#include "game/perks/mines/MineRules.h"
#include "game/perks/mines/Perk_Mine.h"

namespace varnok {

class Perk_MineImpl : public engine::Component {
 public:
  engine::Ref<engine::GameObject> activeObj;
  engine::Ref<engine::GameObject> inactiveObj;
  engine::Ref<engine::GameObject> scaleObj;
  engine::TemplateRef explosionFX;  // optional

  // Places the mine on the laying ring and starts its life with `perk`'s tuning.
  void Setup(const Perk_Mine& perk);
  // Armed: the armed look and the marker show, the unarmed look hides; the reverse unarmed.
  void SetActive(bool active);
  bool Active() const { return active_; }
  // The mine has gone off (its fuse is burning or it has blown).
  bool Triggered() const { return watch_.triggered; }

 private:
  engine::Routine SetupCrt();
  engine::Routine ExplosionCrt();
  bool EnemyInReach() const;

  Perk_Mine::MineTuning tuning_;
  MineRules::MineWatch watch_;
  bool active_ = false;
};

}  // namespace varnok
