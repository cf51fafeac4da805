#pragma once
// A perk a level offers only while its condition holds (an absent condition holds).
#include <memory>

namespace varnok {

class APerk;
class Condition;

struct PerkWithCondition {
  std::shared_ptr<Condition> condition;
  std::shared_ptr<APerk> perk;
};

}  // namespace varnok
