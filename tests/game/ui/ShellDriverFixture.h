#pragma once
// The real game booted headless, with the UI types described before the boot reads the
// main scene, on frames of 1/16 s (8 of them are exactly one popup animation).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "game/ui/shell/UIMain.h"
#include "tests/game/ui/UIShellFixture.h"
#include "tests/support/GameDriver.h"
#include "tests/support/UIDriver.h"

namespace varnok::test {

class ShellDriverFixture : public ::testing::Test {
 protected:
  ShellDriverFixture() {
    RegisterUITestTypes();
    driver = std::make_unique<GameDriver>();
    if (driver->booted()) driver->Step(kFrame);
  }
  ~ShellDriverFixture() override { engine::Time::SetTimeScale(1); }

  UIMain& Root() { return *UIMain::main(); }
  void Step(int frames = 1) { driver->Step(kFrame, frames); }

  std::unique_ptr<GameDriver> driver;
};

}  // namespace varnok::test
