/*
 * Answers conditions by looking up the live battle hero and the settings' hero list afresh on
 * every call, so no state is kept here. A missing hero or list gives an empty optional, a null
 * pointer or an empty subscription.
 */
#include "game/battle/flow/FlowConditionContext.h"

#include "game/battle/flow/CharacterInfos.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/Unit.h"

namespace varnok {

namespace {

Unit* CurrentHero() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->Hero.get() : nullptr;
}

// The raw pointer does not keep the record alive: the local settings reference is dropped on
// return, so use the result only while the settings still hold that hero.
const CharInfo* HeroAt(int heroIndex) {
  const std::shared_ptr<const GameSettings> settings = GameManager::Settings();
  if (!settings || !settings->CharacterInfos) return nullptr;
  return settings->CharacterInfos->At(heroIndex).get();
}

}  // namespace

std::optional<float> FlowConditionContext::HeroHpPercent() const {
  const Unit* hero = CurrentHero();
  if (hero == nullptr) return std::nullopt;
  return hero->CurrentHpPercent();
}

std::optional<bool> FlowConditionContext::IsHeroOpen(int heroIndex) const {
  const CharInfo* hero = HeroAt(heroIndex);
  if (hero == nullptr) return std::nullopt;
  return hero->IsOpen(State());
}

const CurrencyItemsData* FlowConditionContext::HeroPrice(int heroIndex) const {
  const CharInfo* hero = HeroAt(heroIndex);
  return hero ? &hero->buyCurrency : nullptr;
}

// The handler is tied to the hero present now and does not move to a later one.
engine::Subscription FlowConditionContext::SubscribeHero(HeroSignal signal, std::function<void()> handler) const {
  Unit* hero = CurrentHero();
  if (hero == nullptr) return {};
  switch (signal) {
    case HeroSignal::GiveDamage:
      return hero->OnGiveDamage.Subscribe([handler = std::move(handler)](Unit*) { handler(); });
    case HeroSignal::DeathBlow:
      return hero->OnDeathBlow.Subscribe([handler = std::move(handler)](Unit*) { handler(); });
    case HeroSignal::HPChange:
      return hero->OnHPChange.Subscribe(std::move(handler));
  }
  return {};
}

}  // namespace varnok
