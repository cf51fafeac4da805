/*
 * Keeps a unit's health fills, mana part and buff icons in step with the unit. Awake finds the
 * parts by name, Setup ties the bar to an owner and clears old icons, and after that the unit's
 * changes arrive through OnHPChange and OnBuffChange. The health part may appear late, so its
 * lookup is repeatable and the fill code accepts missing looks. Until Setup gives it a unit, the
 * bar ignores value changes.
 */
#include "game/battle/units/UnitStatusBar.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Look.h"
#include "game/battle/units/BuffIcon.h"
#include "game/battle/units/Unit.h"
#include "game/battle/units/UnitBuff.h"
#include "game/core/HelperRoutines.h"
#include "game/core/HelperScene.h"

namespace varnok {

namespace {
constexpr float kIconSpacing = 0.45f;
// The row starts above the left part of the health bar.
constexpr engine::Vector3 kIconOffset{-0.3f, 0, 0.35f};
}

namespace {
engine::GameObject* Child(engine::Transform* t, std::string_view path) {
  engine::Transform* found = t->Find(path);
  return found != nullptr ? found->gameObject() : nullptr;
}
}  // namespace

void UnitStatusBar::Awake() {
  engine::Transform* t = transform();
  // References that are already set win; the child names are only a fallback.
  if (!manaGO) manaGO = Child(t, "Mana");
  if (!buffIconHolder) buffIconHolder = Child(t, "Buffs");
  if (!buffIconHolder) buffIconHolder = gameObject();
  BindHealth(false);
}

// Can be called repeatedly, as each lookup runs only while its reference is empty. Awake and Setup
// pass false, so only a bar about to be shown creates the part.
void UnitStatusBar::BindHealth(bool make) {
  engine::Transform* t = transform();
  if (!healthGO) healthGO = Child(t, "Health");
  if (!healthGO && make && healthTemplate) {
    if (engine::GameObject* made = engine::Instantiate(*healthTemplate, t)) {
      made->SetName("Health");
      healthGO = made;
    }
  }
  if (!imgHP_R)
    if (engine::GameObject* o = Child(t, "Health/Red")) imgHP_R = o->GetComponent<engine::Look>();
  if (!imgHP_W)
    if (engine::GameObject* o = Child(t, "Health/White")) imgHP_W = o->GetComponent<engine::Look>();
  // Colouring needs both the owner's side and the fill, which can arrive in either order, so it is
  // tried on each call until it succeeds once.
  if (!coloured_ && unit)
    if (engine::Look* fill = imgHP_R.get()) {
      fill->color = unit->Side == BattleSide::Friend ? colorHPFriend : colorHPEnemy;
      coloured_ = true;
    }
}

void UnitStatusBar::Setup(Unit* owner) {
  unit = owner;
  // A new owner may be on the other side, so the fill has to be coloured again.
  coloured_ = false;
  BindHealth(false);
  Helper::SafeSetActive(manaGO.get(), owner->HaveAbilityUsingMana());
  // Old icons go; the bar's own parts stay when the bar holds the icons itself.
  if (engine::GameObject* holder = buffIconHolder.get(); holder != nullptr && holder != gameObject())
    for (engine::GameObject* child : holder->children()) engine::Destroy(child);
  for (const auto& icon : icons_)
    if (icon) engine::Destroy(icon->gameObject());
  icons_.clear();
}

void UnitStatusBar::SetHealthVisible() {
  const Unit* u = unit.get();
  if (u == nullptr) return;
  const float hp = u->HPTotal();
  // At 50 of 100 the bar shows; at 100 of 100 or at 0 it hides.
  const bool visible = hp != 0 && hp != u->MaxHp();
  if (visible && !healthGO) BindHealth(true);
  Helper::SafeSetActive(healthGO.get(), visible);
}

void UnitStatusBar::UpdateValues() {
  const Unit* u = unit.get();
  if (u == nullptr) return;
  SetHealthVisible();
  const float fraction = u->MaxHp() > 0 ? u->HPTotal() / u->MaxHp() : 0.0f;
  // Both fills jump to the value here, with no trail.
  fillR_ = fillW_ = fraction;
  SetFill(imgHP_R, fillRBase_, fillR_);
  SetFill(imgHP_W, fillWBase_, fillW_);
}

void UnitStatusBar::OnHPChange() {
  const Unit* u = unit.get();
  if (u == nullptr) return;
  SetHealthVisible();
  engine::GameObject* health = healthGO.get();
  if (u->HPTotal() <= 0 || (health != nullptr && !health->activeInHierarchy()) || !isActiveAndEnabled()) return;
  const float fraction = u->MaxHp() > 0 ? u->HPTotal() / u->MaxHp() : 0.0f;
  fillR_ = fraction;
  SetFill(imgHP_R, fillRBase_, fillR_);
  // The red fill has already moved; the white one starts from wherever it stands now, which may be
  // partway through an earlier trail.
  StartRoutine(Trail(fillW_, fraction));
}

engine::Routine UnitStatusBar::Trail(float from, float to) {
  co_await Helper::Crt(onDamageFlashTime, [this, from, to](float f) {
    fillW_ = from + (to - from) * f;
    SetFill(imgHP_W, fillWBase_, fillW_);
  });
}

void UnitStatusBar::SetFill(const engine::Ref<engine::Look>& ref, Fill& fill, float amount) {
  engine::Look* look = ref.get();
  if (look == nullptr) return;
  engine::Transform* t = look->transform();
  // The base is captured once, before the first scaling; reading it later would take an already
  // shrunken fill for the full one.
  if (!fill.captured) {
    fill.basePosition = t->localPosition();
    fill.baseScale = t->localScale();
    fill.captured = true;
  }
  // Anchored at the left edge: shrink the width and slide the centre to keep the edge.
  const float a = std::clamp(amount, 0.0f, 1.0f);
  const float width = look->size.x * fill.baseScale.x;
  engine::Vector3 scale = fill.baseScale;
  scale.x *= a;
  engine::Vector3 pos = fill.basePosition;
  // With width 2 and a = 0.25 the centre moves left by 0.75: the edge was at −1, and is now at
  // −0.75 − 0.25 = −1.
  pos.x -= (1 - a) * width * 0.5f;
  t->SetLocalScale(scale);
  t->SetLocalPosition(pos);
}

void UnitStatusBar::OnBuffChange(const std::vector<std::shared_ptr<UnitBuffImpl>>& list) {
  // Pruning comes before the holder and template checks, so icons of ended buffs go even when no
  // new ones can be made.
  std::erase_if(icons_, [&](const engine::Ref<BuffIcon>& ref) {
    BuffIcon* icon = ref.get();
    if (icon == nullptr) return true;
    const std::shared_ptr<UnitBuffImpl> buff = icon->Buff.lock();
    const bool kept = buff && std::find(list.begin(), list.end(), buff) != list.end();
    if (!kept) engine::Destroy(icon->gameObject());
    return !kept;
  });

  engine::GameObject* holder = buffIconHolder.get();
  const Unit* u = unit.get();
  if (holder == nullptr || !buffIconTemplate || u == nullptr) return;
  for (const auto& buff : list) {
    // Endless buffs have no remaining time to show, so they get no icon.
    if (buff->TimeTotal() <= 0 || buff->Icon() == nullptr) continue;
    const bool shown = std::any_of(icons_.begin(), icons_.end(), [&](const engine::Ref<BuffIcon>& ref) {
      return ref && ref->Buff.lock() == buff;
    });
    if (shown) continue;
    BuffIcon* icon = engine::Instantiate<BuffIcon>(*buffIconTemplate, holder->transform());
    if (icon == nullptr) continue;
    icon->Buff = buff;
    icon->SetSide(u->Side);
    icons_.emplace_back(icon);
  }
  // Placing the whole row again closes gaps left by removed icons: x runs −0.3, 0.15, 0.6.
  for (size_t i = 0; i < icons_.size(); ++i)
    if (BuffIcon* icon = icons_[i].get())
      icon->transform()->SetLocalPosition({kIconOffset.x + kIconSpacing * static_cast<float>(i), 0, kIconOffset.z});
}

size_t UnitStatusBar::iconCount() const {
  return static_cast<size_t>(std::count_if(icons_.begin(), icons_.end(), [](const auto& r) { return bool(r); }));
}

}  // namespace varnok
