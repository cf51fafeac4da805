#pragma once
// The reveal of a newly opened lobby tab: the locked picture, the lock breaking, the tab's
// own picture and name, then "tap to continue"; the first tap closes it. Runs on game
// time (the lobby runs at time scale 1). The X key replays it, for tuning the reveal.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Animator;
class Image;
class ParticleEffect;
class Text;
}  // namespace engine

namespace varnok {

class UnlockUI : public UIComponent {
 public:
  engine::Ref<engine::Image> img1;
  engine::Ref<engine::Image> img2;
  engine::Ref<engine::GameObject> tapText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::ParticleEffect> fx1;
  engine::Ref<engine::ParticleEffect> fx2;
  engine::Ref<engine::Animator> anim1;
  engine::Ref<engine::Animator> anim2;
  float startPause = 1;  // seconds
  float delay1 = 1;
  float delay2 = 1;

  using UIComponent::Show;
  // Opens with the locked picture, the open picture (either may be absent) and the title.
  void Show(std::shared_ptr<engine::Sprite> tex1, std::shared_ptr<engine::Sprite> tex2, const std::string& title);

  bool IsPopup() const override { return true; }

 protected:
  void Update() override;

 private:
  engine::Routine RevealCrt();
  void Restart();

  engine::RoutineHandle reveal_;
};

}  // namespace varnok
