#pragma once
// The tutorial's backdrop: one full-screen image over every screen that takes every press
// outside the button a step lifts above it. Dark, it dims the rest of the screen; clear,
// it only holds the player to the highlighted button.
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/ui/shell/ActivateView.h"

namespace engine {
class Image;
}  // namespace engine

namespace varnok {

class TutorialBackground : public ActivateView {
 public:
  TutorialBackground() { _hideTime = 1; }

  engine::Color _darkColor{0, 0, 0, 0.7f};
  engine::Color _clearColor{0, 0, 0, 0};
  engine::Ref<engine::Image> _image;

  void SetContent(bool isDark);

  // The screen root's backdrop; null without a root or one of this kind.
  static TutorialBackground* Shared();
};

}  // namespace varnok
