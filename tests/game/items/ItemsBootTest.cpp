// The item and upgrade configuration as the booted game finds it.
#include <gtest/gtest.h>

#include "game/items/ItemContent.h"
#include "game/items/UpgradeData.h"
#include "tests/support/GameDriver.h"

namespace varnok::test {
namespace {

TEST(ItemsBoot, TheBootedGameFindsTheItemAndUpgradeConfiguration) {
  GameDriver driver;
  ASSERT_TRUE(driver.booted()) << driver.game().errorReport();
  const std::shared_ptr<const ItemContent> content = ItemContent::Current();
  ASSERT_NE(content, nullptr);
  EXPECT_NE(content->ItemsConfig->Find("hunter_bow"), nullptr);
  ASSERT_NE(UpgradesConfig::Current(), nullptr);
  EXPECT_EQ(UpgradesConfig::Current()->Upgrades.List().size(), 17u);
}

}  // namespace
}  // namespace varnok::test
