#pragma once
// The balancing report of a simulator run: wall time, wins and losses with their shares,
// how the losses spread over battle time in 5-second buckets, and the battles that
// failed (stopped at the step bound or threw), so a broken run never hides in the counts.
#include <string>
#include <vector>

#include "game/sim/SimBattle.h"

namespace varnok {

// `results` sorted by id. A failed battle is neither a win nor a loss.
std::string BuildSimReport(const std::vector<SimResult>& results, float elapsedSeconds);

// What a balancing pass wants beside the wins, over the battles that finished: how many
// of them hurt the hero at all, the median of the least health it was left with (0 for a
// loss), and the median kills:
//   "Hero hit: {n} ({share})\nLowest health left (median): {share}\nKills (median): {k}\n"
std::string BuildHeroSummary(const std::vector<SimResult>& results);

// The progress line shown while a run is busy: "{done}/{total}".
std::string SimProgressText(int done, int total);

}  // namespace varnok
