#pragma once
// A headless engine on a fake clock for tests that need objects, frames and routines.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"

namespace varnok::test {

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() {
    clock = std::make_shared<engine::FakeClock>();
    calendar = std::make_shared<engine::FakeCalendar>();
    eng = std::make_unique<engine::Engine>(engine::EngineOptions{clock, calendar});
  }
  void Step(float dt = 1.0f / 60.0f, int frames = 1) {
    for (int i = 0; i < frames; ++i) eng->Step(dt);
  }
  engine::Scene& scene() { return eng->scene(); }

  std::shared_ptr<engine::FakeClock> clock;
  std::shared_ptr<engine::FakeCalendar> calendar;
  std::unique_ptr<engine::Engine> eng;
};

}  // namespace varnok::test
