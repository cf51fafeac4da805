#pragma once
// One currency in a counter: its icon and its amount.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace varnok {

class CurrencyIcon : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> text;
};

}  // namespace varnok
