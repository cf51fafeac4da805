// Every default level, played headless from start to end by the hero alone.
#include <gtest/gtest.h>

#include "game/battle/flow/AssetsManager.h"
#include "game/battle/flow/LevelsConfig.h"
#include "game/battle/units/Unit.h"
#include "tests/game/battle/flow/FlowTestSupport.h"

namespace varnok::test {
namespace {

class LevelRunTest : public FlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelRunTest, EndsInAWinOrALossWithoutErrors) {
  const int index = GetParam();
  // The argument differs per level but is the same on every run, from 1000 for level 0 to 1010 for
  // the last.
  Boot(1000 + static_cast<uint32_t>(index));
  ASSERT_LT(index, static_cast<int>(AssetsManager::Settings()->LevelsConfig->LevelTemplates.size()));
  State().LevelsState.Level = index;
  driver->Step(kDt);
  // Level 0 begins its battle on the first step; the later ones stop in the lobby and need ToGame.
  if (index > 0) Gm().ToGame();
  const bool ended = RunUntil([&] { return screens->roundWin + screens->roundLose > 0; }, 1200);
  EXPECT_TRUE(ended) << "level " << index << " still runs at clock " << Battle().Timer;
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
  for (const auto& record : log->Records())
    if (record.level == engine::LogLevel::Error) ADD_FAILURE() << record.text;
  std::printf("level %d: %s at %.1f s, %d waves won, %d kills, hero health %.0f\n", index,
              screens->roundWin ? "won" : "lost", Battle().Timer, Battle().WinWaves, Battle().KilledEnemy,
              Gm().Hero ? Gm().Hero->HPTotal() : -1.0f);
}

// Range leaves out its end, so this plays indices 0 to 10. A level added to the list is played
// only when the end grows with it.
INSTANTIATE_TEST_SUITE_P(DefaultLevels, LevelRunTest, ::testing::Range(0, 11));

}  // namespace
}  // namespace varnok::test
