/*
 * Covers the general helpers in two groups: plain functions for formatting, parsing, comparing and
 * stepping through lists, and scene functions that search and rearrange the object tree. The scene
 * tests build small trees through Make on a headless engine, then compare the returned pointers
 * with the objects they created. Several cases fix what happens on failure, which differs between
 * helpers: some return null or 0, others throw.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/Easing.h"
#include "game/core/Helper.h"
#include "game/core/SceneObjectHelper.h"
#include "tests/support/EngineFixture.h"

namespace varnok {
namespace {

using namespace std::chrono_literals;

// Smaller parts are cut off, not rounded: 27 hours 59 minutes shows as 1d:3h, and 61999 ms as
// 1m:1s. Below one hour the format stays at minutes and seconds, even when both are zero.
TEST(HelperFormat, FormatTimeShowsTheTwoLargestParts) {
  EXPECT_EQ(Helper::FormatTime(24h + 3h + 59min), "1d:3h");
  EXPECT_EQ(Helper::FormatTime(2h + 5min + 30s), "2h:5m");
  EXPECT_EQ(Helper::FormatTime(4min + 9s), "4m:9s");
  EXPECT_EQ(Helper::FormatTime(0s), "0m:0s");
  EXPECT_EQ(Helper::FormatTime(std::chrono::milliseconds(61999)), "1m:1s");
}

// The timer formats of the battle screen and the end popups are composite formats whose
// custom numeric pictures pad with zeros.
TEST(HelperFormat, AsTimeSplitsMinutesSecondsAndMilliseconds) {
  EXPECT_EQ(Helper::AsTime(125.5f, "{0:00}:{1:00}"), "02:05");
  EXPECT_EQ(Helper::AsTime(125.5f, "{0:D2}:{1:D2}"), "02:05");
  // Minutes do not wrap into hours: 7384 s is 123 × 60 + 4.
  EXPECT_EQ(Helper::AsTime(7384.0f, "{0:00}:{1:00}"), "123:04");
  EXPECT_EQ(Helper::AsTime(125.5f, "{0}:{1}.{2}"), "2:5.500");
  EXPECT_EQ(Helper::AsTime(59.25f, "{1}s {2}ms"), "59s 250ms");
  EXPECT_EQ(Helper::AsTime(1, "{3}"), "{3}");  // a bad format comes back as written
  // A wild clock still reads as digits: whole seconds clamp at the int range.
  EXPECT_EQ(Helper::AsTime(1e12f, "{0}:{1:00}"), "35791394:07");
}

TEST(HelperFormat, ToIntParsesOrFallsBack) {
  EXPECT_EQ(Helper::ToInt("", 7), 7);
  // A null pointer gives 0 and ignores the fallback of 7.
  EXPECT_EQ(Helper::ToInt(static_cast<const std::string*>(nullptr), 7), 0);
  EXPECT_EQ(Helper::ToInt(" -42 ", 7), -42);
  EXPECT_EQ(Helper::ToInt("+5", 7), 5);
  // Malformed text throws instead of using the fallback, so callers that parse outside data must
  // expect an exception. Blanks around a number are accepted, but a lone blank is not a number.
  for (const char* bad : {"abc", "4.5", "12x", " ", "+-3"}) EXPECT_THROW(Helper::ToInt(bad, 0), std::invalid_argument) << bad;
  EXPECT_THROW(Helper::ToInt("99999999999", 0), std::out_of_range);
}

TEST(HelperCompare, EverySignAndAnInvalidOne) {
  struct Case {
    CompareSign sign;
    bool less, equal, greater;  // results for 2 vs 3, 3 vs 3, 4 vs 3
  };
  // Each operator is tried below, at and above the right-hand value, so swapped operands or a
  // wrong boundary fail at least one column.
  for (const Case& c : {Case{CompareSign::Equal, false, true, false}, Case{CompareSign::NotEqual, true, false, true},
                        Case{CompareSign::Greater, false, false, true},
                        Case{CompareSign::GreaterOrEqual, false, true, true}, Case{CompareSign::Less, true, false, false},
                        Case{CompareSign::LessOrEqual, true, true, false}}) {
    EXPECT_EQ(Helper::Compare(c.sign, 2, 3), c.less);
    EXPECT_EQ(Helper::Compare(c.sign, 3, 3), c.equal);
    EXPECT_EQ(Helper::Compare(c.sign, 4, 3), c.greater);
    EXPECT_EQ(Helper::Compare(c.sign, 2.5f, 3.0f), c.less);
    EXPECT_EQ(Helper::Compare(c.sign, 3.0f, 3.0f), c.equal);
  }
  // A sign outside the enumeration throws rather than comparing as false.
  EXPECT_THROW(Helper::Compare(static_cast<CompareSign>(9), 1, 1), std::out_of_range);
  // A missing condition counts as fulfilled, so an unset one does not block its caller.
  EXPECT_TRUE(Helper::IsSafeDone(static_cast<const Condition*>(nullptr)));
  EXPECT_TRUE(Helper::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
  EXPECT_TRUE(Helper::IsNullOrEmpty(std::vector<int>{}));
}

TEST(HelperCollections, NextStepsThroughAList) {
  const std::vector<int> list{4, 5, 6};
  EXPECT_EQ(Helper::Next(list, 4), 5);
  EXPECT_EQ(Helper::Next(list, 6), 0);  // last: none
  EXPECT_EQ(Helper::Next(list, 9), 4);  // not in the list: the first
  // 0 doubles as the answer for no next element, so a list that itself holds 0 would make the
  // result ambiguous.
  EXPECT_EQ(Helper::Next(std::vector<int>{}, 1), 0);
  EXPECT_EQ(Easing::Bounce::Out(0), 0);
  EXPECT_FLOAT_EQ(Easing::Bounce::Out(1), 1);
}

class HelperSceneTest : public test::EngineFixture {
 protected:
  // Without a parent the object is created at the top level of the scene.
  engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  }
};

class Marker : public engine::Component {};

TEST_F(HelperSceneTest, SearchesWalkTheTreeInTheirOwnOrder) {
  engine::GameObject* root = Make("Root");
  engine::GameObject* a = Make("A", root);
  engine::GameObject* b = Make("B", root);
  // Two objects share the name Target at different depths: three levels below Root under A, two
  // levels below it under B. The search order therefore decides which one is found.
  engine::GameObject* deepUnderA = Make("Target", Make("A1", a));
  engine::GameObject* underB = Make("Target", b);

  // Breadth first finds the shallower match; depth first the one under the earlier child.
  EXPECT_EQ(Helper::FindRecursive(root->transform(), "Target"), underB->transform());
  EXPECT_EQ(SceneObjectHelper::FindDeepChild(root->transform(), "Target"), deepUnderA->transform());
  EXPECT_EQ(SceneObjectHelper::FindDeepChild(root->transform(), "B"), b->transform());
  EXPECT_EQ(Helper::FindRecursive(root->transform(), "None"), nullptr);

  EXPECT_EQ(Helper::GetPathInScene(deepUnderA), "/Root/A/A1/Target");
  EXPECT_EQ(Helper::GetObjectByPathInScene("/Root/B/Target", ""), underB);
  // A path that leads nowhere throws, unlike the name search above, which returns null.
  EXPECT_THROW(Helper::GetObjectByPathInScene("/Root/C", ""), std::runtime_error);
  EXPECT_TRUE(Helper::IsParent(root, deepUnderA));
  // An object counts as its own parent here, so callers that need a strict ancestor must rule out
  // equality themselves.
  EXPECT_TRUE(Helper::IsParent(deepUnderA, deepUnderA));
  EXPECT_FALSE(Helper::IsParent(b, deepUnderA));

  EXPECT_EQ(Helper::GetComponentInParentRecursive<Marker>(deepUnderA), nullptr);
  Marker* marker = a->AddComponent<Marker>();
  EXPECT_EQ(Helper::GetComponentInParentRecursive<Marker>(deepUnderA), marker);
  // This search starts at the parent, so the marker on A is invisible from A but found from the
  // Target below it.
  EXPECT_EQ(SceneObjectHelper::FindUpToHierarchy<Marker>(a), nullptr);  // itself not examined
  EXPECT_EQ(SceneObjectHelper::FindUpToHierarchy<Marker>(deepUnderA), marker);
}

TEST_F(HelperSceneTest, ClearKeepsTheLeadingChildrenAndReverseFlipsTheOrder) {
  engine::GameObject* list = Make("List");
  std::vector<engine::GameObject*> items;
  for (const char* name : {"T", "1", "2", "3"}) items.push_back(Make(name, list));
  // The weak reference lets the test see the destruction of the last child after the raw pointer
  // has become useless.
  engine::Ref<engine::GameObject> removed(items[3]);

  Helper::Reverse(list->transform());
  EXPECT_EQ(list->transform()->GetChild(0)->gameObject(), items[3]);
  EXPECT_EQ(list->transform()->GetChild(3)->gameObject(), items[0]);
  // A second reversal restores the order T, 1, 2, 3, so that keeping one leading child below means
  // keeping T.
  Helper::Reverse(list->transform());

  EXPECT_EQ(Helper::Clear(list->transform(), 1), list->transform());
  ASSERT_EQ(list->transform()->childCount(), 1);
  EXPECT_EQ(list->transform()->GetChild(0)->gameObject(), items[0]);
  // Cleared children have already left the list at this point; their destruction is checked after
  // a frame has run.
  Step();
  EXPECT_FALSE(removed);
}

TEST_F(HelperSceneTest, SetParentMakesTheNamedParentOnce) {
  engine::GameObject* first = Make("First");
  engine::GameObject* second = Make("Second");
  // The first call creates Holder at the top level, and the second finds it by name, so both
  // objects end up under the same parent.
  SceneObjectHelper::SetParent(first, "Holder");
  SceneObjectHelper::SetParent(second, "Holder");
  ASSERT_NE(first->parent(), nullptr);
  EXPECT_EQ(first->parent(), second->parent());
  EXPECT_EQ(first->parent()->name(), "Holder");
  EXPECT_EQ(first->parent()->parent(), nullptr);
  SceneObjectHelper::SetParent(first, "");
  EXPECT_EQ(first->parent()->name(), "Holder");
}

}  // namespace
}  // namespace varnok
