/*
 * Setup links a unit to its battle, animator, walker, AI and status bar and fills its stats;
 * Update then drives the AI and the buffs while the unit lives. Slows change CurrentStats, and
 * UpdateSpeedByStats carries AttackSpeed on to the animator and the walker. SetHPTotal doesn't
 * call Death itself, so that is left to whoever lowers the health. Death takes the unit out of the
 * battle at once, while a routine keeps the body until its effects have had their time.
 */
#include "game/battle/units/Unit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <typeinfo>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Look.h"
#include "engine/templates/Template.h"
#include "game/battle/units/AnimationEventListener.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/MoveAgent.h"
#include "game/battle/units/UnitAbility.h"
#include "game/battle/units/UnitBuff.h"
#include "game/battle/units/UnitStatusBar.h"
#include "game/core/HelperRoutines.h"
#include "game/core/HelperScene.h"

namespace varnok {

Stats& Unit::BaseStats() {
  if (!baseBuilt_) {
    _baseStats = Stats(_statDatas);
    baseBuilt_ = true;
  }
  return _baseStats;
}

void Unit::Setup(BattleSide side, std::shared_ptr<BattleController> battle, bool isBoss, float statMult) {
  bc = std::move(battle);
  Side = side;
  IsBoss = isBoss;
  if (bc) bc->Register(*this);

  engine::GameObject* model = modelObj.get();
  engine::Animator* anim = model != nullptr ? model->GetComponentInChildren<engine::Animator>(true)
                                            : gameObject()->GetComponentInChildren<engine::Animator>(true);
  animator = anim;
  engine::GameObject* listenerHost = anim != nullptr ? anim->gameObject() : gameObject();
  animationEventListener = listenerHost->GetComponent<AnimationEventListener>();
  if (!animationEventListener) animationEventListener = listenerHost->AddComponent<AnimationEventListener>();

  unitAI.Prepare(this);

  moveAgent = GetComponent<MoveAgent>();
  if (MoveAgent* walker = moveAgent.get()) {
    walker->SetSpeed(moveSpeed);
    walker->unit = this;
  }

  if (UnitStatusBar* bar = unitStatusBar.get()) {
    bar->Setup(this);
    bar->OnBuffChange(buffs_);
  }

  // The base values are added into an empty set, so scaling leaves the kept base stats alone: a
  // base MaxHp of 100 with statMult 1.5 gives 150 here and stays 100 there.
  CurrentStats = Stats();
  CurrentStats.Add(BaseStats());
  CurrentStats[StatType::MaxHp] *= statMult;
  CurrentStats[StatType::BonusDamage] *= statMult;

  // The subclass hook comes before health is filled, so a change it makes to MaxHp counts.
  OnSetup(statMult);

  // Written directly rather than through SetHPTotal, so OnHPChange stays silent and the bar needs
  // its own refresh.
  _hpTotal = MaxHp();
  if (UnitStatusBar* bar = unitStatusBar.get()) bar->UpdateValues();
  UpdateSpeedByStats();

  flashLooks_.clear();
  if (model != nullptr)
    for (engine::Look* look : model->GetComponentsInChildren<engine::Look>(true))
      flashLooks_.push_back({look, look->color.r, look->color.g, look->color.b, look->color.a});
  setUp_ = true;
}

void Unit::BattleStart() {
  SetHPTotal(MaxHp());
  if (UnitStatusBar* bar = unitStatusBar.get()) bar->UpdateValues();
  unitAI.StartAI();
}

void Unit::StopAI() {
  unitAI.Stop(std::numeric_limits<float>::infinity());
  if (MoveAgent* walker = moveAgent.get()) walker->Stop();
}

// Rounding half to even takes 0.5 to 0 and anything above it to at least 1, so "rounds
// above 0" is exactly "above 0.5" (NaN counts as dead either way).
bool Unit::Alive() const { return _hpTotal > 0.5f; }

void Unit::SetHPTotal(float value) {
  // The inner max keeps the upper bound from falling below 0, as std::clamp requires. With MaxHp
  // 100, -20 becomes 0 and 130 becomes 100.
  const float clamped = std::clamp(value, 0.0f, std::max(0.0f, MaxHp()));
  if (clamped == _hpTotal) return;
  _hpTotal = clamped;
  if (UnitStatusBar* bar = unitStatusBar.get()) bar->OnHPChange();
  OnHPChange.Invoke();
}

// The result is a fraction, not a percentage: 30 of 120 gives 0.25, and a MaxHp of 0 or less gives
// 0.
float Unit::CurrentHpPercent() const {
  const float max = MaxHp();
  return max > 0 ? _hpTotal / max : 0.0f;
}

void Unit::Death() {
  if (deathDone_) return;
  // Set before OnDeath is raised, so a subscriber that calls Death again returns at the check
  // above.
  deathDone_ = true;
  OnDeath.Invoke();

  if (MoveAgent* walker = moveAgent.get()) walker->Stop();
  if (UnitStatusBar* bar = unitStatusBar.get()) bar->gameObject()->SetActive(false);
  if (engine::Animator* anim = animator.get()) {
    // The animator may have been disabled, and a pending trigger such as "hit" could compete with
    // "death", so both are dealt with first.
    anim->SetEnabled(true);
    anim->ResetAllTriggers();
    anim->SetTrigger("death");
  }
  if (bc) bc->RemoveUnit(*this);
  // An inactive unit doesn't get the routine: it is destroyed at once, with no effects and no
  // wait.
  if (isActiveAndEnabled()) StartRoutine(DeathRoutine());
  else engine::Destroy(gameObject());
}

engine::Routine Unit::DeathRoutine() {
  // Copied: the controller may be dropped while the body lies there.
  const std::shared_ptr<BattleController> battle = bc;
  const UnitSettings settings = battle ? battle->Settings() : UnitSettings();
  if (settings.unitDeathFX) engine::Instantiate(*settings.unitDeathFX, transform());
  co_await engine::WaitForSeconds(settings.unitDeathFXDelay);
  if (settings.unitDeathHideBodyFX) {
    if (engine::GameObject* fx = engine::Instantiate(*settings.unitDeathHideBodyFX))
      fx->transform()->SetPosition(position());
  }
  // The waits add up: with delays of 1 and 2 seconds the object is destroyed after about 3.1
  // seconds.
  co_await engine::WaitForSeconds(settings.unitDeathHideDelay + 0.1f);
  engine::Destroy(gameObject());
}

// --- Hit reaction -----------------------------------------------------------------------

void Unit::OnHit() {
  if (!Alive()) return;
  OnHitAction.Invoke();
  // A hit during a flash raises the event but starts no second flash, which would store the
  // swollen scale as the base and leave the model enlarged.
  if (onHitCrt.running() || !isActiveAndEnabled()) return;
  onHitCrt = StartRoutine(FlashRoutine());
}

engine::Routine Unit::FlashRoutine() {
  if (!bc) co_return;
  const UnitSettings& settings = bc->Settings();
  if (settings.unitHitFX) engine::Instantiate(*settings.unitHitFX, transform());
  // A handle: the routine waits, and the pulsed node is not necessarily this unit's own.
  const engine::Ref<engine::Transform> scaled = modelObj ? modelObj->transform()->parent() : nullptr;
  flashBaseScale_ = scaled ? scaled->localScale() : engine::Vector3::one();
  const float flashTime = settings.unitHitFlashTime;  // read now: the settings may be replaced meanwhile
  co_await Helper::Crt(flashTime, [this](float f) { SetFlash(f); });
  // sin(π) is a hair above 0: put back the exact rest state.
  for (auto& entry : flashLooks_)
    if (engine::Look* look = entry.look.get()) look->color = engine::Color(entry.r, entry.g, entry.b, entry.a);
  if (scaled) scaled->SetLocalScale(flashBaseScale_);
}

void Unit::SetFlash(float f) {
  const UnitSettings* settings = bc ? &bc->Settings() : nullptr;
  if (settings == nullptr) return;
  const float t = std::clamp(std::sin(std::numbers::pi_v<float> * f), 0.0f, 1.0f);
  const engine::Color& from = settings->unitHitFlashColorFrom;
  const engine::Color& to = settings->unitHitFlashColorTo;
  const engine::Color flash(from.r + t * (to.r - from.r), from.g + t * (to.g - from.g), from.b + t * (to.b - from.b),
                            from.a + t * (to.a - from.a));
  // A look has one colour, so the flash colour is laid over the model's own by its alpha.
  for (auto& entry : flashLooks_) {
    engine::Look* look = entry.look.get();
    if (look == nullptr) continue;
    // The alpha is the flash's strength over the model's colour: a red of 0.2 under a flash red of
    // 1 at alpha 0.5 becomes 0.6. The model's own alpha is kept.
    const float a = std::clamp(flash.a, 0.0f, 1.0f);
    look->color = engine::Color(entry.r + a * (flash.r - entry.r), entry.g + a * (flash.g - entry.g),
                                entry.b + a * (flash.b - entry.b), entry.a);
  }
  // With unitHitScale 1.2 and t = 0.5 the scale is 1.1 times the stored base; starting from the
  // base keeps the steps from compounding.
  if (engine::Transform* scaled = modelObj ? modelObj->transform()->parent() : nullptr)
    scaled->SetLocalScale(flashBaseScale_ * (1 + t * (settings->unitHitScale - 1)));
}

// --- Buffs and speed --------------------------------------------------------------------

void Unit::BuffAdd(std::shared_ptr<UnitBuffImpl> buff) {
  if (!buff) return;
  // Buffs match by their dynamic type, not by their values. On a repeat the new buff's
  // MakeNewOnReapply decides: true runs the old one's OnRemove before the new one is applied,
  // false applies the old one again and drops the new object.
  std::shared_ptr<UnitBuffImpl> old;
  for (const auto& b : buffs_)
    if (typeid(*b) == typeid(*buff)) {
      old = b;
      break;
    }
  if (buff->MakeNewOnReapply()) {
    if (old) BuffRemove(old.get());
    buffs_.push_back(buff);
    buff->OnApply(*this);
  } else if (old) {
    old->OnApply(*this);
  } else {
    buffs_.push_back(buff);
    buff->OnApply(*this);
  }
  RefreshBuffIcons();
}

void Unit::BuffRemove(UnitBuffImpl* buff) {
  auto it = std::find_if(buffs_.begin(), buffs_.end(), [&](const auto& b) { return b.get() == buff; });
  if (it == buffs_.end()) return;
  // This copy keeps the buff alive through OnRemove and the erase; the erase goes by value because
  // OnRemove may change the list and invalidate the iterator.
  const std::shared_ptr<UnitBuffImpl> keep = *it;
  keep->OnRemove(*this);
  std::erase(buffs_, keep);
  RefreshBuffIcons();
}

void Unit::RefreshBuffIcons() {
  if (UnitStatusBar* bar = unitStatusBar.get()) bar->OnBuffChange(buffs_);
}

// CurrentStats keeps the unfloored sum so that SlowOff can undo it: from 1, two slows of 0.6 leave
// -0.2, which SpeedMod reads as 0.05, and ending one gives 0.4. Each SlowOn needs a SlowOff of the
// same value.
void Unit::SlowOn(float value) {
  CurrentStats[StatType::AttackSpeed] -= value;
  UpdateSpeedByStats();
}

void Unit::SlowOff(float value) {
  CurrentStats[StatType::AttackSpeed] += value;
  UpdateSpeedByStats();
}

void Unit::UpdateSpeedByStats() {
  const float speed = SpeedMod();
  if (engine::Animator* anim = animator.get()) anim->speed = speed;
  if (MoveAgent* walker = moveAgent.get()) walker->SetSpeed(speed * moveSpeed);
}

float Unit::SpeedMod() const { return std::max(CurrentStats.AttackSpeed(), kMinSpeedMod); }

bool Unit::HaveAbilityUsingMana() const {
  return std::any_of(abilities.begin(), abilities.end(), [](const auto& a) { return a && a->_manaCost > 0; });
}

// --- Places -----------------------------------------------------------------------------

engine::GameObject* Unit::GetChildByName(const std::string& s) {
  // The fallback to the unit's own object is cached as well, so a child added later is missed
  // until ForgetChild is called. A cached child that has been destroyed gives null and is searched
  // for again.
  if (auto it = _childs.find(s); it != _childs.end())
    if (engine::GameObject* cached = it->second.get()) return cached;
  engine::Transform* found = Helper::FindRecursive(transform(), s);
  engine::GameObject* child = found != nullptr ? found->gameObject() : gameObject();
  _childs[s] = child;
  return child;
}

float Unit::Distance(const Unit& a, const Unit& b) { return engine::Vector3::Distance(a.position(), b.position()); }

engine::Vector3 Unit::position() const { return transform()->position(); }

engine::Vector3 Unit::StatusBarPosition() const {
  if (UnitStatusBar* bar = unitStatusBar.get()) return bar->transform()->position();
  return position();
}

// --- Frame ------------------------------------------------------------------------------

void Unit::Update() {
  if (!bc || !setUp_ || deathDone_ || !Alive()) return;
  const float dt = engine::Time::deltaTime();
  unitAI.Tick(dt);

  bool changed = false;
  // The size is read on each pass, so a buff appended during a tick gets its own tick in this same
  // frame.
  for (size_t i = 0; i < buffs_.size();) {
    // Held: a tick may kill the unit or change the list.
    const std::shared_ptr<UnitBuffImpl> buff = buffs_[i];
    buff->Tick(dt, *this);
    if (!Alive()) break;  // a dead unit's buffs stand still
    auto it = std::find(buffs_.begin(), buffs_.end(), buff);
    if (it == buffs_.end()) continue;  // replaced during its tick: index i holds the next one
    // The position is found again because a tick may have removed earlier buffs and shifted this
    // one.
    i = static_cast<size_t>(it - buffs_.begin());
    if (buff->IsDone()) {
      buff->OnRemove(*this);
      std::erase(buffs_, buff);
      changed = true;
    } else {
      ++i;
    }
  }
  if (changed) RefreshBuffIcons();
}

void Unit::OnDestroy() {
  // Also reached by a unit destroyed without Death, for which RemoveUnit was not called here.
  if (bc) bc->Unregister(*this);
}

}  // namespace varnok
