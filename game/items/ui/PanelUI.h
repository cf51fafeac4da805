#pragma once
// A small panel with a text (and, in its icon variant, a picture) that its owner switches
// on and off: the recycle popup's refund lines. The text is always written after a fixed
// prefix ("+", "x").
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/ui/shell/ActivateView.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace varnok {

class PanelUI : public ActivateView {
 public:
  engine::Ref<engine::Text> _text;
  std::string _textPrefix;

  void SetText(const std::string& text);
  void SetTextColor(engine::Color color);
  void UpdateTextVisibility(bool visible);
};

class PanelWithIconUI : public PanelUI {
 public:
  engine::Ref<engine::Image> _icon;

  void SetIcon(const std::shared_ptr<engine::Sprite>& sprite);
  void SetIconVisibility(bool visible);
};

}  // namespace varnok
