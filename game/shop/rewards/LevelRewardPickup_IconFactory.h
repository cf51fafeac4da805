#pragma once
// Builds the reward icons of the popups from a record: an item shows its picture on the
// colour of the record's rarity and no number; a currency shows its picture on its reward
// colour with the record's amount. The battle summary's icons count what the battle
// collected instead.
#include <vector>

#include "engine/core/Object.h"
#include "engine/templates/Template.h"
#include "game/battle/flow/TRewardData.h"

namespace engine {
class Transform;
}  // namespace engine

namespace varnok {

class LevelRewardPickup_Icon;

class LevelRewardPickup_IconFactory {
 public:
  using Icons = std::vector<engine::Ref<LevelRewardPickup_Icon>>;

  // The icon under `holder`, appended to `icons` when given; null (logged) when the
  // template has no icon component or the record cannot be shown.
  static LevelRewardPickup_Icon* CreateRewardIcon(const TRewardData& reward, const engine::TemplateRef& iconTemplate,
                                                  engine::Transform* holder, Icons* icons);
  // The battle summary's icon: currencies only (others give null), counting the wave's
  // collected Meta when `isWave`, else the battle's whole Meta; made at scale 0.
  static LevelRewardPickup_Icon* CreateRewardIcon(const TRewardData& reward, const engine::TemplateRef& iconTemplate,
                                                  engine::Transform* holder, Icons* icons, bool isWave);
};

}  // namespace varnok
