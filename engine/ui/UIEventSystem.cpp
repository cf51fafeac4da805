/*
 * Turns window-pixel pointer events into presses, clicks and drags on UI objects. OnInput feeds
 * the frame's events in order to PointerDown, PointerMove and PointerUp, which share one press
 * state: what was hit, which object took the press, and which component is being dragged.
 * Hit-testing reads the UITree snapshot from the top down in canvas units, while the drag
 * threshold is measured in window pixels. TryPress checks a node first and then goes through the
 * same down and up path.
 */
#include "engine/ui/UIEventSystem.h"

#include "engine/core/SafeCall.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITree.h"

namespace engine {

namespace {

// The nearest object at or above `from` with an enabled component of interface I.
template <class I>
GameObject* HandlerObject(GameObject* from) {
  for (GameObject* o = from; o != nullptr; o = o->parent())
    for (const auto& c : o->components())
      if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return o;
  return nullptr;
}

// Calls `f` on every enabled handler of interface I on `object`. The list is taken first:
// a handler may add or destroy components.
template <class I, class F>
void Send(GameObject* object, F&& f) {
  if (object == nullptr) return;
  std::vector<Ref<Component>> targets;
  for (const auto& c : object->components())
    if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
  for (const Ref<Component>& ref : targets) {
    // Resolved again for each target, since a handler called earlier in this loop may have
    // destroyed or disabled this one.
    Component* c = ref.get();
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    SafeCall([c] { return c->DebugPath(); }, [&] { f(*dynamic_cast<I*>(c)); });
  }
}

// An empty clip, such as the one left when two clip rects do not overlap, holds no point, whatever
// Contains does at the edges.
bool ClipContains(const DrawRect& clip, Vector2 p) {
  return clip.width > 0 && clip.height > 0 && clip.Contains(p);
}

bool Hits(const UIVisual& v, Vector2 p) {
  return v.blocksRaycasts && v.graphic->raycastTarget && (!v.ctx.clip || ClipContains(v.ctx.clipRect, p)) &&
         v.graphic->IsRaycastLocationValid(p, v.ctx.rect);
}

}  // namespace

UIEventSystem::UIEventSystem(Engine& engine) {
  // Input first, so its input phase has run when this one routes the events.
  engine.Service<Input>();
  engine.Service<UITree>();
}

UIEventSystem* UIEventSystem::Find() {
  Engine* e = Engine::Current();
  return e ? e->FindService<UIEventSystem>() : nullptr;
}

UIEventSystem& UIEventSystem::Get() { return Engine::Current()->Service<UIEventSystem>(); }

std::vector<GameObject*> UIEventSystem::RaycastAll(Vector2 p) {
  std::vector<GameObject*> hits;
  UITree* tree = UITree::Find();
  if (tree == nullptr || !CanvasScaler::OnCanvas(p)) return hits;
  const UISnapshot& snap = tree->Snapshot();
  // Both loops run backwards because the snapshot is in drawing order: what is drawn last lies on
  // top and has to be tested first.
  for (auto layer = snap.order.rbegin(); layer != snap.order.rend(); ++layer) {
    const auto& visuals = snap.layers[*layer].visuals;
    for (auto v = visuals.rbegin(); v != visuals.rend(); ++v)
      if (Hits(*v, p)) hits.push_back(v->graphic->gameObject());
  }
  return hits;
}

GameObject* UIEventSystem::Raycast(Vector2 p) {
  UITree* tree = UITree::Find();
  if (tree == nullptr || !CanvasScaler::OnCanvas(p)) return nullptr;
  const UISnapshot& snap = tree->Snapshot();
  for (auto layer = snap.order.rbegin(); layer != snap.order.rend(); ++layer) {
    const auto& visuals = snap.layers[*layer].visuals;
    for (auto v = visuals.rbegin(); v != visuals.rend(); ++v)
      if (Hits(*v, p)) return v->graphic->gameObject();
  }
  return nullptr;
}

bool UIEventSystem::IsPointerOverUI(Vector2 windowPixels) {
  return Raycast(CanvasScaler::ScreenToCanvas(windowPixels)) != nullptr;
}

// The delta is taken from lastCanvas_, so build the data before moving lastCanvas_ on. With
// lastCanvas_ at x = 100 and the pointer now at x = 130, delta.x is 30; updating lastCanvas_ first
// would give 0.
PointerEventData UIEventSystem::Data(Vector2 windowPixels) const {
  PointerEventData d;
  d.position = CanvasScaler::ScreenToCanvas(windowPixels);
  d.pressPosition = pressCanvas_;
  d.delta = d.position - lastCanvas_;
  d.screenPosition = windowPixels;
  return d;
}

IDragHandler* UIEventSystem::DragTarget() const {
  Component* c = dragTarget_.get();
  return c && c->isActiveAndEnabled() ? dynamic_cast<IDragHandler*>(c) : nullptr;
}

void UIEventSystem::PointerDown(Vector2 windowPixels, int button) {
  if (button != 0) return;
  const Vector2 canvas = CanvasScaler::ScreenToCanvas(windowPixels);
  GameObject* hit = Raycast(canvas);
  pressed_ = true;
  eligibleForClick_ = true;
  dragging_ = false;
  dragTarget_ = nullptr;
  pressHit_ = hit;
  pressPixels_ = windowPixels;
  // Both are set before Data runs, so the press reports itself as pressPosition and has a zero
  // delta.
  pressCanvas_ = lastCanvas_ = canvas;
  const PointerEventData d = Data(windowPixels);
  GameObject* down = HandlerObject<IPointerDownHandler>(hit);
  if (down) Send<IPointerDownHandler>(down, [&d](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // An object that handles only clicks still becomes the press object, otherwise PointerUp would
  // have nothing to click.
  pressObject_ = down ? down : HandlerObject<IPointerClickHandler>(hit);
}

void UIEventSystem::PointerMove(Vector2 windowPixels) {
  if (!pressed_) return;
  const PointerEventData d = Data(windowPixels);
  lastCanvas_ = d.position;
  // With the default threshold of 10, a move of (6, 8) pixels has length 10 and is enough. If no
  // handler accepts the direction, the search runs again on the next move and the press can still
  // end as a click.
  if (!dragging_ && (windowPixels - pressPixels_).magnitude() >= dragThreshold) {
    const Vector2 direction = d.position - pressCanvas_;
    Component* target = nullptr;
    for (GameObject* o = pressHit_.get(); o != nullptr && target == nullptr; o = o->parent())
      for (const auto& c : o->components())
        if (auto* h = dynamic_cast<IDragHandler*>(c.get()); h && c->isActiveAndEnabled() && h->AcceptsDrag(direction)) {
          target = c.get();
          break;
        }
    if (target != nullptr) {
      dragTarget_ = target;
      dragging_ = true;
      GameObject* press = pressObject_.get();
      // The press is withdrawn only when the drag belongs to another object. The old object gets
      // its OnPointerUp now, so it doesn't stay pressed, and clearing pressObject_ keeps PointerUp
      // from sending a second one.
      if (press != nullptr && press != target->gameObject()) {
        Send<IPointerUpHandler>(press, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
        pressObject_ = nullptr;
        eligibleForClick_ = false;
      }
      // The drag starts where the press did, so the content follows the whole movement.
      PointerEventData begin = d;
      begin.position = pressCanvas_;
      begin.delta = {};
      // Looked up again through the reference, because the OnPointerUp just sent may have disabled
      // or destroyed the drag component.
      if (IDragHandler* h = DragTarget())
        SafeCall([target] { return target->DebugPath(); }, [&] { h->OnBeginDrag(begin); });
    }
  }
  if (dragging_)
    if (IDragHandler* h = DragTarget()) {
      Component* c = dragTarget_.get();
      SafeCall([c] { return c->DebugPath(); }, [&] { h->OnDrag(d); });
    }
}

void UIEventSystem::PointerUp(Vector2 windowPixels, int button) {
  if (button != 0 || !pressed_) return;
  // The release position goes through the move logic first, so a release far from the press
  // becomes a drag even if no move event came in between.
  PointerMove(windowPixels);
  const PointerEventData d = Data(windowPixels);
  lastCanvas_ = d.position;
  if (GameObject* press = pressObject_.get()) {
    Send<IPointerUpHandler>(press, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // The raycast comes after OnPointerUp, so it sees whatever that handler changed. The click
    // handler found must sit on the press object itself, and pressObject_ is read again in case
    // the handler destroyed that object.
    GameObject* over = HandlerObject<IPointerClickHandler>(Raycast(d.position));
    if (eligibleForClick_ && over == press && pressObject_.get() == press)
      Send<IPointerClickHandler>(press, [&d](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  if (dragging_)
    if (IDragHandler* h = DragTarget()) {
      Component* c = dragTarget_.get();
      SafeCall([c] { return c->DebugPath(); }, [&] { h->OnEndDrag(d); });
    }
  pressed_ = false;
  eligibleForClick_ = false;
  dragging_ = false;
  pressHit_ = nullptr;
  pressObject_ = nullptr;
  dragTarget_ = nullptr;
}

void UIEventSystem::OnInput() {
  Input* input = Input::Find();
  if (input == nullptr) return;
  for (const InputEvent& e : input->frameEvents()) {
    switch (e.kind) {
      case InputEvent::Kind::PointerDown: PointerDown(e.position, e.button); break;
      case InputEvent::Kind::PointerMove: PointerMove(e.position); break;
      case InputEvent::Kind::PointerUp: PointerUp(e.position, e.button); break;
      default: break;
    }
  }
}

PressResult UIEventSystem::TryPress(GameObject* node) {
  if (node == nullptr || !node->activeInHierarchy()) return {false, "inactive"};
  GameObject* target = nullptr;
  Component* handler = nullptr;
  // Unlike HandlerObject, this search also stops at a disabled handler, so a disabled button is
  // reported as not interactable instead of the press passing to a parent.
  for (GameObject* o = node; o != nullptr && target == nullptr; o = o->parent())
    for (const auto& c : o->components())
      if (dynamic_cast<IPointerClickHandler*>(c.get())) {
        target = o;
        handler = c.get();
        break;
      }
  if (target == nullptr) return {false, "not a button"};
  if (!handler->isActiveAndEnabled()) return {false, "not interactable"};
  if (auto* s = dynamic_cast<Selectable*>(handler); s && !s->IsInteractable()) return {false, "not interactable"};
  auto* rt = RectTransform::Of(node->transform());
  if (rt == nullptr) return {false, "not a hit target"};

  // The rect is read before Raycast would refresh the layout, so a pending change has to be
  // applied here or the centre could be out of date.
  UITree::Get().EnsureLayout();
  const Vector2 centre = rt->GetWorldRect().center();
  if (!CanvasScaler::OnCanvas(centre)) return {false, "outside the screen"};
  GameObject* hit = Raycast(centre);
  if (hit == nullptr) return {false, "not a hit target"};
  // Handlers are compared, not hit objects: a label drawn over its button is hit first, but its
  // nearest click handler is still the button.
  if (HandlerObject<IPointerClickHandler>(hit) != target) return {false, "covered by " + hit->Path()};

  const Vector2 pixels = CanvasScaler::CanvasToScreen(centre);
  PointerDown(pixels);
  PointerUp(pixels);
  return {true, ""};
}

}  // namespace engine
