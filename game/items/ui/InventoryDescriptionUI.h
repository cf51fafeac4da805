#pragma once
// A small description bubble that points at what it describes: a title, a text and one of
// three pointers (left, middle, right), kept over its anchor while the anchor moves.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace varnok {

enum class UIDirection : int32_t { Left = 0, Middle = 1, Right = 2 };

class InventoryDescriptionUI : public UIComponent {
 public:
  engine::Ref<engine::GameObject> leftGO;
  engine::Ref<engine::GameObject> middleGO;
  engine::Ref<engine::GameObject> rightGO;
  std::vector<engine::Ref<engine::Text>> titleTexts;
  std::vector<engine::Ref<engine::Text>> descTexts;
  engine::Ref<engine::RectTransform> rectTransform;  // the bubble that follows the anchor

  using UIComponent::Show;
  // Throws std::invalid_argument naming "direction" for a value outside the three.
  void Show(const std::string& title, const std::string& desc, engine::GameObject* holder, UIDirection dir);

  bool IsPopup() const override { return true; }
  void Update() override;

 private:
  void FollowHolder();

  engine::Ref<engine::GameObject> _holder;
  engine::Ref<engine::GameObject> _currentGO;
};

}  // namespace varnok
