#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/ImmediateGui.h"
#include "game/battle/flow/Fps.h"
#include "tests/support/EngineFixture.h"

namespace varnok {
namespace {

class FpsLabel : public test::EngineFixture {
 protected:
  FpsLabel() { fps = engine::GameObject::Create("DevTools")->AddComponent<Fps>(); }
  Fps* fps = nullptr;
};

TEST_F(FpsLabel, ShowsTheFrameRateInTheTopLeftCorner) {
  fps->textColor = engine::Color{1, 1, 0, 1};
  Step(1.0f / 50, 10);
  EXPECT_EQ(fps->label, "FPS :50");
  engine::DrawList list;
  engine::BuildGuiDrawList(scene(), {540, 960}, list);
  ASSERT_EQ(list.commands.size(), 1u);
  const engine::DrawCommand& text = list.commands[0];
  ASSERT_EQ(text.runs.size(), 1u);
  EXPECT_EQ(text.runs[0].text, "FPS :50");
  EXPECT_EQ(text.runs[0].color, (engine::Color{1, 1, 0, 1}));
  // 5 from the left and 10 from the top of the screen, 100 by 25 (the list's y runs up).
  EXPECT_EQ(text.rect, (engine::DrawRect{5, 960 - 10 - 25, 100, 25}));
}

TEST_F(FpsLabel, PausedTheLabelSaysPauseAndAtNoFrameTimeItKeepsItsReading) {
  Step(1.0f / 60, 40);
  ASSERT_EQ(fps->label, "FPS :60");
  Step(0, 100);  // frames that take no time: no reading, no division by zero
  EXPECT_EQ(fps->label, "FPS :60");

  engine::Time::SetTimeScale(0);
  Step(1.0f / 60, 60);
  EXPECT_EQ(fps->label, "Pause");
  Step(1.0f / 60, 600);  // its waits count battle time: it stays
  EXPECT_EQ(fps->label, "Pause");
  engine::Time::SetTimeScale(1);
  Step(1.0f / 30, 30);
  EXPECT_EQ(fps->label, "FPS :30");
}

TEST(FrameRate, TheTargetIsSixtyAndFrameRateAsksForItAgain) {
  engine::Engine engine(engine::EngineOptions{std::make_shared<engine::FakeClock>(), nullptr});
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  engine::Application::SetTargetFrameRate(30);
  engine::GameObject::Create("DevTools")->AddComponent<FrameRate>();
  engine.Step(1.0f / 60);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

}  // namespace
}  // namespace varnok
