#pragma once
// Makes a hero preview come alive: every 6 to 10 seconds of game time it fires one of its
// animator triggers, picked at random. An empty or blank name fires nothing, and so does an
// empty list. The draws are cosmetic, so they come from a generator of its own: which lobby
// pages were built never shifts the rolls of the game's own generator (chests, perks).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"

namespace engine {
class Animator;
}  // namespace engine

namespace varnok {

class HeroPreviewAnimController : public engine::Component {
 public:
  float timerMin = 6;
  float timerMax = 10;
  std::vector<std::string> triggers;
  engine::Ref<engine::Animator> animator;  // taken from its own object at its first frame
  float timer = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Rewind();

  engine::RandomGenerator random_;
};

}  // namespace varnok
