#pragma once
// The screen root, one per run, on the main canvas. At creation it registers every screen
// found among the children of `uiHolder` once, in child order, and from then on it is the
// only way a screen is found (by type: a base type also matches its subclasses, the first
// registered wins, so a plain screen must come before its specialised twin), shown or
// hidden. Popups open and close with a scale-and-fade on real time while a practically
// invisible backdrop swallows every touch; after every show and hide the root raises
// OnUIChange, on which the battle bases its time scale.
//
// Screens whose C++ type a caller cannot name (the game flow asking for a screen that is
// built elsewhere) are reached by their described type name. Asking for a screen that is
// not registered logs an error and does nothing, so a flow still runs without its screens.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
struct SpriteAtlas;
}  // namespace engine

namespace varnok {

class ActivateView;
class UIFlyText;

class UIMain : public engine::Component {
 public:
  bool animatePopup = true;
  bool animateScale = true;
  bool animateAlpha = true;
  float animateTime = 0.5f;  // seconds of real time per popup animation
  // Its direct children are the screens, in registration order.
  engine::Ref<engine::RectTransform> uiHolder;
  engine::Ref<UIComponent> startUI;
  // Full-screen, drawn above the screens: the input blocker during popup animations.
  engine::Ref<engine::Image> blackImage;
  engine::Ref<UIFlyText> flyText;
  engine::Ref<ActivateView> _tutorialBackground;
  // Screen templates built under `uiHolder` at registration, after the screens already
  // there, in this order. Each is built on its own, so its node references stay its own.
  std::vector<engine::TemplateRef> screens;
  // The icons behind `<sprite index=N>`, installed for every text at registration.
  std::shared_ptr<engine::SpriteAtlas> spriteAtlas;

  // The live root; null before one registered and after it is gone.
  static UIMain* main();

  // The first registered screen that is a T (T itself or a subclass); null when none.
  template <class T>
  T* Get() const {
    for (const auto& screen : data_)
      if (T* t = dynamic_cast<T*>(screen.get())) return t;
    return nullptr;
  }
  // The live root's Get<T>(); null without a root.
  template <class T>
  static T* Registered() {
    UIMain* root = main();
    return root != nullptr ? root->Get<T>() : nullptr;
  }
  // Every registered screen that is a T, in registration order.
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> out;
    for (const auto& screen : data_)
      if (T* t = dynamic_cast<T*>(screen.get())) out.push_back(t);
    return out;
  }
  // The same by described type name ("PauseUI"); a name no type has finds nothing.
  UIComponent* Get(std::string_view typeName) const;

  // Calls the screen's own (virtual) Show / Hide; logs and returns null when no such
  // screen is registered.
  template <class T>
  T* ShowScreen() {
    T* screen = Get<T>();
    if (screen == nullptr) return NotRegistered<T>("show");
    screen->Show();
    return screen;
  }
  template <class T>
  T* HideScreen() {
    T* screen = Get<T>();
    if (screen == nullptr) return NotRegistered<T>("hide");
    screen->Hide();
    return screen;
  }
  UIComponent* ShowScreen(std::string_view typeName);
  UIComponent* HideScreen(std::string_view typeName);

  // The registry's part of showing: on, the opening animation for a popup, drawn above
  // every other screen, OnUIChange at once.
  void Show(UIComponent& screen);
  // A popup closes with its animation and goes off (raising OnUIChange) when it ends;
  // anything else goes off and raises OnUIChange at once.
  void Hide(UIComponent& screen);

  // Some registered popup is on (a closing one counts until its animation has ended).
  bool IsAnyPopups() const;
  bool IsPopupAnimated() const { return animatePopup; }
  // Whether a popup animation of this screen is running.
  bool IsAnimating(const UIComponent& screen) const;

  UIFlyText* FlyText() const { return flyText.get(); }
  ActivateView* TutorialBackground() const { return _tutorialBackground.get(); }

  engine::Event<> OnUIChange;

  // Black at that alpha; the backdrop is on exactly while the alpha is above 0.
  void SetBlackImageAlpha(float alpha);

  // Whether a window-pixel position is over any UI hit target.
  static bool IsPointerOverUI(engine::Vector2 windowPixels);
  // A world point through the main camera into the root canvas's local space (origin at
  // its pivot); zero without a root or a camera.
  static engine::Vector2 WorldToCanvasPosition(engine::Vector3 worldPosition);

  const std::vector<engine::Ref<UIComponent>>& Screens() const { return data_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Register();
  void Animate(engine::GameObject& object, float time, float from, float to, std::function<void()> onComplete);
  engine::Routine AnimateRoutine(engine::Ref<engine::GameObject> object, float time, float from, float to,
                                 std::function<void()> onComplete);
  static void LogNotRegistered(const char* action, const std::string& typeName);
  template <class T>
  static T* NotRegistered(const char* action) {
    LogNotRegistered(action, ScreenTypeName(typeid(T)));
    return nullptr;
  }
  static std::string ScreenTypeName(const std::type_info& type);

  std::vector<engine::Ref<UIComponent>> data_;
  engine::Ref<engine::RectTransform> canvasRT_;
  // At most one animation per screen object, keyed by the object's instance id.
  std::unordered_map<uint64_t, engine::RoutineHandle> animData_;

  static engine::Ref<UIMain> main_;
};

}  // namespace varnok
