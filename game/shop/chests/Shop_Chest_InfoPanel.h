#pragma once
// A chest's odds: one line per drop-table row (or per entry of the parts chest's random
// currency) with its title, its colour and its share of the total weight as a percentage
// with one decimal. The panel hides itself when it starts and opens on the chest's info
// button; the first two children of `holder` are its fixed heading, lines come after them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/templates/Template.h"
#include "game/battle/flow/TRewardData.h"
#include "game/shop/chests/ChestDrop.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace varnok {

class Shop_Chest_InfoPanel_Line : public engine::Component {
 public:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> percent;

  void SetTitle(const std::string& value);
  void SetIconColor(engine::Color value);
  void SetPercent(const std::string& value);
};

class Shop_Chest_InfoPanel : public engine::Component {
 public:
  engine::Ref<engine::Transform> holder;
  engine::TemplateRef lineTemplate;  // carries a Shop_Chest_InfoPanel_Line
  engine::Ref<engine::Button> closeButton;

  void Setup(const std::vector<TChestDropData>& drop);
  // The entries of the random currency the record names.
  void Setup(const TRewardData& reward);
  void Show();
  void Hide();

 protected:
  void Start() override;

 private:
  struct Row {
    std::string title;
    engine::Color color;
    float weight = 0;
  };
  void Fill(const std::vector<Row>& rows);
};

}  // namespace varnok
