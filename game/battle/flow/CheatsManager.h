#pragma once
// Developer shortcuts on a hardware keyboard, read first in every frame step of the
// game-flow manager. At any time: E (100 Meta), Z (tokens, hero parts and keys), I (one of
// every item). In a battle, while no popup is open: Q (half a level of experience), W (100
// Core), T (win at once), P (the hero dies), keypad + / - (game speed doubled / halved),
// Y (ten rounds of free battle upgrades), L (ten perks), H (fifty perks and fifty rounds).
// T and P do nothing in a hero trial, which is neither won nor lost.
namespace varnok {

class CheatsManager {
 public:
  // The keys pressed in this frame; the battle keys only when `isBattle`.
  void DoUpdate(float delta, bool isBattle);
  // `count` rounds; each buys every unlocked battle upgrade of the attack, defence and
  // economy groups once, for free.
  void GiveSessionUpgrades(int count);
  // `count` times: one perk of the level-up offer, drawn uniformly, is added.
  void AutoLevelUp(int count);
  void BecomeSuperHero();

 private:
  void UpdateBattle();
};

}  // namespace varnok
