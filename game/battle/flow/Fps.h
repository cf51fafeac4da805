#pragma once
// The frame rate in the top-left corner of the screen, drawn in the immediate-mode GUI
// pass: "FPS :" and the frames per second, refreshed twice a second, or "Pause" while the
// game does not run at normal speed (shown as soon as the speed changes). Its waits count
// battle time, so at time scale 0 the label stays "Pause".
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/ImmediateGui.h"

namespace varnok {

class Fps : public engine::Component, public engine::GuiClient {
 public:
  engine::Color textColor = engine::Color::white();
  std::string label;
  float count = 0;  // frames per second at the last reading
  engine::GuiStyle style;

  // Where the label goes, in screen pixels from the top-left.
  static constexpr engine::GuiRect kRect{5, 10, 100, 25};

  void Start() override;
  void OnGUI() override;

 private:
  engine::Routine Measure();
  int depth_ = 0;
};

// Asks the front end for 60 frames a second when it starts.
class FrameRate : public engine::Component {
 public:
  void Start() override;
};

}  // namespace varnok
