#include "game/battle/flow/Fps.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/core/Saturate.h"

namespace varnok {

namespace {

// Seconds of battle time, cut short when the game leaves normal speed: a pause that comes
// while the label waits shows at once instead of leaving the last reading frozen.
engine::WaitUntil AtNormalSpeedFor(float seconds) {
  const double end = engine::Time::time() + seconds;
  return engine::WaitUntil([end] { return engine::Time::time() >= end || engine::Time::timeScale() != 1; });
}

}  // namespace

void Fps::Start() { StartRoutine(Measure()); }

engine::Routine Fps::Measure() {
  style.textColor = textColor;
  depth_ = 2;
  for (;;) {
    if (engine::Time::timeScale() != 1) {
      label = "Pause";
      co_await engine::WaitForSeconds(0.5f);
      continue;
    }
    co_await AtNormalSpeedFor(0.1f);
    if (engine::Time::timeScale() != 1) continue;
    // A frame of no time has no rate: it reads 0 rather than dividing by zero.
    const float dt = engine::Time::deltaTime();
    count = dt > 0 ? 1 / dt : 0;
    label = "FPS :" + std::to_string(SaturateToInt(std::nearbyint(count)));
    co_await AtNormalSpeedFor(0.5f);
  }
}

void Fps::OnGUI() {
  engine::Gui::SetDepth(depth_);
  engine::Gui::Label(kRect, label, style);
}

void FrameRate::Start() { engine::Application::SetTargetFrameRate(60); }

}  // namespace varnok
