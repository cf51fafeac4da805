#pragma once
// The bar over a unit's head, drawn with world looks: a health fill coloured by side with
// a white trail that follows a drop over onDamageFlashTime, a mana bar for units with
// mana-costing abilities, and a row of buff icons. The health bar shows only while the
// unit is hurt and alive.
//
// Its parts default to the children "Health" (with "White" and "Red" fills), "Mana" and
// "Buffs" (else the bar itself holds the icons), so the bar is one template that unit
// templates nest without naming its nodes. A bar without a "Health" child makes it from
// healthTemplate the first time it is shown: a crowd of unhurt units carries no bar parts.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/templates/Template.h"

namespace engine {
class Look;
}

namespace varnok {

class Unit;
class UnitBuffImpl;
class BuffIcon;

class UnitStatusBar : public engine::Component {
 public:
  engine::Ref<engine::Look> imgHP_R;  // the health fill
  engine::Ref<engine::Look> imgHP_W;  // the trailing white fill
  engine::Color colorHPFriend = engine::Color(0, 0, 1, 1);
  engine::Color colorHPEnemy = engine::Color(1, 0, 0, 1);
  engine::Ref<engine::GameObject> healthGO;
  engine::Ref<engine::GameObject> manaGO;
  engine::Ref<engine::GameObject> buffIconHolder;
  engine::TemplateRef buffIconTemplate;  // one BuffIcon
  engine::TemplateRef healthTemplate;    // the "Health" part ("White" and "Red" below it)
  float onDamageFlashTime = 0.25f;
  engine::Ref<Unit> unit;

  void Awake() override;
  void Setup(Unit* unit);
  void UpdateValues();
  // Called by the unit's health setter on every change.
  void OnHPChange();
  // Adds icons for new timed buffs with an icon, drops icons of buffs that are gone.
  void OnBuffChange(const std::vector<std::shared_ptr<UnitBuffImpl>>& buffs);

  // The fills now, 0..1.
  float fillR() const { return fillR_; }
  float fillW() const { return fillW_; }
  size_t iconCount() const;

 private:
  // A look's fill as a left-anchored width.
  struct Fill {
    engine::Vector3 basePosition;
    engine::Vector3 baseScale;
    bool captured = false;
  };
  void SetFill(const engine::Ref<engine::Look>& look, Fill& fill, float amount);
  void SetHealthVisible();
  // Finds the health part's fills, making the part from healthTemplate when asked and absent.
  void BindHealth(bool make);
  engine::Routine Trail(float from, float to);

  bool coloured_ = false;
  float fillR_ = 1;
  float fillW_ = 1;
  Fill fillRBase_;
  Fill fillWBase_;
  std::vector<engine::Ref<BuffIcon>> icons_;
};

}  // namespace varnok
