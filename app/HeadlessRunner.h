#pragma once
// Runs the booted game for a number of frames on the fake clock, with no window.
#include <vector>

#include "app/ScriptedPresses.h"
#include "game/GameApp.h"

namespace varnok::app {

struct HeadlessOptions {
  int frames = 600;
  float dt = 1.0f / 60.0f;
  std::vector<ScriptedPress> presses;
};

// Returns the process exit code.
int RunHeadless(GameApp& game, const HeadlessOptions& options);

}  // namespace varnok::app
