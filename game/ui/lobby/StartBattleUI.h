#pragma once
// The lobby's battle page: the card of the level the next battle plays, the battle button
// (usable only for the level that is up next and while the tutorial does not hold it),
// "soon" past the last level, the longest survival time and the global Meta multiplier.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace varnok {

class ArenaItemUI;

class StartBattleUI : public engine::Component {
 public:
  engine::Ref<engine::Button> _startBattleButton;
  engine::Ref<ArenaItemUI> arenaItem;
  engine::Ref<engine::GameObject> soonTextGO;
  std::string timeRecordPrefix = "Longest Survived: ";
  engine::Ref<engine::Text> timeRecordText;
  engine::Ref<engine::Text> globalMetaCurrencyMultiplierText;
  std::string globalMetaCurrencyMultiplierPrefix = "x";
  bool lockByTutorial = false;

  void UpdateView();
  void LockByTutorial(bool isLock);
  void OnLevelChange() { UpdateView(); }
  void OnScrollEnded(int /*startIndex*/) {}

  // The record text for `seconds` survived: the prefix and whole minutes and seconds, "62:05".
  std::string RecordText(float seconds) const;

 protected:
  void Start() override;

 private:
  void UpdateStartButton(bool available);
};

}  // namespace varnok
