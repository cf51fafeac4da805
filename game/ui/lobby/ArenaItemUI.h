#pragma once
// The card of the next level on the lobby's battle page: its icon and title, tinted and
// marked by where it stands against the saved progress (available, completed or locked).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/templates/Template.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace varnok {

class ArenaItemUI : public engine::Component {
 public:
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::GameObject> _completeGO;
  engine::Ref<engine::GameObject> _lockGO;
  engine::Color _availableColor = engine::Color::white();
  engine::Color _lockColor{0.5f, 0.5f, 0.5f, 1};
  engine::TemplateRef currentLevel;

  const engine::TemplateRef& CurrentLevel() const { return currentLevel; }
  void SetContent(engine::TemplateRef level);
  void UpdateView();

  // By the shown level's place among the configured levels against the saved level index.
  bool IsAvailable() const;
  bool IsCompleted() const;
  bool IsLocked() const;

 private:
  // The shown level's index among the configured levels; -1 when it is none of them.
  int LevelIndex() const;
};

}  // namespace varnok
