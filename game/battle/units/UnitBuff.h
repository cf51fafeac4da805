#pragma once
// A timed effect on one unit. Each kind has a configuration asset (UnitBuffData) that
// makes a fresh runtime object (UnitBuffImpl) for every application; the unit keeps the
// runtime objects in its buff list, ticks them and removes them when they are done.
//
// Buff data are usually configuration assets, which live as long as the game, so a runtime
// buff made by CreateImplementation keeps a plain pointer to its data. Data owned by
// something that can go first (a zone's inline buff) is applied through MakeBuff, which
// keeps it alive for as long as the buff lasts.
#include <memory>

#include "engine/render/Sprite.h"

namespace varnok {

class Unit;
class UnitBuffImpl;

struct UnitBuffData {
  virtual ~UnitBuffData() = default;
  float time = 0;                       // seconds; 0 or less never runs out
  std::shared_ptr<engine::Sprite> icon; // for the status bar; none shows no icon
  // Reapplying replaces the active buff of the same kind; false refreshes it instead.
  bool makeNewOnReapply = true;

  virtual std::shared_ptr<UnitBuffImpl> CreateImplementation() const = 0;
};

class UnitBuffImpl {
 public:
  explicit UnitBuffImpl(const UnitBuffData& data) : data_(&data) {}
  virtual ~UnitBuffImpl() = default;

  const UnitBuffData& data() const { return *data_; }
  float TimeLeft() const { return timeLeft; }
  float TimeTotal() const { return data_->time; }
  const engine::Sprite* Icon() const { return data_->icon.get(); }
  bool MakeNewOnReapply() const { return data_->makeNewOnReapply; }

  // time > 0 and ran out.
  virtual bool IsDone() const { return data_->time > 0 && timeLeft <= 0; }
  virtual void Tick(float dt, Unit& unit);
  // timeLeft = time × (1 − debuffResist).
  virtual void OnApply(Unit& unit);
  virtual void OnRemove(Unit& /*unit*/) {}

 protected:
  const UnitBuffData* data_;
  float timeLeft = 0;

 private:
  friend std::shared_ptr<UnitBuffImpl> MakeBuff(const std::shared_ptr<const UnitBuffData>& data);
  std::shared_ptr<const UnitBuffData> keepAlive_;
};

// data->CreateImplementation(), holding `data` for the buff's life. Null for null data.
std::shared_ptr<UnitBuffImpl> MakeBuff(const std::shared_ptr<const UnitBuffData>& data);

}  // namespace varnok
