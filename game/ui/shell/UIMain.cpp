/*
 * Registers the screens at creation, then finds, shows, hides and animates them. A request by type
 * or name looks through `data_` and calls the screen's virtual Show or Hide, which in the base
 * class leads back to Show or Hide here. Popups go on to Animate, which keeps one routine per
 * object in `animData_`, and to AnimateRoutine, which moves alpha and scale and then runs the
 * completion. `main_` is set only at the end of registration, so screens can reach the root
 * through it from then on.
 */
#include "game/ui/shell/UIMain.h"

#include <algorithm>
#include <typeinfo>

#include "engine/assets/TypeInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/text/SpriteAtlas.h"
#include "game/core/HelperRoutines.h"
#include "game/core/TemplateAttribute.h"
#include "game/ui/flytext/UIFlyText.h"
#include "game/ui/shell/ActivateView.h"

namespace varnok {

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";
}  // namespace

engine::Ref<UIMain> UIMain::main_;

UIMain* UIMain::main() { return main_.get(); }

void UIMain::Awake() {
  // A second root keeps out of the registry and removes itself at its first frame.
  if (main_) return;
  Register();
}

void UIMain::Register() {
  // Null when the root's transform is not a RectTransform; WorldToCanvasPosition then gives zero.
  canvasRT_ = dynamic_cast<engine::RectTransform*>(transform());
  if (spriteAtlas) engine::SetDefaultSpriteAtlas(spriteAtlas);
  if (engine::RectTransform* holder = uiHolder.get()) {
    for (const engine::TemplateRef& tmpl : screens) {
      engine::GameObject* built = tmpl ? engine::Instantiate(*tmpl, holder) : nullptr;
      if (built == nullptr) {
        engine::LogError("UIMain: a screen template of {} could not be built", DebugPath());
        continue;
      }
      // A screen is part of the scene, not a copy of something: paths name it plainly.
      const std::string& name = built->name();
      // "PauseUI(Clone)" becomes "PauseUI". A name without the suffix is kept.
      if (name.ends_with(kCloneSuffix)) built->SetName(name.substr(0, name.size() - kCloneSuffix.size()));
    }
    // A copy: Prepare may add or move children.
    const std::vector<engine::GameObject*> children = holder->gameObject()->children();
    for (engine::GameObject* child : children) {
      UIComponent* screen = child->GetComponent<UIComponent>();
      // A child without a UIComponent is not a screen: it is neither registered nor switched off.
      if (screen == nullptr) continue;
      data_.emplace_back(screen);
      child->SetActive(false);
      // The screen is already in `data_`, but main() is still null and later children are not
      // registered yet. Prepare should therefore only wire things up; a Show from here would just
      // log an error.
      screen->Prepare();
    }
  } else {
    engine::LogError("UIMain: {} has no uiHolder; no screen is registered", DebugPath());
  }
  // The game has one scene, so the root already lives for the whole run.
  main_ = this;
}

