/*
 * Gathers tests for small independent pieces: a rotator driven by game time, an effect that
 * removes its own object, a table read by column, and a static message dispatcher. The first two
 * need the engine fixture, with Step supplying the frame time; the table and the dispatcher run
 * without it. Failures that are logged rather than thrown are read back through LogCapture, which
 * must exist before the call that logs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/Effect.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "game/core/CSVData.h"
#include "game/core/CustomEffect.h"
#include "game/core/Messenger.h"
#include "game/core/TransformRotator.h"
#include "tests/support/EngineFixture.h"

namespace varnok {
namespace {

class UtilitiesTest : public test::EngineFixture {};

TEST_F(UtilitiesTest, RotatorReachesItsTargetOnGameTimeAndHoldsIt) {
  auto* rotator = engine::GameObject::Create("Turret")->AddComponent<TransformRotator>();
  rotator->SetSpeed(90);
  const engine::Quaternion target = engine::Quaternion::Euler(0, 45, 0);
  rotator->SetRotation(target);
  // Measures the remaining angle, so the checks do not depend on the sign or form of the
  // quaternion.
  auto angleLeft = [&] { return engine::Quaternion::Angle(rotator->transform()->rotation(), target); };

  engine::Time::SetTimeScale(0);
  Step(0.1f, 5);
  EXPECT_NEAR(angleLeft(), 45, 1e-3);  // paused: no turn

  engine::Time::SetTimeScale(1);
  Step(0.25f);
  // At 90 degrees per second a quarter-second frame turns 22.5 of the 45 degrees, so the next
  // frame arrives.
  EXPECT_NEAR(angleLeft(), 22.5, 1e-2);
  Step(0.25f);
  EXPECT_NEAR(angleLeft(), 0, 1e-2);
  Step(0.25f, 3);
  EXPECT_NEAR(angleLeft(), 0, 1e-3);
  EXPECT_TRUE(rotator->IsRotate());  // holds until told to stop
  rotator->EndRotation();
  EXPECT_FALSE(rotator->IsRotate());
}

TEST_F(UtilitiesTest, CustomEffectRemovesItselfUnlessEndless) {
  auto make = [](bool endless) {
    // Configured while inactive, as a template would be, so Awake sees the fields.
    engine::GameObject* object = engine::GameObject::Create(endless ? "Endless" : "Burst");
    object->SetActive(false);
    auto* effect = object->AddComponent<CustomEffect>();
    effect->IsEndless = endless;
    effect->lifeTime = 0.5f;
    object->SetActive(true);
    // The reference turns false once the object is destroyed, which a raw pointer could not show.
    return engine::Ref<engine::GameObject>(object);
  };
  engine::LogCapture log;
  auto burst = make(false);
  auto endless = make(true);
  EXPECT_TRUE(log.Contains("CustomEffect Burst _effect is null", engine::LogLevel::Error));
  Step(0.25f);
  // 0.25 s is still short of the 0.5 s lifetime; the next three frames pass it.
  EXPECT_TRUE(burst);
  Step(0.25f, 3);
  EXPECT_FALSE(burst);
  EXPECT_FALSE(endless);  // a missing effect is removed even when endless

  engine::GameObject* object = engine::GameObject::Create("Playing");
  object->SetActive(false);
  auto* fx = object->AddComponent<engine::Effect>();
  // With its own autoplay off, the effect can only be playing because CustomEffect started it.
  fx->playOnAwake = false;
  auto* custom = object->AddComponent<CustomEffect>();
  custom->effect = fx;
  custom->IsEndless = true;
  object->SetActive(true);
  EXPECT_TRUE(fx->isPlaying());
  Step(0.5f, 6);
  EXPECT_NE(scene().Find("Playing"), nullptr);
}

TEST(CSVData, ReadsCellsByColumnNameAndGuardsTheRange) {
  // Three columns of five rows: a header row and four data rows.
  const std::vector<std::vector<std::string>> table{
      {"id", "a", "b", "c", "d"}, {"hp", "1", "2", "3", "4"}, {"name", "x", "y", "z", "w"}};
  // Each inner list is a column whose first cell is its name. Data rows count from 0 below that
  // header, so row 2 of hp is the cell at index 3, holding 3.
  const parsers::CSVData sheet("units", table);
  EXPECT_EQ(sheet.Columns(), (std::vector<std::string>{"id", "hp", "name"}));
  EXPECT_EQ(sheet.DatasCount(), 4);
  EXPECT_EQ(sheet("hp", 2), "3");
  EXPECT_EQ(sheet(2, 3), "w");

  engine::LogCapture log;
  // Rows 0 to 3 exist, so 4 is one past the end. Lookups by name log a bad row or column and go
  // on, while a bad column number throws.
  EXPECT_EQ(sheet("hp", 4), "");
  EXPECT_TRUE(log.Contains("Index out of range: sheetName = units; column = hp; rowIndex = 4"));
  EXPECT_EQ(sheet("speed", 0), "");
  EXPECT_TRUE(log.Contains("Not found column: sheetName = units; column = speed; rowIndex = 0"));
  EXPECT_THROW(sheet(3, 0), std::out_of_range);
}

struct Ping {
  int value;
};
// Shared at file level because the listeners are plain functions and cannot capture a local list.
std::vector<int> received;
void OnPing(const Ping& ping) { received.push_back(ping.value); }
void OnPingTwice(const Ping& ping) { received.push_back(ping.value * 2); }

TEST(Messenger, DeliversInRegistrationOrderOncePerListener) {
  received.clear();
  Messenger::AddListener<Ping>(&OnPing);
  Messenger::AddListener<Ping>(&OnPingTwice);
  // Registering the same function again has no effect: one Ping of 3 yields 3 and 6, with no
  // second 3.
  Messenger::AddListener<Ping>(&OnPing);
  Messenger::Send(Ping{3});
  EXPECT_EQ(received, (std::vector<int>{3, 6}));
  // One removal is enough despite the double registration. Listeners are held statically, so
  // leaving them in place would let them receive messages sent by later tests.
  Messenger::RemoveListener<Ping>(&OnPing);
  Messenger::RemoveListener<Ping>(&OnPingTwice);
  Messenger::Send(Ping{5});
  EXPECT_EQ(received.size(), 2u);
}

}  // namespace
}  // namespace varnok
