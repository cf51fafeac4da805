#pragma once
// The lobby's heroes page: every hero of the configuration in a list, each locked, not yet
// open or open, the chosen one marked; the hero shown with its preview, title and perk
// lines; and what fits that hero: select it, play its trial level, take its product, or
// open it with its token price. It is a red-dot client: it wants a badge while some hero
// can be opened with the tokens the player holds. Every purchase checks the price itself
// and is saved at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/templates/Template.h"
#include "game/battle/flow/CharacterInfos.h"
#include "game/core/NotificationClient.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace varnok {

class HeroIcon;

class HeroChangeUI : public engine::Component, public NotificationClient {
 public:
  engine::Ref<engine::Transform> heroHolder;
  engine::Ref<engine::Text> heroTitle;
  engine::Ref<engine::Transform> heroPerkHolder;
  engine::TemplateRef perkIconTemplate;  // an Items_HeroPerkIcon
  engine::Ref<engine::Transform> iconHolder;
  engine::TemplateRef heroIconTemplate;  // a HeroIcon
  engine::Ref<engine::GameObject> textLocked;
  engine::Ref<engine::GameObject> textSelected;
  engine::Ref<engine::Button> buttonSelect;
  engine::Ref<engine::Button> buttonTrial;
  engine::Ref<engine::Button> buttonBuy;
  engine::Ref<engine::Button> buttonBuyCurrency;
  engine::Ref<engine::GameObject> buttonBuyCurrencyNotification;

  std::vector<engine::Ref<HeroIcon>> icons;
  std::vector<std::string> usedCurrency;
  std::shared_ptr<const CharInfo> selectedInfo;

  void ShowHero(std::shared_ptr<const CharInfo> info);
  void OnCurrencyChange();
  void OnButton_Select();
  void OnButton_Trial();
  void OnButton_Buy();
  void OnButton_BuyCurrency();

  // Whether `hero` has a token price worth paying: some amount above 0.
  static bool HasTokenPrice(const CharInfo& hero);
  // Obtainable, not open, priced in tokens, and the player holds the whole price.
  static bool CanOpenWithTokens(const CharInfo& hero);
  // "<sprite index=N>held/price " per currency of the price, and the share held of it.
  static std::string TokenProgressText(const CharInfo& hero);
  static float TokenProgressFill(const CharInfo& hero);

  bool IsBuilt() const { return built_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Build();
  void ShowButtons();
  HeroIcon* IconOf(const CharInfo* hero) const;

  bool built_ = false;
};

}  // namespace varnok