void UIMain::Start() {
  // A second root must leave before it reaches `startUI`, or it would show a screen through the
  // first root.
  if (main_.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  if (UIComponent* first = startUI.get()) first->Show();
}

UIComponent* UIMain::Get(std::string_view typeName) const {
  // The name is resolved to a type once, then each live screen's real type is compared with it, so
  // a base type's name also finds its subclasses.
  const engine::TypeInfo* wanted = engine::FindType(typeName);
  if (wanted == nullptr) return nullptr;
  for (const auto& screen : data_) {
    UIComponent* s = screen.get();
    if (s == nullptr) continue;
    const engine::TypeInfo* type = engine::DynamicTypeOf(*s);
    if (type != nullptr && type->DerivesFrom(*wanted)) return s;
  }
  return nullptr;
}

UIComponent* UIMain::ShowScreen(std::string_view typeName) {
  UIComponent* screen = Get(typeName);
  if (screen == nullptr) {
    LogNotRegistered("show", std::string(typeName));
    return nullptr;
  }
  // Goes through the virtual Show, so a subclass's own work runs as well, not just the root's
  // part.
  screen->Show();
  return screen;
}

UIComponent* UIMain::HideScreen(std::string_view typeName) {
  UIComponent* screen = Get(typeName);
  if (screen == nullptr) {
    LogNotRegistered("hide", std::string(typeName));
    return nullptr;
  }
  screen->Hide();
  return screen;
}

void UIMain::LogNotRegistered(const char* action, const std::string& typeName) {
  engine::LogError("UIMain: cannot {} {}: no such screen is registered", action, typeName);
}

std::string UIMain::ScreenTypeName(const std::type_info& type) {
  // A type that was never described has no entry, so its C++ name is shortened for the log
  // instead.
  if (const engine::TypeInfo* info = engine::FindType(std::type_index(type))) return info->Name();
  return ShortTypeName(type);
}

void UIMain::Show(UIComponent& screen) {
  engine::GameObject* object = screen.gameObject();
  // Switched on before the animation starts, so the popup is already active when its first value
  // is applied.
  object->SetActive(true);
  if (animatePopup && screen.IsPopup()) Animate(*object, animateTime, 0, 1, nullptr);
  screen.transform()->SetAsLastSibling();
  OnUIChange.Invoke();
}

void UIMain::Hide(UIComponent& screen) {
  engine::GameObject* object = screen.gameObject();
  if (animatePopup && screen.IsPopup()) {
    // The popup may be destroyed while it closes. The Ref then reads null and the switch-off is
    // skipped, but OnUIChange is still raised.
    engine::Ref<engine::GameObject> target(object);
    Animate(*object, animateTime, 1, 0, [this, target] {
      if (engine::GameObject* o = target.get()) o->SetActive(false);
      OnUIChange.Invoke();
    });
    return;
  }
  object->SetActive(false);
  OnUIChange.Invoke();
}

bool UIMain::IsAnyPopups() const {
  for (const auto& screen : data_) {
    const UIComponent* s = screen.get();
    if (s != nullptr && s->IsVisible() && s->IsPopup()) return true;
  }
  return false;
}

bool UIMain::IsAnimating(const UIComponent& screen) const {
  auto it = animData_.find(screen.gameObject()->GetInstanceID());
  // An entry alone is not enough: its routine must also still be running.
  return it != animData_.end() && it->second.running();
}

void UIMain::SetBlackImageAlpha(float alpha) {
  engine::Image* image = blackImage.get();
  if (image == nullptr) return;
  image->color = engine::Color{0, 0, 0, alpha};
  image->gameObject()->SetActive(alpha > 0);
}

bool UIMain::IsPointerOverUI(engine::Vector2 windowPixels) {
  engine::UIEventSystem* events = engine::UIEventSystem::Find();
  return events != nullptr && events->IsPointerOverUI(windowPixels);
}

engine::Vector2 UIMain::WorldToCanvasPosition(engine::Vector3 worldPosition) {
  UIMain* root = main();
  engine::Camera* camera = engine::Camera::main();
  if (root == nullptr || camera == nullptr || !root->canvasRT_) return {};
  // The viewport runs from 0 to 1 across the screen. With a width of 1920 and a pivot of 0.5, x =
  // 0.75 gives 1440 - 960 = 480, right of the centre.
  const engine::Vector3 v = camera->WorldToViewportPoint(worldPosition);
  const engine::DrawRect rect = root->canvasRT_->rect();
  const engine::Vector2 pivot = root->canvasRT_->pivot();
  return {v.x * rect.width - rect.width * pivot.x, v.y * rect.height - rect.height * pivot.y};
}

void UIMain::Animate(engine::GameObject& object, float time, float from, float to,
                     std::function<void()> onComplete) {
  const uint64_t key = object.GetInstanceID();
  if (auto it = animData_.find(key); it != animData_.end()) {
    // Reverse from where the running animation got to; its completion is dropped and its
    // canvas group stays for the new one.
    if (it->second.running()) {
      // A popup closing from 1 to 0 that is shown again at alpha 0.4 opens from 0.4 to 1, without
      // a jump, and its pending switch-off never runs. Without a group the scale's x serves, as
      // all three axes get the same value. The new animation still takes the full time.
      if (const engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>()) from = group->alpha;
      else from = object.transform()->localScale().x;
      StopRoutine(it->second);
    }
    animData_.erase(it);
  }
  engine::RoutineHandle handle =
      StartRoutine(AnimateRoutine(engine::Ref<engine::GameObject>(&object), time, from, to, std::move(onComplete)));
  if (handle.running()) animData_[key] = handle;
}

engine::Routine UIMain::AnimateRoutine(engine::Ref<engine::GameObject> object, float time, float from, float to,
                                       std::function<void()> onComplete) {
  // Read at the start, because the object may be gone by the time the entry has to be erased.
  const uint64_t key = object->GetInstanceID();
  // Any alpha above 0 switches the backdrop on, so this value blocks input while staying
  // practically unseen.
  SetBlackImageAlpha(0.001f);
  engine::Ref<engine::CanvasGroup> group = object->GetComponent<engine::CanvasGroup>();
  if (!group) group = object->AddComponent<engine::CanvasGroup>();
  // Both references are tested at each step, so a popup destroyed halfway is simply no longer
  // changed.
  auto apply = [this, object, group](float value) {
    if (animateAlpha && group) group->alpha = value;
    if (animateScale && object) object->transform()->SetLocalScale({value, value, value});
  };
  apply(from);
  co_await Helper::CrtRT(time, [apply, from, to](float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    // Closing from 1 to 0, a progress of 0.25 gives 1 + 0.25 * (0 - 1) = 0.75.
    apply(from + p * (to - from));
  });
  SetBlackImageAlpha(0);
  co_await engine::WaitForFrame();

  // The entry goes before the completion runs: a completion that shows the screen again
  // starts a new animation, which must neither be forgotten nor lose its canvas group.
  animData_.erase(key);
  if (onComplete) onComplete();
  // A group is removed only if the completion started no new animation for this object; otherwise
  // that animation is using it and will remove it at its own end.
  if (!animData_.contains(key) && group) engine::Destroy(group.get());
}

}  // namespace varnok
