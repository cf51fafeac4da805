/*
 * Builds each floating label from a template, notes it in labels_ and starts a routine that moves,
 * scales and fades it and destroys it at the end. A canvas label runs its own routine, while a
 * battle-scene label is switched off at first, so the spawner runs that one. The routines hold the
 * label by reference and look it up again at each step, so a label destroyed early does no harm.
 * The list serves to count live labels and to clear them when the spawner is disabled.
 */
#include "game/ui/flytext/UIFlyText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/HelperRoutines.h"
#include "game/core/HelperScene.h"
#include "game/ui/flytext/FlyText.h"

namespace varnok {

namespace {

// Keeps progress between 0 and 1 whatever the timing helper passes, so no label overshoots its
// end: 1.04 counts as 1.
float Clamp01(float p) { return std::clamp(p, 0.0f, 1.0f); }

engine::Routine RiseRoutine(engine::Ref<FlyText> label, engine::Vector2 start, engine::Vector3 scale, float time) {
  co_await Helper::CrtRT(time, [label, start, scale](float p) {
    FlyText* f = label.get();
    if (f == nullptr) return;
    p = Clamp01(p);
    // The height is worked out from the start each time rather than added up, so uneven frames do
    // not change the path: a label that began at y 40 stands at y 65 when p is 0.25.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(f->transform()))
      rt->SetAnchoredPosition(start + engine::Vector2{0, UIFlyText::kRise * p});
    f->transform()->SetLocalScale(scale * f->sizeCurve.Evaluate(p));
    f->SetAlpha(f->colorCurve.Evaluate(p));
  });
  // The label may have been destroyed during the wait, so it is checked once more.
  if (label) engine::Destroy(label->gameObject());
}

engine::Routine FlyRoutine(engine::Ref<FlyText> label, engine::Ref<engine::RectTransform> target) {
  const engine::Vector3 start = label->transform()->position();
  // The target's place is read once, so a target that moves later is not followed. Without a
  // target the label stays where it began and plays only its size and fade.
  const engine::Vector3 end = target ? target->position() : start;
  co_await Helper::Crt(UIFlyText::kFlyTime, [label, start, end](float p) {
    FlyText* f = label.get();
    if (f == nullptr) return;
    p = Clamp01(p);
    f->transform()->SetPosition(engine::Vector3::Lerp(start, end, p));
    const float s = f->sizeCurve.Evaluate(p);
    f->transform()->SetLocalScale({s, s, s});
    f->SetAlpha(f->colorCurve.Evaluate(p));
  });
  if (label) engine::Destroy(label->gameObject());
}

engine::Routine WorldRoutine(engine::Ref<FlyText> label, engine::Vector3 scale, float delay) {
  co_await engine::WaitForSeconds(delay);
  // The spawner may have been disabled during the delay, which destroys its labels.
  if (!label) co_return;
  label->gameObject()->SetActive(true);
  // The label was made without a parent, so its local position is the scene position AddTextWorld
  // gave it. A label placed at y 2 ends at y 3.
  const engine::Vector3 start = label->transform()->localPosition();
  const engine::Vector3 end = start + engine::Vector3::up() * UIFlyText::kWorldRise;
  // One curve gives both the size and the fade of a label in the battle scene.
  co_await Helper::Crt(UIFlyText::kWorldTime, [label, start, end, scale](float p) {
    FlyText* f = label.get();
    if (f == nullptr) return;
    p = Clamp01(p);
    f->transform()->SetLocalPosition(engine::Vector3::Lerp(start, end, p));
    const float k = f->colorCurve.Evaluate(p);
    f->transform()->SetLocalScale(scale * k);
    f->SetAlpha(k);
  });
  if (label) engine::Destroy(label->gameObject());
}

}  // namespace

FlyText* UIFlyText::AddTextCanvas(engine::Vector3 posFrom, const std::string& str, engine::Color color,
                                  engine::Vector3 scale, float time) {
  return AddTextCanvas(canvasTemplate, posFrom, str, color, scale, time);
}

FlyText* UIFlyText::AddTextCanvas(const engine::TemplateRef& tmpl, engine::Vector3 posFrom, const std::string& str,
                                  engine::Color color, engine::Vector3 scale, float time) {
  FlyText* label = MakeCanvasLabel(tmpl);
  if (label == nullptr) return nullptr;
  return Rise(label, CanvasPosition(posFrom), str, color, scale, time);
}

FlyText* UIFlyText::AddTextCanvas(const engine::TemplateRef& tmpl, const engine::RectTransform& from,
                                  const std::string& str, engine::Color color, engine::Vector3 scale, float time) {
  FlyText* label = MakeCanvasLabel(tmpl);
  if (label == nullptr) return nullptr;
  auto* rt = static_cast<engine::RectTransform*>(label->transform());
  // The new label's rect is brought up to date before it is placed over the node. Its anchored
  // position is then read back, which turns the node's position into the canvas units that Rise
  // climbs in.
  rt->ForceUpdateRectTransforms();
  rt->SetPosition(from.position());
  return Rise(label, rt->anchoredPosition(), str, color, scale, time);
}

// The common last step of the rising labels. The label must come from MakeCanvasLabel, which has
// checked that its transform is a RectTransform; the cast here relies on that.
FlyText* UIFlyText::Rise(FlyText* label, engine::Vector2 start, const std::string& str, engine::Color color,
                         engine::Vector3 scale, float time) {
  label->SetText(str);
  label->SetColor(color);
  label->ShowIcon(false);
  // Placed now, so the label does not appear at the template's own position before the routine
  // first moves it.
  static_cast<engine::RectTransform*>(label->transform())->SetAnchoredPosition(start);
  label->StartRoutine(RiseRoutine(engine::Ref<FlyText>(label), start, scale, time));
  return label;
}

FlyText* UIFlyText::AddTextCanvas(const engine::TemplateRef& tmpl, engine::Vector3 fromWorld,
                                  engine::RectTransform& target, const std::string& str,
                                  std::optional<engine::Color> color) {
  FlyText* label = MakeCanvasLabel(tmpl);
  if (label == nullptr) return nullptr;
  static_cast<engine::RectTransform*>(label->transform())->SetAnchoredPosition(CanvasPosition(fromWorld));
  label->SetText(str);
  // A given colour wins, even white; only a missing one takes the template's default.
  label->SetColor(color.value_or(label->defaultColor));
  label->ShowIcon(false);
  label->StartRoutine(FlyRoutine(engine::Ref<FlyText>(label), engine::Ref<engine::RectTransform>(&target)));
  return label;
}

FlyText* UIFlyText::AddImageCanvas(engine::Vector3 fromWorld, engine::RectTransform& target,
                                   std::shared_ptr<engine::Sprite> img) {
  FlyText* label = MakeCanvasLabel(canvasTemplate);
  if (label == nullptr) return nullptr;
  static_cast<engine::RectTransform*>(label->transform())->SetAnchoredPosition(CanvasPosition(fromWorld));
  // A null sprite leaves the template's own picture in place.
  if (img != nullptr) label->SetIcon(std::move(img));
  label->ShowText(false);
  label->StartRoutine(FlyRoutine(engine::Ref<FlyText>(label), engine::Ref<engine::RectTransform>(&target)));
  return label;
}

// Null means that no object was made. If the template has no FlyText, or the routine cannot run,
// the returned object is already marked for destruction, so callers should not hold on to it.
engine::GameObject* UIFlyText::AddTextWorld(engine::Vector3 pos, const std::string& str, engine::Color color,
                                            engine::Vector3 scale, float delay) {
  if (worldTemplate == nullptr) {
    engine::LogError("UIFlyText {}: no world label template", DebugPath());
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(*worldTemplate, nullptr);
  if (object == nullptr) return nullptr;
  // Off before it is placed and filled, so nothing shows until WorldRoutine turns it on after the
  // delay.
  object->SetActive(false);
  object->transform()->SetPosition(pos);
  FlyText* label = object->GetComponent<FlyText>();
  if (label == nullptr) {
    engine::LogError("UIFlyText {}: the world label template has no FlyText", DebugPath());
    engine::Destroy(object);
    return object;
  }
  label->SetText(str);
  label->SetColor(color);
  label->ShowIcon(false);
  Forget();
  labels_.emplace_back(object);
  // Hosted here: the label itself is off until its delay has passed.
  if (!StartRoutine(WorldRoutine(engine::Ref<FlyText>(label), scale, delay)).running()) {
    // A spawner that is off cannot move it; without this the label would stay forever.
    engine::Destroy(object);
  }
  return object;
}

FlyText* UIFlyText::MakeCanvasLabel(const engine::TemplateRef& tmpl) {
  // The label would be a child of this node and so inactive too, and its routine could not run to
  // move and destroy it.
  if (!gameObject()->activeInHierarchy()) return nullptr;
  if (tmpl == nullptr) {
    engine::LogError("UIFlyText {}: no label template", DebugPath());
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(*tmpl, transform());
  if (object == nullptr) return nullptr;
  FlyText* label = object->GetComponent<FlyText>();
  // Both checks matter to the callers: they use the FlyText at once and cast the transform to
  // RectTransform without testing it again.
  if (label == nullptr || dynamic_cast<engine::RectTransform*>(object->transform()) == nullptr) {
    engine::LogError("UIFlyText {}: the canvas label template {} is not a UI node with a FlyText", DebugPath(),
                     tmpl->path);
    engine::Destroy(object);
    return nullptr;
  }
  Forget();
  labels_.emplace_back(object);
  return label;
}

engine::Vector2 UIFlyText::CanvasPosition(engine::Vector3 world) const {
  // The reference size stands in when no canvas is set or it has no rect.
  engine::Vector2 size = engine::kCanvasReferenceSize;
  if (const engine::Canvas* c = canvas.get())
    if (const engine::RectTransform* rt = c->rectTransform()) size = {rt->rect().width, rt->rect().height};
  return Helper::WorldToCanvas(size, world);
}

// The list also holds finished labels until the next sweep, so its plain size would count too
// many.
size_t UIFlyText::LiveCount() const {
  return static_cast<size_t>(std::count_if(labels_.begin(), labels_.end(), [](const auto& label) {
    return label && !label->destroyPending();
  }));
}

void UIFlyText::Forget() {
  // The limit follows the number of survivors but never drops below 16. If 40 labels are left
  // after a sweep, the next one waits for 80 entries; if 5 are left, it waits for 16.
  if (labels_.size() < sweepAt_) return;
  std::erase_if(labels_, [](const auto& label) { return !label || label->destroyPending(); });
  sweepAt_ = std::max<size_t>(16, 2 * labels_.size());
}

void UIFlyText::OnDisable() {
  // References to labels already gone read as null and are skipped.
  for (const auto& label : labels_)
    if (label) engine::Destroy(label.get());
  labels_.clear();
}

}  // namespace varnok
