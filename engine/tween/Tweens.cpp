/*
 * Builds tweens out of closures and hands them to the TweenManager. The transform calls go through
 * TransformTween into MakeValueTween, which Float and both To overloads call directly.
 * MakeValueTween fills a TweenState with a `begin` closure that reads the start value and an
 * `apply` closure that writes the blended one. The manager then owns and steps that state, while
 * the caller gets a handle that only observes it.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenState.h"

namespace engine {

namespace {

// The end factor gives exactly the end value, where a + (b - a) * 1 may round away from b.
float LerpExact(float a, float b, float f) { return f == 1.0f ? b : f == 0.0f ? a : a + (b - a) * f; }
// Factors outside 0..1 extrapolate: from 1 to 3, a factor of 1.1 gives 3.2 on that axis.
Vector3 LerpExact(Vector3 a, Vector3 b, float f) {
  return f == 1.0f ? b : f == 0.0f ? a : Vector3::LerpUnclamped(a, b, f);
}
Color LerpExact(Color a, Color b, float f) { return f == 1.0f ? b : f == 0.0f ? a : Color::LerpUnclamped(a, b, f); }

// `to` is fixed here, but the start is read only when `begin` runs. With a start of 2 and `to` of
// 6, a factor of 0.25 sets 3.
template <class T>
Tween MakeValueTween(Ref<Object> target, std::function<T()> get, std::function<void(T)> set, T to,
                     float duration) {
  TweenManager* manager = Tweens::Manager();
  // An empty getter or setter yields an empty handle, so neither closure below can call an empty
  // function.
  if (manager == nullptr || !get || !set) return {};
  auto s = std::make_shared<detail::TweenState>();
  detail::SetTarget(*s, target.get());
  // A negative duration counts as 0, which keeps it from cancelling out the delay in total().
  s->duration = std::max(0.0f, duration);
  // Shared by both closures, so the value `begin` stores is the one `apply` blends from.
  auto from = std::make_shared<T>();
  s->begin = [get = std::move(get), from] { *from = get(); };
  s->apply = [set = std::move(set), from, to](float f) { set(LerpExact(*from, to, f)); };
  return manager->Add(std::move(s));
}

Tween TransformTween(Transform* transform, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3),
                     Vector3 to, float duration, const char* what) {
  if (transform == nullptr) {
    LogWarning("Tweens::{} on a missing transform", what);
    return {};
  }
  // The closures hold a Ref, not the raw pointer, and look the transform up again at each call.
  Ref<Transform> ref(transform);
  // The manager steps a tween only while its target lives, so `ref` is alive in both.
  return MakeValueTween<Vector3>(
      ref, [ref, get] { return (ref.get()->*get)(); }, [ref, set](Vector3 v) { (ref.get()->*set)(v); }, to,
      duration);
}

}  // namespace

TweenManager* Tweens::Manager() {
  Engine* engine = Engine::Current();
  return engine ? &engine->Service<TweenManager>() : nullptr;
}

Tween Tweens::Scale(Transform* transform, Vector3 to, float duration) {
  return TransformTween(transform, &Transform::localScale, &Transform::SetLocalScale, to, duration, "Scale");
}

Tween Tweens::Move(Transform* transform, Vector3 to, float duration) {
  return TransformTween(transform, &Transform::position, &Transform::SetPosition, to, duration, "Move");
}

Tween Tweens::LocalMove(Transform* transform, Vector3 to, float duration) {
  return TransformTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, to, duration,
                        "LocalMove");
}

Tween Tweens::Float(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration) {
  return MakeValueTween<float>(target, std::move(get), std::move(set), to, duration);
}

Tween Tweens::To(Ref<Object> target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                 float duration) {
  return MakeValueTween<Vector3>(target, std::move(get), std::move(set), to, duration);
}

Tween Tweens::To(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                 float duration) {
  return MakeValueTween<Color>(target, std::move(get), std::move(set), to, duration);
}

Sequence Tweens::NewSequence(Ref<Object> target) {
  TweenManager* manager = Tweens::Manager();
  if (manager == nullptr) return {};
  auto s = std::make_shared<detail::TweenState>();
  s->isSequence = true;
  detail::SetTarget(*s, target.get());
  // Passes a copy of the pointer, since `s` is still needed for the handle below.
  manager->Add(s);
  return Sequence(std::weak_ptr<detail::TweenState>(s));
}

int Tweens::Kill(const Object* target, bool complete) {
  Engine* engine = Engine::Current();
  // Uses FindService rather than Manager(), so having no manager is an ordinary case that counts
  // as 0 killed.
  TweenManager* manager = engine ? engine->FindService<TweenManager>() : nullptr;
  return manager ? manager->Kill(target, complete) : 0;
}

}  // namespace engine
