#pragma once
// The developer key that opens the balancing simulator over the game (F9) and closes it
// again once no simulation runs. The tool is its own scene, built on demand and destroyed
// on close, so the game itself never carries it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"

namespace varnok {

class SimulatorKey : public engine::Component {
 public:
  std::string scene = "scenes/simulator";
  engine::KeyCode key = engine::KeyCode::F9;

  // Opens the tool, or closes it when open and idle.
  void Toggle();
  bool IsOpen() const { return open_.get() != nullptr; }

  void Update() override;

 private:
  engine::Ref<engine::GameObject> open_;
};

}  // namespace varnok
