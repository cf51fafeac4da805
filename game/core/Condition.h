#pragma once
// Predicates stored in configuration (offers, packs, tabs, tutorial steps, conditional
// perks, currency drops) over the saved game and the running battle, combined with and,
// or and not. They hold no state: every test reads the game as it is now. An absent
// condition counts as met (Helper::IsSafeDone).
#include <memory>
#include <vector>

#include "game/core/CompareSign.h"
#include "game/core/ConditionContext.h"

namespace varnok {

class Condition {
 public:
  virtual ~Condition() = default;

  // Against the installed context.
  bool IsDone() const { return IsDone(ConditionContext::Current()); }
  bool IsDone(const ConditionContext& context) const { return Evaluate(context); }

 protected:
  virtual bool Evaluate(const ConditionContext& context) const = 0;
};

// Compares a current value with a configured one: Compare(sign, current, configured).
class CompareCondition : public Condition {
 public:
  CompareSign sign = CompareSign::Equal;
};

class Condition_False : public Condition {
 protected:
  bool Evaluate(const ConditionContext&) const override { return false; }
};

class Condition_AllSessionsCount : public CompareCondition {
 public:
  int count = 0;

 protected:
  bool Evaluate(const ConditionContext& context) const override;
};

class Condition_LoseSessionsCount : public CompareCondition {
 public:
  int count = 0;

 protected:
  bool Evaluate(const ConditionContext& context) const override;
};

class Condition_LevelAttemptCount : public CompareCondition {
 public:
  int count = 0;

 protected:
  bool Evaluate(const ConditionContext& context) const override;
};

// The hero's health fraction against `percent` (0 to 1); false without a hero.
class Condition_PlayerHp : public CompareCondition {
 public:
  float percent = 0;

 protected:
  bool Evaluate(const ConditionContext& context) const override;
};

// The level was won: it lies below the saved level to play next.
class Condition_LevelComplete : public Condition {
 public:
  int level = 0;

 protected:
  bool Evaluate(const ConditionContext& context) const override;
};

class Condition_CurrentLevel : public Condition {
 public:
  int level = 0;

 protected:
  bool Evaluate(const ConditionContext& context) const override;
};

class PurchaseAsset;

// The product was taken: its id is among the saved completed purchases.
class Condition_IsPurchased : public Condition {
 public:
  std::shared_ptr<PurchaseAsset> purchaseAsset;

 protected:
  bool Evaluate(const ConditionContext& context) const override;
};

class Condition_AnyChapterPackBuyed : public Condition {
 protected:
  bool Evaluate(const ConditionContext& context) const override;
};

// False when no chapter-pack panel is live.
class Condition_AnyChapterPackAvail : public Condition {
 protected:
  bool Evaluate(const ConditionContext& context) const override;
};

class Condition_IsAnyKeyGained : public Condition {
 protected:
  bool Evaluate(const ConditionContext& context) const override;
};

class Condition_IsAnyItemAvail : public Condition {
 protected:
  bool Evaluate(const ConditionContext& context) const override;
};

// The hero is locked and the wallet does not yet hold its price; false (logged) for an
// index the hero list does not have.
class Condition_IsHeroNotUnlocked : public Condition {
 public:
  int heroIndex = 0;

 protected:
  bool Evaluate(const ConditionContext& context) const override;
};

// Met when some member is; members are tested in order up to the first met one. Empty:
// not met.
class Condition_Or : public Condition {
 public:
  std::vector<std::shared_ptr<Condition>> conditions;

 protected:
  bool Evaluate(const ConditionContext& context) const override;
};

// Met when every member is; tested in order up to the first unmet one. Empty: met.
class Condition_And : public Condition {
 public:
  std::vector<std::shared_ptr<Condition>> conditions;

 protected:
  bool Evaluate(const ConditionContext& context) const override;
};

class Condition_Not : public Condition {
 public:
  std::shared_ptr<Condition> condition;

 protected:
  bool Evaluate(const ConditionContext& context) const override;
};

}  // namespace varnok
