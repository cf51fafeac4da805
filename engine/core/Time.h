#pragma once
// Frame time as game code reads it: scaled time drives battle logic and pauses at time
// scale 0; unscaled (real) time drives popups, banners and autosave and never pauses.
#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0;           // scaled frame time
  float unscaledDeltaTime = 0;   // real frame time
  float timeScale = 1;
  double time = 0;               // scaled seconds since start
  double unscaledTime = 0;       // real seconds since start, in frame steps
  double realtimeSinceStartup = 0;
  uint64_t frameCount = 0;
  float fixedDeltaTime = 1.0f / 50.0f;
  double fixedTime = 0;
  bool inFixedStep = false;
};

// Static access to the running engine's time.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup();
  static uint64_t frameCount();
  static float fixedDeltaTime();
};

}  // namespace engine
