/*
 * Builds a row of wave items with two fill images behind them and animates the row as waves are
 * won or the battle finishes. Building the content sets the wave count, on which item positions,
 * fill fractions and the row's scale depend, so it has to come before the animations. These read
 * the session's win count to pick the item just completed and the one coming up, then chain fills,
 * flips, scaling and bouncing one after another. Because the bar or its items may be destroyed
 * during a wait, the routines hold refs and test them again after resuming.
 */
#include "game/ui/battle/LevelProgressBarUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/Level.h"
#include "game/core/HelperRoutines.h"
#include "game/ui/battle/LevelProgressItemUI.h"
#include "game/ui/widgets/BouncingObject.h"
#include "game/ui/widgets/ExtendedScaleUpObject.h"

namespace varnok {

namespace {

void ForceUp(LevelProgressItemUI& item) {
  if (ExtendedScaleUpObject* icon = item.ScaleUpObject()) icon->ForceScaleUp();
  if (ExtendedScaleUpObject* glow = item.GlowScaleUpObject()) glow->ForceScaleUp();
}

}  // namespace

// With no running session this gives 0, the same as a battle without a win yet.
int LevelProgressBarUI::CurrentWaveWins() const {
  const GameManager* gm = GameManager::Instance();
  return gm != nullptr && gm->Session ? gm->Session->State().WinWaves : 0;
}

// Wins count from 1 and items from 0: after 3 wins the completed item is index 2 and the next one
// index 3. Null before the first win, and when the count exceeds the items built.
LevelProgressItemUI* LevelProgressBarUI::TryGetCompletedItem() const {
  const int w = CurrentWaveWins();
  if (w <= 0 || w > static_cast<int>(items.size())) return nullptr;
  return items[static_cast<size_t>(w - 1)].get();
}

// Null once the last wave is won, which lets the animations skip the upcoming step.
LevelProgressItemUI* LevelProgressBarUI::TryGetNextItem() const {
  const int w = CurrentWaveWins();
  if (w < 0 || w >= static_cast<int>(items.size())) return nullptr;
  return items[static_cast<size_t>(w)].get();
}

// The number of gaps between items, which is the divisor for the fills: 5 waves give 4. The floor
// of 1 keeps levels with one wave or none from dividing by zero.
int LevelProgressBarUI::FillSpan() const { return std::max(1, maxWaveCount - 1); }

// Spreads the items evenly around the row's centre: 5 waves on a row 400 wide land at -200, -100,
// 0, 100 and 200. A single wave sits at the right end, where the full bar stops.
float LevelProgressBarUI::ItemX(int index) const {
  const engine::RectTransform* row = itemParent.get();
  const float w = row ? row->rect().width : 0;
  if (maxWaveCount < 2) return w / 2;
  return w / static_cast<float>(maxWaveCount - 1) * static_cast<float>(index) - w / 2;
}

void LevelProgressBarUI::SetFill(engine::Image* fill, float value) {
  if (fill != nullptr) fill->fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void LevelProgressBarUI::ClearItems() {
  for (const engine::Ref<LevelProgressItemUI>& item : items)
    if (LevelProgressItemUI* i = item.get()) engine::Destroy(i->gameObject());
  items.clear();
  // Reset here so that a rebuild without a level does not keep the old level's count.
  maxWaveCount = 0;
}

void LevelProgressBarUI::SetContent(bool isForce) {
  ClearItems();
  const GameManager* gm = GameManager::Instance();
  const Level* level = gm ? gm->Level.get() : nullptr;
  const LevelInfo* info = level ? level->Info() : nullptr;
  engine::RectTransform* row = itemParent.get();
  if (info != nullptr) {
    // Set before the loop because ItemX divides by it, and kept even if no item can be built, so
    // the fills still have their span.
    maxWaveCount = static_cast<int>(info->WaveDatas.size());
    if (!itemTemplate || row == nullptr) {
      engine::LogError("LevelProgressBarUI: {} has no item template or row; the bar stays empty", DebugPath());
    } else {
      for (int i = 0; i < maxWaveCount; ++i) {
        LevelProgressItemUI* item = engine::Instantiate<LevelProgressItemUI>(*itemTemplate, row);
        if (item == nullptr) {
          engine::LogError("LevelProgressBarUI: the item template {} has no LevelProgressItemUI", itemTemplate->path);
          break;
        }
        item->gameObject()->SetActive(true);
        if (auto* rt = engine::RectTransform::Of(item->transform())) rt->SetAnchoredPosition({ItemX(i), 0});
        item->SetContent(info->WaveDatas[static_cast<size_t>(i)].Icon);
        if (ExtendedScaleUpObject* glow = item->GlowScaleUpObject()) glow->ForceScaleDown();
        items.emplace_back(item);
      }
    }
  }
  if (isForce) ApplyForceView();
  ScaleRow();
}

// Shrinks the row linearly as waves are added. If scaling ran from 5 to 10 waves with a smallest
// scale of 0.5, 7 waves would give t 0.4 and scale 0.8; beyond 10 it would stay at 0.5.
void LevelProgressBarUI::ScaleRow() {
  engine::RectTransform* row = itemParent.get();
  // Shorter levels keep whatever scale the row had.
  if (row == nullptr || maxWaveCount < minScaleWaveCount) return;
  const float span = static_cast<float>(std::max(1, maxScaleWaveCount - minScaleWaveCount));
  const float t = std::clamp(static_cast<float>(maxWaveCount - minScaleWaveCount) / span, 0.0f, 1.0f);
  const float scale = 1 + (minProgressBarScale - 1) * t;
  row->SetLocalScale({scale, scale, scale});
}

// Jumps to the look for the current win count without animating. The won items are painted first,
// then the latest of them is put back to the next colour and set bouncing, so the order matters.
void LevelProgressBarUI::ApplyForceView() {
  const int w = CurrentWaveWins();
  const int won = std::min(w, static_cast<int>(items.size()));
  for (int i = 0; i < won; ++i) {
    if (LevelProgressItemUI* item = items[static_cast<size_t>(i)].get()) {
      item->SetIcon(true);
      item->UpdateColor(winColor);
    }
  }
  // May pass 1, as with 5 wins over a span of 4; SetFill clamps it.
  const float fraction = static_cast<float>(w) / static_cast<float>(FillSpan());
  SetFill(_completeFillImage.get(), fraction);
  SetFill(_nextFillImage.get(), fraction);
  // After exactly one win the first item keeps the won look given by the loop.
  if (w == 1) return;
  if (LevelProgressItemUI* completed = TryGetCompletedItem()) {
    ForceUp(*completed);
    if (BouncingObject* bounce = completed->Bouncing()) bounce->Bounce(true);
    completed->SetIcon(false);
    completed->UpdateColor(nextColor);
    completed->UpdateGlowColor(false);
  }
}

// Gives an item the look it has before its flip, at full scale, so that the flip starts from a
// known state.
void LevelProgressBarUI::PendingLook(LevelProgressItemUI& item, bool stopBounce) {
  if (stopBounce)
    if (BouncingObject* bounce = item.Bouncing()) bounce->Clear();
  item.SetIcon(false);
  item.UpdateColor(nextColor);
  ForceUp(item);
  item.UpdateGlowColor(false);
}

engine::Routine LevelProgressBarUI::UpdateProgressBarCrt(engine::Ref<engine::Image> fill, float value, float max,
                                                         float time) {
  engine::Image* image = fill.get();
  // Starts from whatever the image shows now, so a fill continues without a jump. With value 2 and
  // max 4 it ends at 0.5.
  const float from = image ? image->fillAmount : 0;
  const float to = max != 0 ? value / max : 0;
  co_await Helper::CrtRT(time, [fill, from, to](float p) {
    SetFill(fill.get(), from + (to - from) * std::clamp(p, 0.0f, 1.0f));
  });
}

engine::Routine LevelProgressBarUI::ScaleDownCrt(engine::Ref<LevelProgressItemUI> item) {
  LevelProgressItemUI* i = item.get();
  if (i == nullptr) co_return;
  if (ExtendedScaleUpObject* icon = i->ScaleUpObject()) icon->ScaleDown(nullptr, true);
  if (ExtendedScaleUpObject* glow = i->GlowScaleUpObject()) glow->ScaleDown(nullptr, true);
  // The duration is read before the routine suspends, and the item is not touched afterwards.
  co_await engine::WaitForSecondsRealtime(i->HalfScaleUpTime());
}

engine::Routine LevelProgressBarUI::ScaleUpAndBounceCrt(engine::Ref<LevelProgressItemUI> item) {
  LevelProgressItemUI* i = item.get();
  if (i == nullptr) co_return;
  if (ExtendedScaleUpObject* icon = i->ScaleUpObject()) icon->ScaleUp(true);
  if (ExtendedScaleUpObject* glow = i->GlowScaleUpObject()) glow->ScaleUp(true);
  co_await engine::WaitForSecondsRealtime(i->HalfScaleUpTime());
  // Looked up again because the item may have been destroyed during the wait.
  if (LevelProgressItemUI* still = item.get())
    if (BouncingObject* bounce = still->Bouncing()) bounce->Bounce(true);
}

// With no wins yet this takes the general path with complete at -1: that fill clamps to 0, no
// completed item is found, and the first item is flipped as the upcoming one.
engine::Routine LevelProgressBarUI::UpdateViewCrt() {
  const int w = CurrentWaveWins();
  const int max = FillSpan();
  if (w == 1) co_await FirstWaveCrt(w - 1, w, max, moveTime);
  else co_await OtherWaveCrt(w - 1, w, max, moveTime);
}

// The first win has no gap behind it, so the completed item flips straight after the delay and
// only the next fill moves.
engine::Routine LevelProgressBarUI::FirstWaveCrt(int /*complete*/, int next, int max, float time) {
  const engine::Ref<LevelProgressBarUI> self(this);
  if (const engine::Ref<LevelProgressItemUI> completed(TryGetCompletedItem()); completed) {
    PendingLook(*completed, false);
    co_await engine::WaitForSecondsRealtime(_startAnimDelay);
    if (!self || !completed) co_return;
    co_await completed->FlipCrt(winColor, true, nullptr);
    co_await ScaleDownCrt(completed);
  }
  if (!self) co_return;
  co_await UpdateProgressBarCrt(_nextFillImage, static_cast<float>(next), static_cast<float>(max), time);
  if (!self) co_return;
  if (const engine::Ref<LevelProgressItemUI> upcoming(TryGetNextItem()); upcoming) {
    co_await upcoming->FlipCrt(nextColor, false, nullptr);
    co_await ScaleUpAndBounceCrt(upcoming);
  }
}

// Runs in strict sequence. With 5 waves and 3 wins, the complete fill reaches 2/4, item 2 flips
// and shrinks, the next fill reaches 3/4, then item 3 flips, grows and bounces.
engine::Routine LevelProgressBarUI::OtherWaveCrt(int complete, int next, int max, float time) {
  const engine::Ref<LevelProgressBarUI> self(this);
  co_await engine::WaitForSecondsRealtime(_startAnimDelay);
  if (!self) co_return;
  co_await UpdateProgressBarCrt(_completeFillImage, static_cast<float>(complete), static_cast<float>(max), time);
  if (!self) co_return;
  if (const engine::Ref<LevelProgressItemUI> completed(TryGetCompletedItem()); completed) {
    PendingLook(*completed, true);
    co_await completed->FlipCrt(winColor, true, nullptr);
    co_await ScaleDownCrt(completed);
  }
  if (!self) co_return;
  co_await UpdateProgressBarCrt(_nextFillImage, static_cast<float>(next), static_cast<float>(max), time);
  if (!self) co_return;
  if (const engine::Ref<LevelProgressItemUI> upcoming(TryGetNextItem()); upcoming) {
    co_await upcoming->FlipCrt(nextColor, false, nullptr);
    co_await ScaleUpAndBounceCrt(upcoming);
  }
}

// A win animates the last gap and the final item; with 5 waves the fill starts at 3/4 and runs to
// 1. Otherwise the won state is set at once, and only the wave that was not won flips, to the lose
// texture.
engine::Routine LevelProgressBarUI::UpdateFinishViewCrt(bool isWin) {
  const engine::Ref<LevelProgressBarUI> self(this);
  const float max = static_cast<float>(FillSpan());
  const int w = CurrentWaveWins();
  if (isWin) {
    // The last wave is the one just won: its span fills to the end.
    SetFill(_completeFillImage.get(), (max - 1) / max);
    co_await engine::WaitForSecondsRealtime(_startAnimDelay);
    if (!self) co_return;
    co_await UpdateProgressBarCrt(_completeFillImage, max, max, moveTime);
    if (!self) co_return;
    if (const engine::Ref<LevelProgressItemUI> completed(TryGetCompletedItem()); completed) {
      PendingLook(*completed, true);
      co_await completed->FlipCrt(winColor, true, nullptr);
      co_await ScaleDownCrt(completed);
    }
    co_return;
  }
  // Bounded by the items built, since the row can hold fewer items than there are wins.
  const int won = std::min(w, static_cast<int>(items.size()));
  for (int i = 0; i < won; ++i) {
    LevelProgressItemUI* item = items[static_cast<size_t>(i)].get();
    if (item == nullptr) continue;
    item->SetIcon(true);
    item->UpdateColor(winColor);
    if (BouncingObject* bounce = item->Bouncing()) bounce->Clear();
    if (ExtendedScaleUpObject* glow = item->GlowScaleUpObject()) glow->ClearScaleUpAndDown();
  }
  // With no wins the numerator is -1, which SetFill turns into an empty bar.
  SetFill(_completeFillImage.get(), static_cast<float>(w - 1) / max);
  SetFill(_nextFillImage.get(), static_cast<float>(w) / max);
  co_await engine::WaitForSecondsRealtime(_startAnimDelay);
  if (!self) co_return;
  if (const engine::Ref<LevelProgressItemUI> upcoming(TryGetNextItem()); upcoming) {
    PendingLook(*upcoming, true);
    co_await upcoming->FlipCrt(nextColor, false, _loseTexture);
  }
}

}  // namespace varnok
