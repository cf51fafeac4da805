/*
 * Fills the before and after numbers, then animates them. UpdateContent computes the four counts
 * and writes the final labels; ShowAnimation sets the "after" labels back to the "before" values
 * and counts up again. It therefore needs UpdateContent first. The two counts run as routines of
 * their own, whose handles let UpdateContent stop them.
 */
#include "game/items/ui/MergeStatsUI.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/Text.h"
#include "game/core/HelperRoutines.h"
#include "game/core/Saturate.h"
#include "game/items/ui/ItemViews.h"

namespace varnok {

namespace {

void Bounce(const std::vector<engine::Ref<BouncingObject>>& objects) {
  for (const auto& object : objects)
    if (BouncingObject* b = object.get()) b->Bounce(false);
}

}  // namespace

void MergeStatsUI::StopCounts() {
  if (_levelCount.running()) StopRoutine(_levelCount);
  if (_statCount.running()) StopRoutine(_statCount);
}

void MergeStatsUI::UpdateContent(const std::optional<Item>& item) {
  // Stopped even when there is no item, as a count still running would write over the labels.
  StopCounts();
  if (!item) return;
  ItemViews::SetLabel(_statTitleText, item->StatTitle());
  const ItemRarityData* next = item->NextRarityData();
  _fromMaxLevelCount = item->LevelMax();
  // Without a next rarity, or without this stat in it, "after" equals "before" and the count
  // stands still.
  _toMaxLevelCount = next != nullptr ? next->MaxLevel : _fromMaxLevelCount;
  _fromStatCount = SaturateToInt(item->CurrentStatData().start);
  const StageStat* nextStat = next != nullptr ? next->FindStatData(item->Info().StatType) : nullptr;
  _toStatCount = nextStat != nullptr ? SaturateToInt(nextStat->start) : _fromStatCount;
  ItemViews::SetLabel(_fromMaxLevel, std::to_string(_fromMaxLevelCount));
  ItemViews::SetLabel(_toMaxLevel, std::to_string(_toMaxLevelCount));
  ItemViews::SetLabel(_fromStatValueText, std::to_string(_fromStatCount));
  ItemViews::SetLabel(_toStatValueText, std::to_string(_toStatCount));
}

engine::RoutineHandle MergeStatsUI::Count(const engine::Ref<engine::Text>& text, int from, int to) {
  // Captured by value, since the function keeps running after Count has returned. From 20 to 30, a
  // progress of 0.5 shows 25; the clamp keeps the number between both ends.
  return StartRoutine(Helper::Crt(_animateCountTime, [text, from, to](float f) {
    const double shown = from + std::clamp(f, 0.0f, 1.0f) * static_cast<double>(to - from);
    ItemViews::SetLabel(text, std::to_string(SaturateToInt(std::nearbyint(shown))));
  }));
}

engine::Routine MergeStatsUI::ShowAnimation() {
  ItemViews::SetActive(_statHolder, false);
  ItemViews::SetLabel(_toMaxLevel, std::to_string(_fromMaxLevelCount));
  Bounce(_levelBounceObjects);
  _levelCount = Count(_toMaxLevel, _fromMaxLevelCount, _toMaxLevelCount);
  co_await engine::WaitForSeconds{_showRowDelay};
  ItemViews::SetActive(_statHolder, true);
  ItemViews::SetLabel(_toStatValueText, std::to_string(_fromStatCount));
  Bounce(_statBounceObjects);
  _statCount = Count(_toStatValueText, _fromStatCount, _toStatCount);
  // Runs alongside the stat count, not after it: with the defaults of 1 second each, the routine
  // takes 2 seconds and ends about when the count does.
  co_await engine::WaitForSeconds{_endAnimDelay};
}

}  // namespace varnok
