#pragma once
// The live perk of one battle, made from its configuration when the level starts and
// cleared when it stops. A perk with a trigger re-evaluates at every trigger event; the
// trigger is shared configuration, so subscribing and unsubscribing are counted.
#include <memory>

#include "engine/core/Event.h"
#include "game/items/ItemPerkData.h"

namespace varnok {

class ItemPerk {
 public:
  virtual ~ItemPerk();
  ItemPerk(const ItemPerk&) = delete;
  ItemPerk& operator=(const ItemPerk&) = delete;

  virtual void OnTrigger(const TriggerInfo& info);
  virtual void UpdateIsPlaying() = 0;
  // Detaches the trigger, then the kind's own clean-up; later calls do nothing. A perk
  // dropped without Clear still detaches its trigger.
  void Clear();
  bool IsCleared() const { return cleared_; }

  bool IsPlaying() const { return _isPlaying; }
  const ItemPerkData& Data() const { return *_data; }

 protected:
  explicit ItemPerk(std::shared_ptr<const ItemPerkData> data);

  // The kind's own part of Clear.
  virtual void OnClear() {}

  std::shared_ptr<const ItemPerkData> _data;
  bool _isPlaying = false;

 private:
  void DetachTrigger();

  engine::Subscription triggerHandler_;
  bool cleared_ = false;
};

// Adds its stat entries to the battle's perk stats while its condition holds, and
// rebuilds the hero's stats on every change.
class StatsPerk final : public ItemPerk {
 public:
  explicit StatsPerk(std::shared_ptr<const StatsPerkData> data);
  void UpdateIsPlaying() override;

 private:
  const StatsPerkData& data() const { return static_cast<const StatsPerkData&>(*_data); }
};

// Joins the battle's chance bonuses for the hero's shot for the whole battle.
class ChanceStatPerk final : public ItemPerk {
 public:
  explicit ChanceStatPerk(std::shared_ptr<const ChanceStatPerkData> data);
  void UpdateIsPlaying() override { _isPlaying = true; }

 protected:
  void OnClear() override;

 private:
  const ChanceStatPerkData& data() const { return static_cast<const ChanceStatPerkData&>(*_data); }
};

// Heals the hero by a fraction of its MaxHp at every TriggerCountPerRegen-th event.
class RegenHpPerk final : public ItemPerk {
 public:
  explicit RegenHpPerk(std::shared_ptr<const RegenHpPerkData> data);
  void UpdateIsPlaying() override;
  int CurrentTriggerCount() const { return _currentTriggerCount; }

 protected:
  void OnClear() override { _currentTriggerCount = 0; }

 private:
  const RegenHpPerkData& data() const { return static_cast<const RegenHpPerkData&>(*_data); }
  int _currentTriggerCount = 0;
};

}  // namespace varnok
