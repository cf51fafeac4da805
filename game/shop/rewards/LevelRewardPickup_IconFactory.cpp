/*
 * Makes reward icons from a template in two ways. The overload without isWave handles items and
 * currencies and shows the reward's own amount. The one with isWave handles only currencies, takes
 * its amount from the running battle and leaves the icon at scale 0. Both go through Build, return
 * null when it fails, and add the icon to the caller's list if one is passed.
 */
#include "game/shop/rewards/LevelRewardPickup_IconFactory.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/SpriteAtlas.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/GameConstants.h"
#include "game/core/Saturate.h"
#include "game/items/ItemsConfig.h"
#include "game/shop/rewards/LevelRewardPickup_Icon.h"
#include "game/shop/rewards/RewardRecord.h"

namespace varnok {

namespace {

const std::string kMeta(GameConstants::CurrencyMeta);

LevelRewardPickup_Icon* Build(const engine::TemplateRef& iconTemplate, engine::Transform* holder) {
  if (!iconTemplate) {
    engine::LogError("LevelRewardPickup_IconFactory: no icon template");
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(*iconTemplate, holder);
  if (object == nullptr) return nullptr;
  auto* icon = object->GetComponent<LevelRewardPickup_Icon>();
  if (icon == nullptr) {
    engine::LogError("LevelRewardPickup_IconFactory: the icon template {} has no LevelRewardPickup_Icon",
                     iconTemplate->path);
    // An object without the component would stay behind under the holder, so it is destroyed; icon
    // is null here and is what gets returned.
    engine::Destroy(object);
  }
  return icon;
}

// A currency's picture: its own texture, else its glyph of the inline sprite set, which is
// the same picture the texts show.
std::shared_ptr<engine::Sprite> CurrencyPicture(const CurrencyItemConfig& config) {
  if (config.texture) return config.texture;
  const std::shared_ptr<const engine::SpriteAtlas> atlas = engine::DefaultSpriteAtlas();
  // Both ends are checked: with 10 sprites, indices 0 to 9 are accepted, and -1 or 10 gives no
  // picture.
  if (atlas && config.spriteIndex >= 0 && static_cast<size_t>(config.spriteIndex) < atlas->sprites.size())
    return atlas->sprites[static_cast<size_t>(config.spriteIndex)];
  return nullptr;
}

void DressCurrency(LevelRewardPickup_Icon& icon, const CurrencyItemConfig* config) {
  // An unknown currency keeps the template's own picture and colour.
  if (config == nullptr) return;
  if (engine::Image* back = icon.imageBack.get()) back->color = config->rewardColorBack;
  if (engine::Image* image = icon.image.get()) image->sprite = CurrencyPicture(*config);
}

}  // namespace

LevelRewardPickup_Icon* LevelRewardPickup_IconFactory::CreateRewardIcon(const TRewardData& reward,
                                                                       const engine::TemplateRef& iconTemplate,
                                                                       engine::Transform* holder, Icons* icons) {
  LevelRewardPickup_Icon* icon = Build(iconTemplate, holder);
  if (icon == nullptr) return nullptr;
  if (reward.type == RewardType::Item) {
    // A missing definition costs only the picture: the icon is still coloured, listed and
    // returned.
    if (const std::shared_ptr<const ItemInfo> info = RewardItemInfo(reward)) {
      if (engine::Image* image = icon->image.get()) image->sprite = info->Icon;
    } else {
      engine::LogError("LevelRewardPickup_IconFactory: no item definition {}", reward.data1);
    }
    if (engine::Image* back = icon->imageBack.get()) back->color = RewardItemColor(reward);
    // An amount of 0 makes AnimateCrt blank the label and end before the count-up, so a revealed
    // item carries no number.
    icon->SetCount(0);
  } else {
    DressCurrency(*icon, RewardCurrencyInfo(reward));
    icon->SetCount(reward.count);
  }
  if (icons != nullptr) icons->emplace_back(icon);
  return icon;
}

LevelRewardPickup_Icon* LevelRewardPickup_IconFactory::CreateRewardIcon(const TRewardData& reward,
                                                                       const engine::TemplateRef& iconTemplate,
                                                                       engine::Transform* holder, Icons* icons,
                                                                       bool isWave) {
  // Tested before Build, so a refused reward leaves no object under the holder.
  if (reward.type != RewardType::Currency) return nullptr;
  LevelRewardPickup_Icon* icon = Build(iconTemplate, holder);
  if (icon == nullptr) return nullptr;
  DressCurrency(*icon, RewardCurrencyInfo(reward));
  // The reward's own count is not used here; without a battle session the icon shows 0.
  int count = 0;
  if (GameManager* gm = GameManager::Instance(); gm != nullptr && gm->Session) {
    // A wave icon shows what the wave collected, otherwise the amount the session's holder has,
    // limited to the int range that SetCount takes.
    if (isWave) count = gm->Session->State().WaveMetaCurrencyCollected;
    else count = SaturateToInt(gm->Session->CurrencyHolder().GetValue(kMeta));
  }
  icon->SetCount(count);
  if (icons != nullptr) icons->emplace_back(icon);
  // Keeps the icon out of sight until a later SetScale, such as those AnimateCrt makes, grows it
  // in.
  icon->SetScale(0);
  return icon;
}

}  // namespace varnok
