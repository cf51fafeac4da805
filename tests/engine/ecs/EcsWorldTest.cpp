/*
 * Pins down the rules of entities, component pools and filters. Ids are reused under a new
 * generation, an entity goes with its last component, and a filter follows every change of
 * components made here at once, even in the middle of a loop over it. The filter tests at the end
 * rest on two separate promises: membership is exact at any moment, while a running loop visits
 * just those of its starting members that have not left since.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/EcsWorld.h"

using namespace engine::ecs;

namespace {

struct Health {
  float value = 0;
};
struct Poisoned {};
struct Name {
  std::string text;
};

// Keeps the filter's own order, so comparisons with the result check the order of joining as well
// as membership.
std::vector<int> Members(EcsFilter& filter) {
  std::vector<int> out;
  filter.GetEntities(out);
  return out;
}

TEST(EcsWorld, ARecycledIdGetsANewGenerationSoOldPackedValuesNoLongerUnpack) {
  EcsWorld world;
  const int first = world.NewEntity();
  world.GetPool<Health>().Add(first).value = 3;
  // Both packed forms remember the generation the entity has now. The id comes back below under a
  // higher one, so they stop matching although the number is the same.
  const EcsPackedEntity packed = world.PackEntity(first);
  const EcsPackedEntityWithWorld withWorld = world.PackEntityWithWorld(first);

  world.DelEntity(first);
  EXPECT_FALSE(world.IsEntityAlive(first));
  // A negative generation marks an id that is currently dead.
  EXPECT_LT(world.GetEntityGen(first), 0);
  const int reused = world.NewEntity();
  ASSERT_EQ(reused, first);
  EXPECT_GT(world.GetEntityGen(reused), packed.Gen);

  int out = 0;
  EXPECT_FALSE(world.Unpack(packed, out));
  EXPECT_FALSE(withWorld.Unpack(out));
  // A fresh pack of the same id does unpack, which shows that the failures above come from the
  // generation and not from the id.
  EXPECT_TRUE(world.PackEntityWithWorld(reused).Unpack(out));
  EXPECT_EQ(out, reused);
  EXPECT_FALSE(world.GetPool<Health>().Has(reused)) << "a recycled id starts without components";
}

TEST(EcsWorld, PackedEntitiesOfADestroyedWorldNeverUnpackAgain) {
  auto world = std::make_unique<EcsWorld>();
  const int e = world->NewEntity();
  world->GetPool<Poisoned>().Add(e);
  const EcsPackedEntityWithWorld packed = world->PackEntityWithWorld(e);
  // Destroy ends the world while its object still exists, so the packed value is tried first
  // against a dead world and, after the reset, against one whose memory is gone.
  world->Destroy();
  int out = 0;
  EXPECT_FALSE(world->IsAlive());
  EXPECT_FALSE(packed.Unpack(out));
  EXPECT_EQ(packed.LiveWorld(), nullptr);

  // A world made after the old one is gone (possibly at its address) is another world.
  world.reset();
  EcsWorld next;
  // The new entity may well have the same id as the old one, so a match on address and id alone
  // could be fooled here.
  next.GetPool<Poisoned>().Add(next.NewEntity());
  EXPECT_FALSE(packed.Unpack(out));
}

TEST(EcsWorld, AnEntityGoesWithItsLastComponent) {
  EcsWorld world;
  const int e = world.NewEntity();
  world.GetPool<Health>().Add(e);
  world.GetPool<Poisoned>().Add(e);
  EXPECT_EQ(world.GetEntityComponentsCount(e), 2);
  world.GetPool<Poisoned>().Del(e);
  EXPECT_TRUE(world.IsEntityAlive(e));
  // No DelEntity is called: removing the one component still left is what ends the entity.
  world.GetPool<Health>().Del(e);
  EXPECT_FALSE(world.IsEntityAlive(e));
  EXPECT_EQ(world.GetEntitiesCount(), 0);
}

TEST(EcsWorld, ComponentReferencesSurviveOtherEntitiesJoiningThePool) {
  EcsWorld world;
  const int e = world.NewEntity();
  Name& name = world.GetPool<Name>().Add(e);
  name.text = "kept";
  // So many additions would move the elements of a pool that grew by reallocating. Code that holds
  // a reference from Get or Add while other entities join relies on the address staying put.
  for (int i = 0; i < 5000; ++i) world.GetPool<Name>().Add(world.NewEntity());
  EXPECT_EQ(&name, &world.GetPool<Name>().Get(e));
  EXPECT_EQ(name.text, "kept");
}

TEST(EcsWorld, MisuseIsAnErrorNotCorruption) {
  EcsWorld world;
  EcsPool<Health>& pool = world.GetPool<Health>();
  const int e = world.NewEntity();
  pool.Add(e);
  EXPECT_THROW(pool.Add(e), EcsError);
  EXPECT_THROW(world.GetPool<Name>().Get(e), EcsError);
  world.DelEntity(e);
  // The component went with the entity, so this is no longer a duplicate; it throws because the
  // entity is dead.
  EXPECT_THROW(pool.Add(e), EcsError);
  EXPECT_NO_THROW(pool.Del(e)) << "deleting what is not there does nothing";
  // A mask that both includes and excludes a type could match nothing, so building it is refused.
  EXPECT_THROW(world.Filter<Health>().Exc<Health>().End(), EcsError);
}

TEST(EcsFilter, FollowsIncludesAndExcludesAsComponentsComeAndGo) {
  EcsWorld world;
  EcsPool<Health>& health = world.GetPool<Health>();
  EcsPool<Poisoned>& poisoned = world.GetPool<Poisoned>();
  const int before = world.NewEntity();
  health.Add(before);
  // Made after an entity matched: it is filled at once.
  EcsFilter& healthy = world.Filter<Health>().Exc<Poisoned>().End();
  EXPECT_EQ(Members(healthy), std::vector<int>{before});
  EXPECT_EQ(&healthy, &world.Filter<Health>().Exc<Poisoned>().End()) << "one filter per mask";

  const int e = world.NewEntity();
  health.Add(e);
  EXPECT_EQ(Members(healthy), (std::vector<int>{before, e}));
  poisoned.Add(e);
  EXPECT_EQ(Members(healthy), std::vector<int>{before});
  poisoned.Del(e);
  EXPECT_EQ(Members(healthy), (std::vector<int>{before, e}));
  world.DelEntity(before);
  EXPECT_EQ(Members(healthy), std::vector<int>{e});
}

TEST(EcsFilter, ALoopSkipsWhatLeftAndLeavesWhatJoinedToTheNextLoop) {
  EcsWorld world;
  EcsPool<Health>& health = world.GetPool<Health>();
  EcsPool<Poisoned>& poisoned = world.GetPool<Poisoned>();
  EcsFilter& healthy = world.Filter<Health>().Exc<Poisoned>().End();
  std::vector<int> ids;
  for (int i = 0; i < 5; ++i) {
    ids.push_back(world.NewEntity());
    health.Add(ids.back());
  }

  std::vector<int> visited;
  int joined = -1;
  for (int e : healthy) {
    visited.push_back(e);
    // All the changes are made in the first turn, while the other four members still lie ahead of
    // the loop.
    if (e == ids[0]) {
      poisoned.Add(ids[0]);       // the current one leaves
      world.DelEntity(ids[2]);    // a later one is deleted
      poisoned.Add(ids[3]);       // a later one leaves...
      poisoned.Del(ids[3]);       // ...and comes back: it joins at the end
      joined = world.NewEntity();
      health.Add(joined);         // a new one joins
      // Five members, less ids[0], ids[2] and ids[3], plus ids[3] again and the new one, make
      // four.
      EXPECT_EQ(healthy.GetEntitiesCount(), 4) << "membership is exact during the loop";
    }
  }
  // ids[3] is a member again, but it lost its old place and its new one, like that of the new
  // entity, lies beyond what this loop covers.
  EXPECT_EQ(visited, (std::vector<int>{ids[0], ids[1], ids[4]}));
  EXPECT_EQ(Members(healthy), (std::vector<int>{ids[1], ids[4], ids[3], joined}));

  visited.clear();
  for (int e : healthy) {
    visited.push_back(e);
    // The inner loop runs to its end without disturbing the outer one. Name is not in the filter's
    // mask, so adding it changes no membership, and GetOrAdd copes with the later passes that find
    // it present.
    for (int inner : healthy) world.GetPool<Name>().GetOrAdd(inner);  // a nested loop of the same filter
  }
  EXPECT_EQ(visited, Members(healthy));
}

TEST(EcsFilter, DeletingEveryMemberInsideTheLoopEmptiesIt) {
  EcsWorld world;
  for (int i = 0; i < 100; ++i) world.GetPool<Health>().Add(world.NewEntity());
  EcsFilter& all = world.Filter<Health>().End();
  int visited = 0;
  for (int e : all) {
    ++visited;
    world.DelEntity(e);
    // Relies on a fresh world handing out ids 0 to 99 in order, so that e + 1 is the next member.
    // The loop visits 0, 2, 4 and so on up to 98, which makes 50 turns for 100 deletions.
    if (e + 1 < 100) world.DelEntity(e + 1);  // and the next one, before its turn
  }
  EXPECT_EQ(visited, 50);
  EXPECT_EQ(all.GetEntitiesCount(), 0);
  EXPECT_EQ(world.GetEntitiesCount(), 0);
}

}  // namespace
