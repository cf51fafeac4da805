/*
 * Swaps an icon's picture, tint and glow directly or halfway through a timed flip. SetContent
 * fixes the picture that the "not won" look falls back to, so it has to run before SetIcon(false)
 * or a flip without a texture can show the right one. FlipCrt drives Flip for the rotation and
 * calls OnMiddleFlip once for the new look.
 */
#include "game/ui/battle/LevelProgressItemUI.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "game/core/HelperRoutines.h"
#include "game/ui/widgets/BouncingObject.h"
#include "game/ui/widgets/ExtendedScaleUpObject.h"

namespace varnok {

void LevelProgressItemUI::SetContent(std::shared_ptr<engine::Sprite> texture) {
  // A flag, not a null test, marks the read: a template without a sprite must not be read again
  // later, when the icon may already show a win picture.
  if (!templateTextureRead_) {
    templateTextureRead_ = true;
    if (const engine::Image* image = mainIcon.get()) templateTexture_ = image->sprite;
  }
  _defaultItemTexture = texture ? std::move(texture) : templateTexture_;
  SetIcon(false);
}

void LevelProgressItemUI::SetIcon(bool isWin) { SetIcon(isWin ? winItemTexture : _defaultItemTexture); }

void LevelProgressItemUI::SetIcon(std::shared_ptr<engine::Sprite> texture) {
  if (engine::Image* image = mainIcon.get()) image->sprite = std::move(texture);
}

void LevelProgressItemUI::UpdateColor(engine::Color color) {
  if (engine::Image* image = colorIcon.get()) image->color = color;
}

void LevelProgressItemUI::UpdateGlowColor(bool isWin) {
  if (engine::Image* glow = _glowImage.get()) glow->color = isWin ? _glowCompleteColor : _glowNextColor;
}

void LevelProgressItemUI::Flip(float delta) {
  // The clamp keeps the turn between 0 and 90 degrees, so the icon never shows its back; 0.5 gives
  // 45 degrees.
  transform()->SetLocalRotation(engine::Quaternion::Euler(0, std::clamp(delta, 0.0f, 1.0f) * 90.0f, 0));
}

void LevelProgressItemUI::OnMiddleFlip(engine::Color color, bool isWin,
                                       const std::shared_ptr<engine::Sprite>& newTexture) {
  if (newTexture) SetIcon(newTexture);
  else SetIcon(isWin);
  UpdateColor(color);
  UpdateGlowColor(isWin);
}

engine::Routine LevelProgressItemUI::FlipCrt(engine::Color color, bool isWin,
                                             std::shared_ptr<engine::Sprite> newTexture) {
  // The flip spans many frames and the item may be destroyed meanwhile, so each step looks it up
  // again through this reference.
  const engine::Ref<LevelProgressItemUI> self(this);
  bool swapped = false;
  // Named, not written into the co_await: g++ 12 destroys what a lambda written inside a
  // co_await expression captured once too often, so the texture's count lost one every flip
  // until the sprite was freed while the bar still showed it.
  std::function<void(float)> step = [self, &swapped, color, isWin, newTexture](float d) {
    LevelProgressItemUI* item = self.get();
    if (item == nullptr) return;
    // The turn rises to edge-on and falls again: d = 0.25 gives 0.5 (45 degrees), d = 0.5 gives 1
    // (90 degrees), d = 0.75 gives 0.5 again.
    if (d <= 0.5f) item->Flip(std::clamp(2 * d, 0.0f, 1.0f));
    else item->Flip(1 - std::clamp(2 * (d - 0.5f), 0.0f, 1.0f));
    // Frames rarely land on exactly 0.5, so the first step at or past it swaps the look, and the
    // flag keeps later steps from repeating it.
    if (d >= 0.5f && !swapped) {
      swapped = true;
      item->OnMiddleFlip(color, isWin, newTexture);
    }
  };
  co_await Helper::CrtRT(_flipTime, std::move(step));
}

BouncingObject* LevelProgressItemUI::Bouncing() const { return bouncingObject.get(); }
ExtendedScaleUpObject* LevelProgressItemUI::ScaleUpObject() const { return _scaleUpObject.get(); }
ExtendedScaleUpObject* LevelProgressItemUI::GlowScaleUpObject() const { return _glowScaleUpObject.get(); }

// Without a scale widget the result is 0; with a TimeScaleUp of 0.4 it is 0.2.
float LevelProgressItemUI::HalfScaleUpTime() const {
  ExtendedScaleUpObject* scale = _scaleUpObject.get();
  return scale ? scale->GetData().TimeScaleUp * 0.5f : 0;
}

}  // namespace varnok
