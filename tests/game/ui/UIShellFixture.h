#pragma once
// A headless engine with the UI types described and a screen root built from a template
// text: a canvas with a button below the screens, the screen holder and the backdrop.
// Test screens (a plain screen, a popup and a popup subclass) are described for templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/templates/Template.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/text/TextTypes.h"
#include "game/core/CoreTypes.h"
#include "game/ui/UIShellTypes.h"
#include "game/ui/shell/UIMain.h"
#include "tests/support/EngineFixture.h"

namespace varnok::test {

class TestScreen : public UIComponent {
 public:
  int prepared = 0;
  void Prepare() override { ++prepared; }
};

class TestPopup : public UIComponent {
 public:
  bool IsPopup() const override { return true; }
};

class TestSubPopup : public TestPopup {};

inline void RegisterUITestTypes() {
  engine::RegisterEngineTypes();
  engine::RegisterUITypes();
  engine::RegisterTextTypes();
  RegisterCoreTypes();
  RegisterUIShellTypes();
  engine::Describe<TestScreen>("TestScreen").Base<UIComponent>();
  engine::Describe<TestPopup>("TestPopup").Base<UIComponent>();
  engine::Describe<TestSubPopup>("TestSubPopup").Base<TestPopup>();
}

// Frames of 1/16 s add up exactly, so 8 of them are exactly the 0.5 s animation.
inline constexpr float kFrame = 1.0f / 16.0f;
inline constexpr int kAnimationFrames = 8;

class UIShellFixture : public EngineFixture {
 protected:
  UIShellFixture() {
    RegisterUITestTypes();
    engine::Camera::SetScreenSize({1080, 1920});
  }
  ~UIShellFixture() override {
    engine::Time::SetTimeScale(1);
    if (engine::TemplateDatabase() == &db) engine::SetTemplateDatabase(nullptr);
  }

  // A screen node for the holder: a 200 x 200 square at the canvas centre.
  static std::string ScreenNode(const std::string& name, const std::string& type, bool active = true) {
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"$type": "RectTransform", "sizeDelta": [200, 200]}, {"$type": "Image"}, {"$type": ")" +
           type + R"("}]})";
  }

  // Builds the root with `screens` (comma-separated screen nodes) under the holder and
  // steps one frame so every Start has run.
  UIMain* Build(const std::string& screens) {
    const std::string root = R"({"$type": "Template", "name": "Root",
      "components": [{"$type": "RectTransform"}, {"$type": "Canvas"},
                     {"$type": "UIMain", "uiHolder": {"$node": "UIHolder"}, "blackImage": {"$node": "BlackImage"}}],
      "children": [
        {"name": "Below", "components": [
          {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [150, 150],
           "sizeDelta": [200, 200]}, {"$type": "Image"}, {"$type": "Button"}]},
        {"name": "UIHolder", "components": [
          {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
         "children": [)" + screens + R"(]},
        {"name": "BlackImage", "active": false, "components": [
          {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"$type": "Image", "color": [0, 0, 0, 0]}]}]})";
    EXPECT_TRUE(db.LoadFromMemory({{"root", root}})) << db.ErrorReport();
    engine::SetTemplateDatabase(&db);
    rootObject = engine::Instantiate("root");
    EXPECT_NE(rootObject, nullptr);
    Step(kFrame);
    return UIMain::main();
  }

  engine::GameObject* Child(const std::string& path) const {
    engine::Transform* t = rootObject->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  template <class T>
  T* Screen(const std::string& name) const {
    engine::GameObject* o = Child("UIHolder/" + name);
    return o ? o->GetComponent<T>() : nullptr;
  }

  engine::AssetDatabase db;
  engine::GameObject* rootObject = nullptr;
};

}  // namespace varnok::test
