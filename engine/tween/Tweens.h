#pragma once
// The ways game code starts tweens: scale and move a transform, animate any float, vector
// or colour through a getter and a setter (the UI's fades and fills are built on Float),
// build a sequence, and kill every tween of an object. All act on the current engine's
// TweenManager; with no engine running they return an empty handle.
#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;
class TweenManager;

class Tweens {
 public:
  // The current engine's manager, made on first use; null when no engine runs.
  static TweenManager* Manager();

  // From the value at the tween's start (after its delay) to `to`, over `duration` seconds.
  static Tween Scale(Transform* transform, Vector3 to, float duration);
  static Tween Move(Transform* transform, Vector3 to, float duration);
  static Tween LocalMove(Transform* transform, Vector3 to, float duration);

  // `target` is the object whose death ends the tween; a null target never ends it.
  static Tween Float(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float to,
                     float duration);
  static Tween To(Ref<Object> target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                  float duration);
  static Tween To(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                  float duration);

  static Sequence NewSequence(Ref<Object> target = nullptr);

  // Every tween of `target` (and, for a scene object, of its components); see TweenManager::Kill.
  static int Kill(const Object* target, bool complete = false);
};

}  // namespace engine
