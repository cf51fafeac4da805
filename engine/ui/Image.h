#pragma once
// A sprite (or a plain tinted rectangle without one) filling the node's rect. A filled
// image shows only `fillAmount` of itself, cut horizontally, vertically or radially from
// `fillOrigin` (0 = left / bottom / top of the circle), which is how bars and cool-down
// dials are drawn. A sliced image is a sprite whose border stays unstretched (the sprite's
// `border`).
#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType : uint8_t { Simple, Sliced, Filled };

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;  // 0..1, used when `type` is Filled
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Draws the sprite square and centred instead of stretched over the rect (sprites are
  // drawn shapes without a size of their own).
  bool preserveAspect = false;

  void AppendDrawCommands(DrawList& list, const UIDrawContext& ctx) override;
};

}  // namespace engine
