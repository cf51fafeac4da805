#pragma once
// A part of the shop page shown only while a condition holds (an absent condition always
// holds): the starter pack until it is taken, the chapter packs while one is left.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace varnok {

class Condition;

struct ConditionVisibleCheck {
  std::shared_ptr<Condition> condition;
  std::vector<engine::Ref<engine::GameObject>> objects;

  // Every object on exactly while the condition holds.
  void Check() const;
};

}  // namespace varnok
