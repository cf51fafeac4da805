#pragma once
// A hero's perks as the lobby shows them: one icon with its text per perk line the hero
// brings (the line's first level, each line once, in the hero's order). The items page and
// the hero screens fill their holders with it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/templates/Template.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace varnok {

class APerk;

class Items_HeroPerkIcon : public engine::Component {
 public:
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> Info;

  void Setup(const APerk& perk);

  // The first level of every perk line among `perks`, each line once, in list order.
  static std::vector<const APerk*> DistinctLines(const std::vector<std::shared_ptr<APerk>>& perks);
  // Empties `holder` and puts one icon from `iconTemplate` in it per distinct line.
  static void Fill(engine::Transform* holder, const engine::TemplateRef& iconTemplate,
                   const std::vector<std::shared_ptr<APerk>>& perks);
};

}  // namespace varnok
