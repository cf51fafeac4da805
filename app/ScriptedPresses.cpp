/*
 * Turns press arguments into taps tied to frame numbers, then fires those whose number equals the
 * frame the run loop passes in.
 */
#include "app/ScriptedPresses.h"

#include <charconv>
#include <cstdio>

#include "engine/core/ScenePath.h"
#include "engine/ui/UIEventSystem.h"

namespace varnok::app {

std::vector<ScriptedPress> ParsePresses(const std::vector<std::string>& args) {
  std::vector<ScriptedPress> presses;
  int previous = 1;
  for (const std::string& arg : args) {
    ScriptedPress press{arg, previous + 1};
    // The last '@' splits path from frame. Unless all that follows it is a whole number of 1 or
    // more, the full text stays the path, at the default frame. "A@5" then "B" gives frames 5 and
    // 6.
    if (const size_t at = arg.rfind('@'); at != std::string::npos) {
      int frame = 0;
      const auto [end, ec] = std::from_chars(arg.data() + at + 1, arg.data() + arg.size(), frame);
      if (ec == std::errc() && end == arg.data() + arg.size() && frame >= 1) press = {arg.substr(0, at), frame};
    }
    previous = press.frame;
    presses.push_back(std::move(press));
  }
  return presses;
}

void PressDue(engine::Engine& engine, const std::vector<ScriptedPress>& presses, int frame) {
  // Scans the whole list, since frames need not ascend and several taps may share one.
  for (const ScriptedPress& press : presses) {
    if (press.frame != frame) continue;
    engine::GameObject* node = engine::FindByPath(engine.scene(), press.path);
    const engine::PressResult result =
        node ? engine.Service<engine::UIEventSystem>().TryPress(node) : engine::PressResult{false, "no such node"};
    if (!result)
      std::fprintf(stderr, "varnok: frame %d: cannot press %s: %s\n", frame, press.path.c_str(), result.reason.c_str());
  }
}

}  // namespace varnok::app
