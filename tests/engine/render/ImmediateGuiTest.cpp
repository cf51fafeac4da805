/*
 * Runs one GUI pass over components that each draw a label, and checks which labels reach the draw
 * list, in what order and at which coordinates. Gui calls take effect during BuildGuiDrawList,
 * which calls OnGUI on the active clients.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ImmediateGui.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

struct Labeller : Component, GuiClient {
  std::string text;
  int depth = 0;
  void OnGUI() override {
    Gui::SetDepth(depth);
    Gui::Label({0, 0, 50, 20}, text);
  }
};

class ImmediateGuiTest : public varnok::test::EngineFixture {};

TEST_F(ImmediateGuiTest, DeeperClientsAreDrawnFirstAndNothingIsDrawnOutsideThePass) {
  auto* front = GameObject::Create("Front")->AddComponent<Labeller>();
  front->text = "front";
  auto* back = GameObject::Create("Back")->AddComponent<Labeller>();
  back->text = "back";
  // The other label keeps depth 0, so this one comes earlier in the list although it was created
  // later.
  back->depth = 2;
  auto* hidden = GameObject::Create("Hidden")->AddComponent<Labeller>();
  hidden->text = "hidden";
  hidden->gameObject()->SetActive(false);

  Gui::Label({0, 0, 10, 10}, "outside");  // no pass: nothing to draw into
  DrawList list;
  BuildGuiDrawList(scene(), {200, 100}, list);
  ASSERT_EQ(list.commands.size(), 2u);
  EXPECT_EQ(list.commands[0].runs[0].text, "back");
  EXPECT_EQ(list.commands[1].runs[0].text, "front");
  // The label covers 0 to 20 from the top of a screen 100 high, so its lower edge is at 100 - 20 =
  // 80.
  EXPECT_EQ(list.commands[1].rect, (DrawRect{0, 80, 50, 20})) << "top-left pixels become the list's y-up units";
}

}  // namespace
