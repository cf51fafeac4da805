/*
 * Keeps two process-wide slots, the installed context and the chapter-pack probe, and implements
 * the default answers from Facade and PlayerHolder. The probe is separate from the context, so
 * replacing the context leaves it in place.
 */
#include "game/core/ConditionContext.h"

#include "game/core/Facade.h"
#include "game/core/PlayerHolder.h"

namespace varnok {

namespace {

// A function-local static is set up on first use, so other static initialisers may call this.
const ConditionContext*& Installed() {
  static const ConditionContext* installed = nullptr;
  return installed;
}

std::function<std::optional<bool>()>& ChapterPackProbe() {
  static std::function<std::optional<bool>()> probe;
  return probe;
}

}  // namespace

const GameState& ConditionContext::State() const { return Facade::State(); }

CurrencyHolder& ConditionContext::PlayerWallet() const { return PlayerHolder::Instance().CurrencyHolder(); }

std::optional<bool> ConditionContext::AnyChapterPackAvailable() const {
  const auto& probe = ChapterPackProbe();
  // An empty std::function would throw when called, hence the test.
  return probe ? probe() : std::nullopt;
}

void ConditionContext::SetChapterPackProbe(std::function<std::optional<bool>()> probe) {
  ChapterPackProbe() = std::move(probe);
}

const ConditionContext& ConditionContext::Current() {
  static const ConditionContext fallback;
  const ConditionContext* installed = Installed();
  // The pointer is not owned; it is read again on each call, so a change applies from the next
  // Current().
  return installed != nullptr ? *installed : fallback;
}

void ConditionContext::SetCurrent(const ConditionContext* context) { Installed() = context; }

}  // namespace varnok
