/*
 * Checks the small building blocks of the game core on their own: an ordered dictionary with
 * change notices, an inclusive range, extreme-value searches and a one-instance component. The
 * dictionary is tested both in memory and through its JSON form of parallel key and value lists.
 * The searches are tested for ties, NaN keys, null elements and empty input. The singleton tests
 * need the engine fixture because they create game objects and step frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/TypeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/core/AdvDictionary.h"
#include "game/core/LinqExtension.h"
#include "game/core/MinMaxValue.h"
#include "game/core/Singleton.h"
#include "game/core/StatType.h"
#include "tests/game/core/CoreTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace varnok {
namespace {

TEST(AdvDictionary, MissingKeysReadAsDefaultAndWritesAreAnnounced) {
  AdvDictionary<std::string, int> kills;
  int changes = 0;
  kills.SetOnChange([&] { ++changes; });
  // Reading a missing key gives the default value without adding the key, as the count of zero on
  // the next line confirms.
  EXPECT_EQ(kills["hero"], 0);
  EXPECT_EQ(kills.Count(), 0u);

  kills.Set("turret", 1);
  kills.Set("hero", 2);
  kills.Set("turret", 5);
  EXPECT_EQ(kills.Count(), 2u);
  EXPECT_EQ(kills["turret"], 5);
  // Three writes, three notices: overwriting "turret" announces a change although the number of
  // keys stays at two.
  EXPECT_EQ(changes, 3);
  std::vector<std::string> order;
  for (const auto& [key, value] : kills) order.push_back(key);
  // Rewriting "turret" keeps its place at the front.
  EXPECT_EQ(order, (std::vector<std::string>{"turret", "hero"}));  // first-write order

  kills.Clear();
  EXPECT_EQ(kills.Count(), 0u);
  // Clear empties the dictionary without a notice, so the count of changes stays at 3.
  EXPECT_EQ(changes, 3);
}

TEST(AdvDictionary, RestoresAsManyPairsAsBothListsHold) {
  AdvDictionary<std::string, float> damage;
  // Three keys meet two values: "a" gets 1, "b" gets 2, and "c" is dropped for want of a value.
  damage.OnAfterDeserialize({"a", "b", "c"}, {1, 2});
  EXPECT_EQ(damage.Count(), 2u);
  EXPECT_EQ(damage["b"], 2.0f);
  EXPECT_FALSE(damage.ContainsKey("c"));
}

struct TokenReward {
  AdvDictionary<StatType, int> amounts;
};

TEST(AdvDictionary, LoadsFromItsTwoListsAndRejectsRepeatedKeys) {
  test::RegisterTypes();
  engine::Describe<TokenReward>("CtTokenReward").Field("amounts", &TokenReward::amounts);
  auto db = test::LoadAssets(
      {{"reward", R"({"$type": "CtTokenReward", "amounts": {"_keys": ["Range", "MaxHp"], "_values": [3, 4]}})"}});
  auto reward = db->Get<TokenReward>("reward");
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->amounts[StatType::MaxHp], 4);
  // Range comes first because the file lists it first; the order of the enum plays no part.
  EXPECT_EQ(reward->amounts.begin()->first, StatType::Range);

  engine::WriteContext write;
  const engine::Json json = engine::FieldCodec<AdvDictionary<StatType, int>>::Write(reward->amounts, write);
  // Writing gives back the same two parallel lists in the same order, so a load and save round
  // trip changes nothing.
  EXPECT_EQ(json.dump(), R"({"_keys":["Range","MaxHp"],"_values":[3,4]})");

  const std::string errors = test::LoadErrors(
      {{"twice", R"({"$type": "CtTokenReward", "amounts": {"_keys": ["Range", "Range"], "_values": [3, 4]}})"}});
  // The error points at the second "Range", index 1 of the key list, and not at the first.
  EXPECT_NE(errors.find("/amounts/_keys/1"), std::string::npos) << errors;
}

TEST(MinMaxValue, BothEndsAreInside) {
  const MinMaxValue<float> range{2, 5};
  for (float inside : {2.0f, 3.5f, 5.0f}) EXPECT_TRUE(range.Check(inside)) << inside;
  // NaN fails both bound comparisons, so it counts as outside.
  for (float outside : {1.99f, 5.01f, std::numeric_limits<float>::quiet_NaN()}) EXPECT_FALSE(range.Check(outside)) << outside;
}

struct Target {
  int id;
  float distance;
};

TEST(LinqExtension, TheFirstOfTiedExtremesWins) {
  // Ids 2 and 3 tie for the largest distance, 7, and ids 4 and 5 for the smallest, 1. The earlier
  // of each pair is expected, so MaxByIndex gives 1, the position of id 2.
  const std::vector<Target> targets{{1, 3}, {2, 7}, {3, 7}, {4, 1}, {5, 1}};
  EXPECT_EQ(LinqExtension::MaxBy(targets, &Target::distance).id, 2);
  EXPECT_EQ(LinqExtension::MinBy(targets, &Target::distance).id, 4);
  EXPECT_EQ(LinqExtension::MaxByIndex(targets, &Target::distance), 1);
  // An empty list has no valid position, so callers must check for -1 before indexing.
  EXPECT_EQ(LinqExtension::MinByIndex(std::vector<Target>{}, &Target::distance), -1);
  // A reversed comparer turns MaxBy into the first smallest.
  auto reversed = [](float a, float b) { return a < b ? 1 : (b < a ? -1 : 0); };
  // The comparer returns a positive number when its first argument should win. Reversed, 1 beats
  // 7, and the first of the tied ones is id 4.
  EXPECT_EQ(LinqExtension::MaxBy(targets, &Target::distance, reversed).id, 4);

  // A NaN key never beats a number.
  const std::vector<Target> withNaN{{1, std::numeric_limits<float>::quiet_NaN()}, {2, 0}};
  // The NaN stands first on purpose: a search that simply kept its first element until something
  // compared greater would stick with it.
  EXPECT_EQ(LinqExtension::MaxBy(withNaN, &Target::distance).id, 2);
}

TEST(LinqExtension, AbsentElementsAreSkippedAndEmptyGivesNone) {
  auto near = std::make_shared<Target>(Target{1, 2});
  auto far = std::make_shared<Target>(Target{2, 9});
  const std::vector<std::shared_ptr<Target>> list{nullptr, near, nullptr, far};
  // Dereferences without a null check, so the searches have to skip null elements before they ask
  // for a key.
  auto distance = [](const std::shared_ptr<Target>& t) { return t->distance; };
  EXPECT_EQ(LinqExtension::MaxBy(list, distance), far);
  EXPECT_EQ(LinqExtension::MinBy(list, distance), near);
  // A list holding nothing but nulls gives the same answer as an empty one.
  EXPECT_EQ(LinqExtension::MaxBy(std::vector<std::shared_ptr<Target>>{nullptr}, distance), nullptr);
  EXPECT_EQ(LinqExtension::MaxBy(std::vector<std::shared_ptr<Target>>{}, distance), nullptr);
  // A value type has no null, so empty input gives a default-constructed element, the zero vector.
  // The result alone can't tell that from a real zero vector in the list.
  EXPECT_EQ(LinqExtension::MaxBy(std::vector<engine::Vector3>{}, [](engine::Vector3 v) { return v.x; }),
            engine::Vector3::zero());
}

// The class passes itself as the template argument, which gives it an instance of its own kind.
class Overlay : public Singleton<Overlay> {};

class SingletonTest : public test::EngineFixture {};

TEST_F(SingletonTest, FirstRequestMakesAnObjectNamedAfterTheClass) {
  // HasInstance just looks; it is the Instance call below that creates the object.
  ASSERT_FALSE(Overlay::HasInstance());
  Overlay* overlay = Overlay::Instance();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->gameObject()->name(), FullTypeName(typeid(Overlay)));
  EXPECT_EQ(ShortTypeName(typeid(Overlay)), "Overlay");
  EXPECT_EQ(Overlay::Instance(), overlay);

  overlay->InstantClose();
  // The instance stops counting as soon as InstantClose returns, before another frame has run.
  EXPECT_FALSE(Overlay::HasInstance());
  Step();
}

TEST_F(SingletonTest, TwoLiveCopiesAreAnErrorAndEnsureOneCopyKeepsOne) {
  Overlay* first = engine::GameObject::Create("A")->AddComponent<Overlay>();
  Overlay* second = engine::GameObject::Create("B")->AddComponent<Overlay>();
  // With two live copies Instance throws instead of picking one.
  EXPECT_THROW(Overlay::Instance(), std::logic_error);
  // False tells the second copy that it is the surplus one. After the next frame, `first` passes
  // the same check and Instance works again.
  EXPECT_FALSE(second->EnsureOneCopy(true));
  Step();
  EXPECT_TRUE(first->EnsureOneCopy(true));
  EXPECT_EQ(Overlay::Instance(), first);
  first->InstantClose();
  Step();
}

}  // namespace
}  // namespace varnok
