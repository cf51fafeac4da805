#pragma once
// What conditions and triggers read: the saved game, the player's wallet, the hero list,
// and the running battle's hero. The game installs one context for the whole run
// (SetCurrent); tests hand their own to IsDone. The default context reads the live saved
// game and the player's wallet and knows of no hero, hero list or shop panel.
#include <functional>
#include <optional>

#include "engine/core/Event.h"

namespace varnok {

struct CurrencyItemsData;
class CurrencyHolder;
struct GameState;

// The hero events a trigger can follow.
enum class HeroSignal {
  GiveDamage,  // the hero's damage landed on a unit that survived it
  DeathBlow,   // the hero's damage killed a unit
  HPChange,    // the hero's health changed
};

class ConditionContext {
 public:
  virtual ~ConditionContext() = default;

  virtual const GameState& State() const;
  // The player's lasting wallet.
  virtual CurrencyHolder& PlayerWallet() const;

  // The hero's health as a fraction of its maximum; empty without a hero (the lobby).
  virtual std::optional<float> HeroHpPercent() const { return std::nullopt; }
  // Whether the hero at `heroIndex` of the settings' hero list is open; empty when the
  // list has no such hero.
  virtual std::optional<bool> IsHeroOpen(int /*heroIndex*/) const { return std::nullopt; }
  // That hero's unlock price; null when the list has no such hero.
  virtual const CurrencyItemsData* HeroPrice(int /*heroIndex*/) const { return nullptr; }
  // Whether the first live chapter-pack panel offers any pack; empty without a panel. The
  // shop installs the probe that answers it (SetChapterPackProbe).
  virtual std::optional<bool> AnyChapterPackAvailable() const;

  // Attaches `handler` to the current hero's event; an empty subscription without a hero.
  virtual engine::Subscription SubscribeHero(HeroSignal /*signal*/, std::function<void()> /*handler*/) const {
    return {};
  }

  // The installed context, or the default one.
  static const ConditionContext& Current();
  // Installs `context` (null restores the default); it must outlive its installation.
  static void SetCurrent(const ConditionContext* context);
  // What AnyChapterPackAvailable asks; unset, it answers empty.
  static void SetChapterPackProbe(std::function<std::optional<bool>()> probe);
};

}  // namespace varnok
