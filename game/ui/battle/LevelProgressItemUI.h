#pragma once
// One wave icon of the level progress bar: a tinted background, the icon picture (the
// wave's own, a win picture, or the lose picture), a glow, and the bounce and scale
// widgets that mark the wave being fought. A flip turns it edge-on, swaps its look and
// turns it back, in real time.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace varnok {

class BouncingObject;
class ExtendedScaleUpObject;

class LevelProgressItemUI : public engine::Component {
 public:
  engine::Ref<engine::Image> colorIcon;
  engine::Ref<engine::Image> mainIcon;
  std::shared_ptr<engine::Sprite> winItemTexture;
  engine::Ref<BouncingObject> bouncingObject;
  engine::Ref<ExtendedScaleUpObject> _scaleUpObject;
  float _flipTime = 1;  // real seconds
  std::shared_ptr<engine::Sprite> _defaultItemTexture;
  engine::Ref<ExtendedScaleUpObject> _glowScaleUpObject;
  engine::Ref<engine::Image> _glowImage;
  engine::Color _glowNextColor = engine::Color::white();
  engine::Color _glowCompleteColor = engine::Color::white();

  // The wave's own picture, shown at once. A wave without one keeps the picture the item's
  // template shows, rather than an empty (plain white) image.
  void SetContent(std::shared_ptr<engine::Sprite> texture);
  void SetIcon(bool isWin);
  void SetIcon(std::shared_ptr<engine::Sprite> texture);
  void UpdateColor(engine::Color color);
  void UpdateGlowColor(bool isWin);

  // Over `_flipTime` of real time; the look changes once, edge-on. A null `newTexture`
  // takes the win or the wave's own picture by `isWin`.
  engine::Routine FlipCrt(engine::Color color, bool isWin, std::shared_ptr<engine::Sprite> newTexture);
  // Turned by `delta` (0..1) of a quarter turn about the vertical axis.
  void Flip(float delta);
  void OnMiddleFlip(engine::Color color, bool isWin, const std::shared_ptr<engine::Sprite>& newTexture);

  BouncingObject* Bouncing() const;
  ExtendedScaleUpObject* ScaleUpObject() const;
  ExtendedScaleUpObject* GlowScaleUpObject() const;
  // Half the icon's scale-up time: how long a scale move takes.
  float HalfScaleUpTime() const;

 private:
  // Read at the first SetContent, before anything changed the icon: items are often built
  // under a popup that is switched off, so they have not woken yet.
  std::shared_ptr<engine::Sprite> templateTexture_;
  bool templateTextureRead_ = false;
};

}  // namespace varnok
