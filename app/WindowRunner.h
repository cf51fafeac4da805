#pragma once
// Runs the booted game in the desktop window: events, one frame on the wall clock, then the
// world, the UI and the immediate-mode GUI drawn, at the game's target frame rate (sixty a
// second unless the game asks for another) until the window is closed.
#include <filesystem>
#include <vector>

#include "app/ScriptedPresses.h"

#include "game/GameApp.h"

namespace varnok::app {

struct WindowOptions {
  int maxFrames = 0;  // 0: until the window is closed
  // When set, the last of `maxFrames` frames is written there (BMP, or PPM by extension).
  std::filesystem::path screenshotPath;
  std::vector<ScriptedPress> presses;
  int width = 540;
  int height = 960;
};

// Returns the process exit code: 0 once closed (or after `maxFrames`), 1 when no window
// can be opened, with the reason and the way to run under Xvfb printed.
int RunWindow(GameApp& game, const WindowOptions& options);

}  // namespace varnok::app
