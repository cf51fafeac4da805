/*
 * Holds the one process-wide set of hooks, built on first use.
 */
#include "game/battle/flow/BattleServices.h"

namespace varnok {

BattleServices& BattleServices::Current() {
  static BattleServices services;
  return services;
}

}  // namespace varnok
