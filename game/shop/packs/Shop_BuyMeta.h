#pragma once
// A crystal pack: a button that grants the crystals of its entry of the crystal table, at
// the shop stage and the day's claim stage, on every press, and shows them in the reward
// popup. Nothing is recorded: there is no store behind it, the press is the purchase. Its
// amount text follows the claim stage, so it always shows what a press gives.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace varnok {

class Shop_BuyMeta : public engine::Component {
 public:
  int dataIndex = 1;  // its button in the crystal table
  engine::Ref<engine::Text> count;

  int MetaValue() const;
  void OnClick();

 protected:
  void Start() override;
  void OnEnable() override { UpdateCount(); }

 private:
  void UpdateCount();
};

}  // namespace varnok
