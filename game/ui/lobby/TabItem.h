#pragma once
// One tab of the lobby's tab bar. It looks selected, unselected or locked; a tab with an
// open condition stays locked until the condition holds and the player has been shown its
// unlock reveal, which happens once per saved game (the fact is kept in the saved state).
// Pressing a locked tab flies its lock notice instead of turning the page.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace varnok {

class Condition;
class ScaleUpObject;
struct UITabItemState;

namespace Lobby {

class TabItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> backSelect;
  engine::Ref<engine::GameObject> backUnselect;
  engine::Ref<engine::GameObject> backLocked;
  engine::Ref<ScaleUpObject> _scaleUpObject;
  engine::Ref<engine::Image> lockImage;  // the pictures the unlock reveal shows
  engine::Ref<engine::Image> iconImage;
  std::shared_ptr<Condition> _openCondition;  // none: always open
  std::string lockText = "Locked";
  std::string title = "Tab name here";
  engine::Ref<engine::RectTransform> fromLockTextPoint;
  engine::Ref<engine::RectTransform> toLockTextPoint;

  std::function<void(TabItem&)> OnSelect;  // set by the holder
  std::string ID;                          // "Tab{index}", given by the holder

  bool Select() const { return _select; }
  void SetSelect(bool value);
  // The locked look is on.
  bool IsLocked() const;
  // The open condition is missing or holds.
  bool IsLockOpen() const;
  // The tab has no open condition.
  bool IsAlreadyOpen() const { return _openCondition == nullptr; }
  // The unlock reveal of this tab was shown (saved).
  bool IsOpenUIShowed() const;
  ScaleUpObject* GetScaleUpObject() const { return _scaleUpObject.get(); }
  bool IsRevealPending() const { return reveal_.running(); }

  // The tab's button.
  void OnClick();

 protected:
  void Awake() override;
  void Update() override;

 private:
  UITabItemState& Record() const;
  engine::Routine RevealCrt();
  void FlyLockText();

  bool _select = false;
  engine::RoutineHandle reveal_;
};

}  // namespace Lobby
}  // namespace varnok
