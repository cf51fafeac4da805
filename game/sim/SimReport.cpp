/*
 * Turns battle results into text: a win and loss report, a summary of how the hero fared, and a
 * progress line. The report sorts the results into wins, losses and failures in one pass, then
 * groups the losses by battle time. The summary leaves failed battles out of its counts and
 * medians, while the report's percentages are taken over all results, failed ones included.
 */
#include "game/sim/SimReport.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

namespace varnok {
namespace {

constexpr const char* kSeparator = "==========================\n";
constexpr float kBucketSeconds = 5;

// A share from 0 to 1 as a percentage with one decimal, halves rounded away from zero.
std::string Share(float share) { return fmt::format("{:.1f}%", std::round(double(share) * 1000.0) / 10.0); }

std::string Percent(int count, size_t total) {
  // No battles give 0.0% instead of a division by zero.
  return Share(total == 0 ? 0.0f : static_cast<float>(count) / static_cast<float>(total));
}

// Whole seconds, halves rounded away from zero.
std::string WholeSeconds(float seconds) { return fmt::format("{:.0f}", std::round(seconds)); }

}  // namespace

std::string BuildSimReport(const std::vector<SimResult>& results, float elapsedSeconds) {
  // Points into the caller's vector, so sorting the losses by time moves no results and leaves
  // their order by id alone.
  std::vector<const SimResult*> losses;
  std::vector<int> failedIds;
  int wins = 0;
  for (const SimResult& result : results) {
    if (result.failed) {
      failedIds.push_back(result.id);
    } else if (result.IsWin) {
      ++wins;
    } else {
      losses.push_back(&result);
    }
  }
  const int lossCount = static_cast<int>(losses.size());

  std::string report = fmt::format("Time: {}\n", elapsedSeconds);
  report += kSeparator;
  report += fmt::format("Wins: {} ({})\n", wins, Percent(wins, results.size()));
  report += kSeparator;
  report += fmt::format("Loses: {} ({})\n", lossCount, Percent(lossCount, results.size()));

  std::stable_sort(losses.begin(), losses.end(),
                   [](const SimResult* a, const SimResult* b) { return a->battleTime < b->battleTime; });
  for (size_t first = 0; first < losses.size();) {
    // Relies on the sort above: losses of one bucket stand next to each other. Losses at 3, 4 and
    // 12 seconds fall in buckets 0, 0 and 2 and print "3-4: 2" and "12-12: 1"; an empty bucket
    // prints no line.
    const int bucket = static_cast<int>(losses[first]->battleTime / kBucketSeconds);
    size_t last = first;
    while (last + 1 < losses.size() && static_cast<int>(losses[last + 1]->battleTime / kBucketSeconds) == bucket)
      ++last;
    // The bounds are the first and last loss times, not the bucket's edges, and are rounded: a
    // lone loss at 4.6 prints "5-5" though it counts in bucket 0.
    report += fmt::format("{}-{}: {}\n", WholeSeconds(losses[first]->battleTime),
                          WholeSeconds(losses[last]->battleTime), last - first + 1);
    first = last + 1;
  }

  if (!failedIds.empty()) report += fmt::format("Failed: {} (ids {})\n", failedIds.size(), fmt::join(failedIds, ", "));
  return report;
}

namespace {

// The middle value (the lower one of the two middle values for an even count).
template <class T>
T LowerMedian(std::vector<T> values) {
  if (values.empty()) return T{};
  // Four values pick index 1, five pick index 2. The vector is taken by value because nth_element
  // reorders it.
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace

std::string BuildHeroSummary(const std::vector<SimResult>& results) {
  std::vector<float> lowest;
  std::vector<int> kills;
  int hit = 0;
  for (const SimResult& result : results) {
    if (result.failed) continue;
    lowest.push_back(result.IsWin ? result.lowestHpShare : 0.0f);
    kills.push_back(result.kills);
    // A loss counts as a hit whatever health share was recorded.
    if (result.lowestHpShare < 1 || !result.IsWin) ++hit;
  }
  return fmt::format("Hero hit: {} ({})\nLowest health left (median): {}\nKills (median): {}\n", hit,
                     Percent(hit, lowest.size()), Share(LowerMedian(lowest)), LowerMedian(kills));
}

std::string SimProgressText(int done, int total) { return fmt::format("{}/{}", done, total); }

}  // namespace varnok
