#pragma once
// A headless engine with one root canvas on a 1080 x 1920 screen (one pixel per canvas
// unit, y flipped), and helpers that place nodes by their centre in canvas units.
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "tests/support/EngineFixture.h"

namespace varnok::test {

class UIFixture : public EngineFixture {
 protected:
  UIFixture() {
    engine::Camera::SetScreenSize({1080, 1920});
    canvas = Node("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
  }
  // The screen size is process-wide: leave it as the next test expects it.
  ~UIFixture() override { engine::Camera::SetScreenSize({1080, 1920}); }

  engine::GameObject* Node(const std::string& name, engine::GameObject* parent) {
    return scene().CreateObject(name, parent ? parent->transform() : nullptr, std::make_unique<engine::RectTransform>());
  }
  // Anchored at the parent's bottom-left corner, so `centre` is in the parent's units from
  // that corner (canvas units under the canvas).
  engine::GameObject* Placed(const std::string& name, engine::GameObject* parent, engine::Vector2 centre,
                             engine::Vector2 size) {
    engine::GameObject* o = Node(name, parent);
    engine::RectTransform* rt = Rt(o);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return o;
  }
  engine::Image* ImageAt(const std::string& name, engine::GameObject* parent, engine::Vector2 centre,
                         engine::Vector2 size) {
    return Placed(name, parent, centre, size)->AddComponent<engine::Image>();
  }
  engine::Button* ButtonAt(const std::string& name, engine::GameObject* parent, engine::Vector2 centre,
                           engine::Vector2 size, int* clicks = nullptr) {
    engine::GameObject* o = Placed(name, parent, centre, size);
    o->AddComponent<engine::Image>();
    auto* b = o->AddComponent<engine::Button>();
    if (clicks) b->Track(b->onClick.AddListener([clicks] { ++*clicks; }));
    return b;
  }
  static engine::RectTransform* Rt(engine::GameObject* o) {
    return static_cast<engine::RectTransform*>(o->transform());
  }
  engine::UIEventSystem& events() { return engine::UIEventSystem::Get(); }
  // A press and release at a canvas point, straight through the event system.
  void Click(engine::Vector2 canvasPoint) {
    const engine::Vector2 px{canvasPoint.x, 1920 - canvasPoint.y};
    events().PointerDown(px);
    events().PointerUp(px);
  }
  static engine::Vector2 Px(engine::Vector2 canvasPoint) { return {canvasPoint.x, 1920 - canvasPoint.y}; }

  engine::GameObject* canvas = nullptr;
};

}  // namespace varnok::test
