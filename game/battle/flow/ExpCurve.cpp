#include "game/battle/flow/ExpCurve.h"

#include <cmath>
#include <limits>

namespace varnok {

int ExpCurve::NextLevelSize(int need, float baseLevelExpMult) {
  // The product is taken in float, as the curve has always been computed, then truncated.
  const float next = baseLevelExpMult * static_cast<float>(need);
  if (!(next < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  return static_cast<int>(std::trunc(next));
}

bool ExpCurve::IsValid(int baseLevelExp, float baseLevelExpMult) {
  return baseLevelExp >= 1 && std::isfinite(baseLevelExpMult) && baseLevelExpMult >= 1;
}

ExpProgress ExpCurve::Evaluate(int totalExp) const {
  ExpProgress progress;
  progress.currentExp = totalExp;
  // A curve that loading would reject still ends: every level is at least 1 long.
  int need = base_ < 1 ? 1 : base_;
  while (true) {
    progress.expToNextLevel = need;
    if (progress.currentExp < need) break;
    progress.currentExp -= need;
    need = NextLevelSize(need, mult_);
    if (need < 1) need = 1;
    ++progress.level;
  }
  return progress;
}

}  // namespace varnok
