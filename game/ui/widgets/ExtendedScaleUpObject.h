#pragma once
// Scale up and down between two sizes of its data, each move taking half the data's
// `TimeScaleUp`; used for press and selection feedback. The data in use is taken from the
// scene's custom data on first use.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace varnok {

struct ScaleUpObjectData {
  float TimeScaleUp = 0.25f;
  engine::Vector3 FromScaleUp = engine::Vector3::one();
  engine::Vector3 ToScaleUp{1.5f, 1.5f, 1.5f};
  engine::AnimationCurve AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
};

class ExtendedScaleUpObject : public engine::Component {
 public:
  ScaleUpObjectData _customData;

  const ScaleUpObjectData& Data();
  const ScaleUpObjectData& GetData() const { return _customData; }

  void ScaleUp(bool ignoreTimeScale = false);
  void ScaleDown(std::function<void()> onComplete = nullptr, bool ignoreTimeScale = false);
  void ForceScaleUp();
  void ForceScaleDown();
  void ClearScaleUpAndDown();
  // Up with the default easing, then back down along the curve in game time.
  void ScaleUpAndDown(bool ignoreTimeScale = false);

 private:
  float StepTime() { return Data().TimeScaleUp * 0.5f; }
  void Cancel();

  std::optional<ScaleUpObjectData> _data;
};

}  // namespace varnok
