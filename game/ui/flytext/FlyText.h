#pragma once
// One floating label: what a fly-text template carries so the spawner can set its text,
// colour, icon and fade. Canvas labels show through `text` and `image` under `canvasGroup`;
// labels in the battle scene show through a world `look`. The curves shape the motion:
// `sizeCurve` the scale and `colorCurve` the alpha over progress 0..1.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"

namespace engine {
class CanvasGroup;
class Image;
class Look;
class Text;
struct Sprite;
}  // namespace engine

namespace varnok {

class FlyText : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Look> look;
  engine::AnimationCurve sizeCurve = engine::AnimationCurve::Constant(0, 1, 1);
  engine::AnimationCurve colorCurve = engine::AnimationCurve::Constant(0, 1, 1);
  engine::Color defaultColor = engine::Color::white();

  void SetText(const std::string& value);
  void SetColor(engine::Color color);
  // The whole label's alpha: the canvas group's, or the world label's text alpha.
  void SetAlpha(float alpha);
  void SetIcon(std::shared_ptr<engine::Sprite> sprite);
  void ShowIcon(bool show);
  void ShowText(bool show);

 private:
  engine::Color color_ = engine::Color::white();
};

}  // namespace varnok
