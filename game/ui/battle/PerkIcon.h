#pragma once
// The pieces of the perk choice popup: an offer card (the perk's icon, title, description,
// its line level as a row of stars and the mark of its group or of an ultimate perk), one
// star of that row, and one slot of the rows of perk lines already taken.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace varnok {

class APerk;

class PerkStar : public engine::Component {
 public:
  enum class Look { Empty, Select, Filled, Highlight, Ultimate };

  engine::Ref<engine::GameObject> empty;
  engine::Ref<engine::GameObject> select;
  engine::Ref<engine::GameObject> filled;
  engine::Ref<engine::GameObject> highlight;
  engine::Ref<engine::GameObject> ultimate;

  // Shows that one look and hides the other four.
  void Show(Look look);
  Look Current() const { return look_; }

 private:
  Look look_ = Look::Empty;
};

class PerkGroupIcon : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
};

class PerkIcon : public engine::Component {
 public:
  static constexpr float kDarkAlpha = 0.35f;  // the not-chosen cards' shade
  static constexpr float kPulse = 0.1f;       // how much the chosen card grows

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> info;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Transform> starHolder;
  engine::Ref<engine::Image> darkImage;
  engine::Ref<engine::GameObject> imgBattle;
  engine::Ref<engine::GameObject> imgEcon;
  engine::Ref<engine::GameObject> imgUltimate;
  // Set while the chosen card pulses.
  bool IsAnimated = false;

  // The perk the card offers (set when it is built).
  std::shared_ptr<APerk> perk;

  // The chosen card: stops responding and pulses for `t` real seconds.
  void OnSelect(float t);
  // Every other card: stops responding and darkens over `t` real seconds.
  void OnSelectOther(float t);

 private:
  engine::Routine SelectCrt(float t);
  engine::Routine DarkenCrt(float t);
  void StopResponding();
};

}  // namespace varnok
