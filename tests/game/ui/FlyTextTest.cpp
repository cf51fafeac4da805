#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/ui/flytext/FlyText.h"
#include "game/ui/flytext/UIFlyText.h"
#include "tests/game/ui/ShellDriverFixture.h"

namespace varnok::test {
namespace {

// Records where a label is at the end of every frame it is alive, after its routine moved
// it and before the end-of-frame destroy takes it.
class LabelProbe : public engine::Component {
 public:
  engine::Ref<engine::GameObject> label;
  engine::Vector3 last;
  int frames = 0;
  void LateUpdate() override {
    if (engine::GameObject* o = label.get(); o && o->activeInHierarchy()) {
      last = o->transform()->position();
      ++frames;
    }
  }
};

class FlyTextTest : public ShellDriverFixture {
 protected:
  UIFlyText& Spawner() { return *Root().FlyText(); }
  static engine::Vector2 Anchored(const FlyText& label) {
    return static_cast<const engine::RectTransform*>(label.transform())->anchoredPosition();
  }
};

// A popup holds the battle at time scale 0: wave gains on the canvas still rise and go,
// damage numbers in the scene stand where they are until the battle runs again.
TEST_F(FlyTextTest, AtTimeScaleZeroCanvasLabelsRiseAndSceneLabelsFreeze) {
  ASSERT_TRUE(driver->booted());
  driver->SetTimeScale(0);
  FlyText* gain = Spawner().AddTextCanvas({0, 0, 0}, "+5", engine::Color::white(), {1, 1, 1}, 1);
  ASSERT_NE(gain, nullptr);
  engine::Ref<FlyText> gainRef(gain);
  const float startY = Anchored(*gain).y;

  engine::GameObject* damage = Spawner().AddTextWorld({2, 0, 3}, "12", engine::Color::red(), {1, 1, 1}, 0);
  ASSERT_NE(damage, nullptr);
  engine::Ref<engine::GameObject> damageRef(damage);
  EXPECT_FALSE(damage->activeSelf());  // off until its routine switches it on
  const engine::Vector3 damageStart = damage->transform()->position();

  Step(8);  // half of the gain's second
  ASSERT_TRUE(gainRef);
  EXPECT_FLOAT_EQ(Anchored(*gain).y, startY + UIFlyText::kRise * 0.5f);
  Step(9);
  EXPECT_FALSE(gainRef);

  ASSERT_TRUE(damageRef);
  EXPECT_TRUE(damage->activeSelf());
  EXPECT_EQ(damage->transform()->position(), damageStart);

  // The first running frame still reports the paused progress, then 0.75 s of 1.5 s.
  driver->SetTimeScale(1);
  Step(13);
  ASSERT_TRUE(damageRef);
  EXPECT_NEAR(damage->transform()->position().y, damageStart.y + UIFlyText::kWorldRise * 0.5f, 1e-4);
  Step(12);
  EXPECT_FALSE(damageRef);
}

TEST_F(FlyTextTest, FlyingLabelEndsAtItsTargetInTheDefaultColour) {
  ASSERT_TRUE(driver->booted());
  engine::GameObject* targetNode = FindUI(*driver, "Main/Canvas/TopBar/Meta");
  ASSERT_NE(targetNode, nullptr);
  auto* target = static_cast<engine::RectTransform*>(targetNode->transform());

  FlyText* label = Spawner().AddTextCanvas(Spawner().lockedTabTemplate, {0, 0, 0}, *target, "Locked");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text->color, label->defaultColor);
  auto* probe = engine::GameObject::Create("Probe")->AddComponent<LabelProbe>();
  probe->label = label->gameObject();
  engine::Ref<FlyText> labelRef(label);

  Step(16 + 1);
  EXPECT_FALSE(labelRef);
  EXPECT_GE(probe->frames, 16);
  const engine::Vector3 end = target->position();
  EXPECT_NEAR(probe->last.x, end.x, 1e-3);
  EXPECT_NEAR(probe->last.y, end.y, 1e-3);
}

TEST_F(FlyTextTest, CanvasLabelsAreDroppedWhileTheSpawnerIsOff) {
  ASSERT_TRUE(driver->booted());
  Spawner().AddTextCanvas({0, 0, 0}, "+1", engine::Color::white(), {1, 1, 1}, 1);
  ASSERT_EQ(Spawner().LiveCount(), 1u);
  Spawner().gameObject()->SetActive(false);
  EXPECT_EQ(Spawner().AddTextCanvas({0, 0, 0}, "+2", engine::Color::white(), {1, 1, 1}, 1), nullptr);
  Step();
  EXPECT_EQ(Spawner().LiveCount(), 0u);  // the frozen one went with the spawner
}

}  // namespace
}  // namespace varnok::test
