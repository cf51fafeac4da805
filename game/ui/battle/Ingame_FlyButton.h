#pragma once
// The fly button: a floating reward offer that wanders over an area of the battle screen
// for a limited time and grants its reward after a rewarded advert. It moves and counts its
// lifetime in real seconds whatever the game speed, and stands still while a popup holds
// the battle at time scale 0; its fades follow game time.
//
// Layout: the button is a child of the area `rt`, anchored at the area's centre.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace varnok {

class Ingame_FlyButton : public engine::Component {
 public:
  float moveSpeed = 150;     // canvas units per second
  float rotateSpeed = 1.5f;  // radians per second
  float moveTimeMin = 1;
  float moveTimeMax = 3;
  float fadeTime = 0.5f;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> rt;  // the area positions are drawn in
  engine::Ref<engine::Button> button;     // its press goes to the battle screen

  bool Active() const { return _active; }
  // On: fades in at a random point heading somewhere random. Off: switched off at once.
  void SetActive(bool value);
  void SetText(const std::string& value);
  float LifeTime = 0;  // seconds left before it fades away

  // Where it is, where it heads and which way it moves, in the area's local space.
  engine::Vector3 Position() const { return position_; }
  engine::Vector3 targetPos;
  engine::Vector3 moveDir;
  float moveTime = 0;

  void Update() override;

 private:
  engine::Vector3 RandomPoint() const;
  void Place(engine::Vector3 p);
  void SetAlpha(float alpha);

  bool _active = false;
  bool fadingOut_ = false;
  engine::Vector3 position_;
};

}  // namespace varnok
