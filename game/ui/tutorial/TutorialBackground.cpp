/*
 * Recolours the tutorial backdrop and finds the shared one through the screen root.
 */
#include "game/ui/tutorial/TutorialBackground.h"

#include "engine/ui/Image.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

void TutorialBackground::SetContent(bool isDark) {
  // Only the colour changes; the backdrop is neither shown nor hidden here.
  if (engine::Image* image = _image.get()) image->color = isDark ? _darkColor : _clearColor;
}

}  // namespace varnok

namespace varnok {

TutorialBackground* TutorialBackground::Shared() {
  UIMain* root = UIMain::main();
  return root != nullptr ? dynamic_cast<TutorialBackground*>(root->TutorialBackground()) : nullptr;
}

}  // namespace varnok
