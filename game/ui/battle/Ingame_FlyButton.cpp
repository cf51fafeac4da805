/*
 * Drives a floating button that appears at a random point, steers towards random targets and fades
 * out when its lifetime ends. Switching it on draws the point, target and heading; each frame then
 * counts the lifetime down, renews the target when its time is up, moves the button and turns its
 * heading. Activation leaves the lifetime alone, so it must be given a positive value separately
 * or the fade-out starts on the first counted frame.
 */
#include "game/ui/battle/Ingame_FlyButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/HelperRoutines.h"

namespace varnok {

void Ingame_FlyButton::SetActive(bool value) {
  _active = value;
  fadingOut_ = false;
  if (!value) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  SetAlpha(0);
  if (gameObject()->activeInHierarchy())
    StartRoutine(Helper::Crt(fadeTime, [this](float p) { SetAlpha(std::clamp(p, 0.0f, 1.0f)); }));
  Place(RandomPoint());
  targetPos = RandomPoint();
  const engine::Vector2 disc = engine::Random::insideUnitCircle();
  const float length = disc.magnitude();
  const engine::Vector2 dir = length <= 0.00001f ? engine::Vector2::zero() : disc / length;
  moveDir = {dir.x, 0, dir.y};
  moveTime = engine::Random::Range(moveTimeMin, moveTimeMax);
}

void Ingame_FlyButton::SetText(const std::string& value) {
  if (engine::Text* label = text.get()) label->SetText(value);
}

void Ingame_FlyButton::SetAlpha(float alpha) {
  if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = alpha;
}

engine::Vector3 Ingame_FlyButton::RandomPoint() const {
  const engine::RectTransform* area = rt.get();
  if (area == nullptr) return {};
  const engine::DrawRect r = area->rect();
  return {engine::Random::Range(r.x, r.x + r.width), engine::Random::Range(r.y, r.y + r.height), 0};
}

// Converts from pivot-based to centre-based coordinates: in an area 400 wide with its pivot at the
// left edge, x 300 becomes 100.
void Ingame_FlyButton::Place(engine::Vector3 p) {
  position_ = p;
  const engine::RectTransform* area = rt.get();
  auto* self = engine::RectTransform::Of(transform());
  if (area == nullptr || self == nullptr) return;
  // The button's anchor is the area's centre; positions are kept from the area's pivot.
  self->SetAnchoredPosition(engine::Vector2{p.x, p.y} - area->rect().center());
}

void Ingame_FlyButton::Update() {
  const float scale = engine::Time::timeScale();
  if (!_active || scale == 0) return;
  // The zero check above also guards this division. At speed 3, a step of 0.06 game seconds counts
  // as 0.02.
  const float d = engine::Time::deltaTime() / scale;

  LifeTime -= d;
  if (LifeTime <= 0 && !fadingOut_) {
    LifeTime = 2 * fadeTime;
    // Keeps later frames from starting a second fade while this one runs.
    fadingOut_ = true;
    // The object is passed as a parameter because a coroutine frame copies its parameters, while
    // captures would die with the temporary lambda.
    StartRoutine([](Ingame_FlyButton* self) -> engine::Routine {
      co_await Helper::Crt(self->fadeTime, [self](float p) { self->SetAlpha(1 - std::clamp(p, 0.0f, 1.0f)); });
      self->SetActive(false);
    }(this));
  }
  moveTime -= d;
  if (moveTime <= 0) {
    targetPos = RandomPoint();
    moveTime = engine::Random::Range(moveTimeMin, moveTimeMax);
  }
  Place(position_ + moveDir * (moveSpeed * d));
  moveDir = engine::Vector3::RotateTowards(moveDir, targetPos - position_, rotateSpeed * d, 0);
}

}  // namespace varnok
