#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Records what Update saw, so the test checks the state inside the frame.
struct KeyWatcher : Component {
  int downs = 0, ups = 0, heldFrames = 0;
  void Update() override {
    downs += Input::GetKeyDown(KeyCode::Q);
    ups += Input::GetKeyUp(KeyCode::Q);
    heldFrames += Input::GetKey(KeyCode::Q);
  }
};

class InputTest : public varnok::test::EngineFixture {
 protected:
  Input& input() { return eng->Service<Input>(); }
};

TEST_F(InputTest, KeysGoDownAndUpForOneFrameEach) {
  auto* watcher = GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
  input().PushKeyDown(KeyCode::Q);
  EXPECT_FALSE(Input::GetKey(KeyCode::Q));  // queued until the input phase
  Step();
  input().PushKeyDown(KeyCode::Q);  // a repeat while held is no new press
  Step(1.0f / 60, 2);
  input().PushKeyUp(KeyCode::Q);
  Step(1.0f / 60, 2);
  EXPECT_EQ(watcher->downs, 1);
  EXPECT_EQ(watcher->ups, 1);
  EXPECT_EQ(watcher->heldFrames, 3);

  // A tap inside one frame is seen as both, and the key is not held afterwards.
  input().PushKeyDown(KeyCode::KeypadPlus);
  input().PushKeyUp(KeyCode::KeypadPlus);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::KeypadPlus));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::KeypadPlus));
  EXPECT_FALSE(Input::GetKey(KeyCode::KeypadPlus));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, PointerButtonsAndPositions) {
  Camera::SetScreenSize({1080, 1920});
  input().PushPointerDown({100, 200});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::pointerPosition(), Vector2(100, 200));
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 1720));  // from the bottom, as the camera counts
  input().PushPointerMove({150, 250});
  input().PushPointerUp({160, 260});
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::pointerPosition(), Vector2(160, 260));
  input().PushText("ab");
  input().PushText("c");
  Step();
  EXPECT_EQ(Input::inputString(), "abc");
  Step();
  EXPECT_EQ(Input::inputString(), "");
}

TEST(InputKeyCodeTest, NamesRoundTrip) {
  for (size_t i = 1; i < kKeyCodeCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key) << KeyCodeName(key);
  }
  EXPECT_EQ(KeyCodeFromName("NoSuchKey"), KeyCode::None);
}

}  // namespace
