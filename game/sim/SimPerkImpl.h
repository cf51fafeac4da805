#pragma once
// What a perk's simulator twin implements. A twin joins the battle's update list in
// OnApply and leaves it in OnRemove; a twin that only reacts subscribes to the battle's
// events instead. Twins that need numbers from object templates get them as extra data,
// prepared on the main thread before any battle starts.
namespace varnok {

class SimBattle;

class ISimUpdate {
 public:
  virtual ~ISimUpdate() = default;
  virtual void SimUpdate(float dt, SimBattle& battle) = 0;
};

class ISimPerkImpl : public ISimUpdate {
 public:
  virtual void OnApply(SimBattle& battle) = 0;
  virtual void OnRemove(SimBattle& battle) = 0;
};

// Empty base of the numbers a perk prepares for its twin.
class ASimPerkExtraData {
 public:
  virtual ~ASimPerkExtraData() = default;
};

}  // namespace varnok
