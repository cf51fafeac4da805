#pragma once
// One cell of the hero choice list: the hero's picture and name, its state (selected, not
// open yet, locked) and its token progress. The hero choice screen fills it and sets what a
// press does; the cell's own button (on the same node) runs it.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/flow/CharacterInfos.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace varnok {

class HeroIcon : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Select;
  engine::Ref<engine::GameObject> NotOpen;
  engine::Ref<engine::GameObject> Locked;
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::GameObject> TokenProgressGO;
  engine::Ref<engine::Image> TokenProgressValue;
  engine::Ref<engine::Text> TokenProgressText;
  engine::Ref<engine::GameObject> TutorialButton;
  engine::Ref<engine::GameObject> notificationIcon;

  std::shared_ptr<const CharInfo> Hero;
  std::function<void()> OnClick;

  // Runs OnClick when set.
  void OnButtonClick();

 protected:
  void Awake() override;
};

}  // namespace varnok
