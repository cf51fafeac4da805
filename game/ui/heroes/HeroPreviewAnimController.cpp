/*
 * Runs a countdown in Update that sets one random animator trigger when it ends. Start seeds the
 * generator and must do so before its Rewind, which draws the first wait from it.
 */
#include "game/ui/heroes/HeroPreviewAnimController.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/HelperRandom.h"

namespace varnok {

void HeroPreviewAnimController::Start() {
  animator = gameObject()->GetComponent<engine::Animator>();
  // Seeded by the object's slot: a preview made in the same place draws the same.
  random_.InitState(0x5EED0000u ^ gameObject()->handleIndex());
  Rewind();
}

void HeroPreviewAnimController::Rewind() { timer = random_.Range(timerMin, timerMax); }

void HeroPreviewAnimController::Update() {
  timer -= engine::Time::deltaTime();
  if (timer > 0) return;
  // Restarted before the exits below, so an empty list or a blank name still uses up a whole wait.
  Rewind();
  if (triggers.empty()) return;
  const std::string name = Helper::Random(triggers, random_);
  // True for an empty name too; unsigned char keeps isspace defined for bytes above 127.
  const bool blank = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) return;
  if (engine::Animator* a = animator.get()) a->SetTrigger(name);
}

}  // namespace varnok
