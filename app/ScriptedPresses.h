#pragma once
// Taps on UI nodes at chosen frames, the way a player's finger would land on them: for
// screenshots of screens a few taps deep, and for scripted runs. "PATH" taps one frame
// after the tap before it (the first at frame 2, once the scene has had a frame); "PATH@N"
// taps at frame N. A tap that cannot happen is reported with its reason.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace varnok::app {

struct ScriptedPress {
  std::string path;
  int frame = 0;
};

std::vector<ScriptedPress> ParsePresses(const std::vector<std::string>& args);
// Taps what is due at `frame` (1 is the first frame).
void PressDue(engine::Engine& engine, const std::vector<ScriptedPress>& presses, int frame);

}  // namespace varnok::app
