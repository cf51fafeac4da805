#pragma once
// A step that shows a text in the tutorial's popup and is done when the player closes it.
#include <string>

#include "engine/core/Event.h"
#include "game/ui/tutorial/TutorialStep.h"

namespace varnok {

class TutorialStep_ShowInfoUI : public TutorialStep {
 public:
  std::string _text;
  bool _wasClick = false;

  void Setup() override;
  bool IsComplete() override { return _wasClick || IsTargetMissing(); }
  void Complete() override;

 private:
  engine::Subscription close_;
};

}  // namespace varnok
