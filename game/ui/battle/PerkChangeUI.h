#pragma once
// The perk choice popup of a hero level-up: up to three offer cards, the perk lines already
// taken in the two perk groups as rows of slots, and a reroll button that spends the
// battle's free rerolls first and then asks for a rewarded advert per reroll. Taking a card
// adds its perk to the battle and closes the popup. While it is open the battle stands
// still and the win tests wait.
//
// While a reroll or a choice plays, every further tap on the reroll button or a card is
// ignored, and an advert reward that arrives after the popup has closed (or after it was
// opened again for another level-up) rerolls nothing.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/templates/Template.h"
#include "game/ui/shell/UIComponent.h"

namespace varnok {

class APerk;
class PerkIcon;

class PerkChangeUI : public UIComponent {
 public:
  static constexpr float kSelectTime = 0.5f;  // real seconds of the choice animation

  engine::Ref<engine::Transform> holder;
  engine::TemplateRef iconTemplate;       // carries PerkIcon
  engine::TemplateRef iconStarTemplate;   // carries PerkStar
  engine::TemplateRef iconGroupTemplate;  // carries PerkGroupIcon
  engine::Ref<engine::Transform> iconGroupHolderBattle;
  engine::Ref<engine::Transform> iconGroupHolderEconomic;
  engine::Ref<engine::GameObject> rerollButton;  // carries the Button
  engine::Ref<engine::GameObject> rerollIconAD;
  float rerollTimeOut = 0.25f;  // real seconds for the old cards to shrink away
  float rerollTimeIn = 0.35f;   // and for the new ones to grow in
  float timer = 0;              // real seconds since the reroll button was refreshed

  using UIComponent::Show;
  void Show(const std::vector<std::shared_ptr<APerk>>& perks);
  void OnClick_Reroll();
  // Builds one card after those on show, named by its place ("Card0").
  PerkIcon* CreatePerkIcon(const std::shared_ptr<APerk>& perk);
  void UpdateRerollButton();

  // The cards on show, in offer order.
  std::vector<PerkIcon*> Cards() const;
  // A reroll or a choice is playing.
  bool IsBusy() const { return busy_; }

  bool IsPopup() const override { return true; }
  void Prepare() override;
  void Update() override;

 private:
  void ClearCards();
  void BuildCards(const std::vector<std::shared_ptr<APerk>>& perks);
  void BuildGroupSlots();
  void OnClickCard(const std::shared_ptr<APerk>& perk, PerkIcon* card);
  engine::Routine RerollCrt();
  engine::Routine OnClickPerkCrt(std::shared_ptr<APerk> perk, engine::Ref<PerkIcon> card);
  void SetCardScale(float scale);

  std::vector<engine::Ref<PerkIcon>> cards_;
  bool busy_ = false;
  // Counts the openings, so a late advert reward can tell whether its popup is still open.
  int showCount_ = 0;
};

}  // namespace varnok
