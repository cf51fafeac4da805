// The level progress bar over the running level: its row, its fills, its pictures, and a
// level of a single wave (whose fills have no span between icons to divide by).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleSession.h"
#include "game/ui/battle/LevelProgressBarUI.h"
#include "game/ui/battle/LevelProgressItemUI.h"
#include "tests/game/ui/battle/BattleScreensFixture.h"

namespace varnok::test {
namespace {

class ProgressBarTest : public BattleScreensTest {
 protected:
  LevelProgressBarUI& Bar() {
    if (!bar_) {
      engine::GameObject* canvas = FindUI(*driver, "Main/Canvas");
      bar_ = engine::Instantiate<LevelProgressBarUI>(*driver->game().assets().Get<engine::RawAsset>("ui/battle/level_progress_bar"),
                                                     canvas->transform());
    }
    return *bar_;
  }
  float Complete() { return Bar()._completeFillImage->fillAmount; }
  float Next() { return Bar()._nextFillImage->fillAmount; }

  engine::Ref<LevelProgressBarUI> bar_;
};

TEST_F(ProgressBarTest, ASingleWaveLevelFillsFromEmptyToFull) {
  Boot(1);  // the test copy of the second level has one wave
  Bar().SetContent(true);
  ASSERT_EQ(Bar().Items().size(), 1u);
  EXPECT_EQ(Bar().FillSpan(), 1);
  EXPECT_EQ(Complete(), 0);
  EXPECT_EQ(Next(), 0);
  const float width = Bar().itemParent->rect().width;
  EXPECT_FLOAT_EQ(Bar().ItemX(0), width / 2);

  Battle().WinWaves = 1;
  Gm().StartRoutine(Bar().UpdateViewCrt());
  StepSeconds(4);
  EXPECT_EQ(Next(), 1);
  Gm().StartRoutine(Bar().UpdateFinishViewCrt(true));
  StepSeconds(3);
  EXPECT_EQ(Complete(), 1);
  EXPECT_FALSE(std::isnan(Complete()) || std::isnan(Next()));
}

TEST_F(ProgressBarTest, FillsFollowTheWonWavesOfAFiveWaveLevel) {
  Boot(5);
  Bar().SetContent(true);
  ASSERT_EQ(Bar().Items().size(), 5u);
  const float width = Bar().itemParent->rect().width;
  EXPECT_FLOAT_EQ(Bar().ItemX(0), -width / 2);
  EXPECT_FLOAT_EQ(Bar().ItemX(4), width / 2);

  Battle().WinWaves = 3;
  Gm().StartRoutine(Bar().UpdateViewCrt());
  StepSeconds(6);
  EXPECT_FLOAT_EQ(Complete(), 2.0f / 4);
  EXPECT_FLOAT_EQ(Next(), 3.0f / 4);
  EXPECT_EQ(Bar().Items()[2]->mainIcon->sprite, Bar().Items()[2]->winItemTexture);
}

TEST_F(ProgressBarTest, WavesWithoutAPictureOfTheirOwnShowTheItemsPicture) {
  Boot(5);  // no wave of the level names a picture
  Bar().SetContent(true);
  Battle().WinWaves = 1;
  Gm().StartRoutine(Bar().UpdateViewCrt());
  StepSeconds(4);
  const auto& items = Bar().Items();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0]->mainIcon->sprite, items[0]->winItemTexture);
  // The wave being fought was flipped back to its own picture; the rest never changed.
  for (size_t i = 1; i < items.size(); ++i) {
    ASSERT_NE(items[i]->mainIcon->sprite, nullptr) << "wave " << i << " is a plain square";
    EXPECT_EQ(items[i]->mainIcon->sprite, items[1]->mainIcon->sprite) << "wave " << i;
    EXPECT_NE(items[i]->mainIcon->sprite, items[i]->winItemTexture) << "wave " << i;
  }
}

// The popups go (the game quits, the lobby opens) while an icon is still turning: what the
// turn holds is let go once, and the picture it was given stays the owners' own.
TEST_F(ProgressBarTest, AnIconTakenAwayMidTurnLetsGoOfItsPictureOnce) {
  Boot(5);
  Bar().SetContent(true);
  ASSERT_EQ(Bar().Items().size(), 5u);
  LevelProgressItemUI* item = Bar().Items()[1].get();
  ASSERT_NE(item, nullptr);
  auto picture = std::make_shared<engine::Sprite>();
  const auto owner = picture;  // the asset database's own hold, say
  item->StartRoutine(item->FlipCrt(engine::Color::white(), false, picture));
  StepSeconds(item->_flipTime * 0.75f);  // past the middle: the icon shows the picture
  ASSERT_EQ(item->mainIcon->sprite, picture);
  engine::Destroy(Bar().gameObject());
  Step(2);
  EXPECT_EQ(picture.use_count(), 2);
}

TEST_F(ProgressBarTest, LosingTheFirstWaveMarksNothingWonAndShowsTheLosePicture) {
  Boot(5);
  Bar().SetContent(false);
  Gm().StartRoutine(Bar().UpdateFinishViewCrt(false));
  StepSeconds(2);
  EXPECT_EQ(Complete(), 0);
  EXPECT_EQ(Bar().Items()[0]->mainIcon->sprite, Bar()._loseTexture);
  EXPECT_NE(Bar().Items()[1]->mainIcon->sprite, Bar().Items()[1]->winItemTexture);
}

// Every lost battle flips the next wave's icon to the lose picture; the flip holds the
// picture while it runs and lets go of it once, so the picture the bar keeps outlives any
// number of lost battles.
TEST_F(ProgressBarTest, EveryLostBattleLetsGoOfTheLosePictureItHeld) {
  Boot(5);
  Bar().SetContent(false);
  Gm().StartRoutine(Bar().UpdateFinishViewCrt(false));
  StepSeconds(2);
  const long held = Bar()._loseTexture.use_count();
  for (int lost = 2; lost <= 4; ++lost) {
    Gm().StartRoutine(Bar().UpdateFinishViewCrt(false));
    StepSeconds(2);
    EXPECT_EQ(Bar()._loseTexture.use_count(), held) << "after lost battle " << lost;
  }
  EXPECT_EQ(Bar().Items()[0]->mainIcon->sprite, Bar()._loseTexture);
}

}  // namespace
}  // namespace varnok::test
