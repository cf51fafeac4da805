/*
 * Exercises the link between scene objects and ECS entities. RegisterInEcs gives an object its
 * entity and initialises its ECS components, after which packed references identify the entity and
 * can tell when it has died. Parent links and filter queries are then built on those references
 * and ids. The fixture supplies the world and the shortcuts Registered, Packed and EntityOf.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/core/ecs/EcsComponents.h"
#include "game/core/ecs/EcsParentFactory.h"
#include "game/core/ecs/HolderComponents.h"
#include "tests/game/core/ecs/EcsFixture.h"

namespace varnok {
namespace {

using test::EcsFixture;

// Records the order in which registration reaches it.
class Recorder : public SceneEcsComponent {
 public:
  // Borrowed from the test, and must be set before registration because InitEcs writes through it
  // unchecked.
  std::vector<std::string>* log = nullptr;
  std::string label;
  void InitEcs(engine::ecs::EcsWorld& world, int entity) override {
    // World and entity must already be stored in the base class when InitEcs runs, so that
    // overrides can use them; otherwise the label is logged as unbound.
    log->push_back(label + (IsEcsInited() && EcsWorld() == &world && EcsEntity() == entity ? " bound" : " unbound"));
  }
};

// Runs outside the fixture, so no shared data exists and the lookup has to cope without a world.
TEST(EcsFactory, WithoutAWorldThereIsNoPackedEntity) {
  ASSERT_EQ(Facade::SharedData(), nullptr);
  EXPECT_EQ(EcsFactory::GetPackedEntity(0), nullptr);
}

TEST_F(EcsFixture, RegisteringBindsEveryEcsComponentInOrderAndMirrorsTheObject) {
  std::vector<std::string> log;
  engine::GameObject* object = engine::GameObject::Create("Thing");
  for (const char* label : {"first", "second"}) {
    auto* recorder = object->AddComponent<Recorder>();
    recorder->log = &log;
    recorder->label = label;
  }
  EcsFactory::RegisterInEcs(object, world());
  EXPECT_EQ(log, (std::vector<std::string>{"first bound", "second bound"}));
  const int e = EntityOf(object);
  // Registration also adds components that point back to the object and its transform, so systems
  // can reach the scene from the entity alone.
  EXPECT_EQ(world().GetPool<SceneObjectComponent>().Get(e).SceneObject.get(), object);
  EXPECT_EQ(world().GetPool<TransformComponent>().Get(e).Transform.get(), object->transform());
  EXPECT_TRUE(EcsFactory::Has<SceneObjectComponent>(*object->GetComponent<Recorder>()));
}

TEST_F(EcsFixture, APackedEntityIsMadeOncePerEntity) {
  engine::GameObject* object = Registered("Thing");
  const PackedEntityRef packed = Packed(object);
  ASSERT_NE(packed, nullptr);
  // Asking again returns the same reference, so packed entities can be compared by pointer.
  EXPECT_EQ(Packed(object), packed);
  EXPECT_EQ(EcsFactory::GetPackedEntity(EntityOf(object)), packed) << "the shared world by default";
  EXPECT_EQ(EcsFactory::GetPackedEntity(packed->Entity), packed);

  world().DelEntity(EntityOf(object));
  EXPECT_FALSE(EcsFactory::IsValid(packed));
  // The old handle still carries the id, but a dead entity yields null instead of a new reference.
  EXPECT_EQ(EcsFactory::GetPackedEntity(packed->Entity), nullptr);
  const int reused = world().NewEntity();
  // The world hands out the freed id again, so the id alone cannot tell the old entity from the
  // new one. The new entity needs its own packed reference, or holders of the old one would
  // silently point at a stranger.
  ASSERT_EQ(reused, packed->Entity.Id);
  const PackedEntityRef fresh = EcsFactory::GetPackedEntity(reused, &world());
  EXPECT_NE(fresh, packed);
  EXPECT_TRUE(EcsFactory::IsValid(fresh));
}

TEST_F(EcsFixture, SetParentRefusesACycleAndMovesAChildBetweenParents) {
  const PackedEntityRef a = Packed(Registered("A"));
  const PackedEntityRef b = Packed(Registered("B"));
  const PackedEntityRef c = Packed(Registered("C"));
  EcsParentFactory::SetParent(b, a);
  EcsParentFactory::SetParent(c, b);
  {
    engine::LogCapture capture;
    EcsParentFactory::SetParent(a, c);  // a → b → c → a
    EcsParentFactory::SetParent(a, a);
    // Both the loop through c and the self-parenting are refused with an error each, and a stays
    // without a parent.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
  }
  EXPECT_FALSE(EcsFactory::Has<EcsParent>(a->Entity));
  // The flag asks for deeper descendants too: c hangs below b, not directly below a.
  EXPECT_EQ(EcsParentFactory::GetChilds(a, true), (std::vector<PackedEntityRef>{b, c}));

  EcsParentFactory::SetParent(c, a);  // moved: b no longer lists it
  EXPECT_EQ(EcsParentFactory::GetChilds(a, false), (std::vector<PackedEntityRef>{b, c}));
  EXPECT_TRUE(EcsParentFactory::GetChilds(b, false).empty());
  world().GetPool<UnitStat>().Add(c->Entity.Id);
  // The typed form returns only children that carry the component, so b is left out.
  EXPECT_EQ(EcsParentFactory::GetChilds<UnitStat>(a), std::vector<PackedEntityRef>{c});
  EcsParentFactory::Unparent(c);
  EXPECT_EQ(EcsParentFactory::GetChilds(a, false), std::vector<PackedEntityRef>{b});
}

TEST_F(EcsFixture, FirstAndRandomOnAnEmptyFilterRaiseTheSameError) {
  engine::ecs::EcsFilter& timers = world().Filter<Timer>().End();
  std::string first, random;
  // The message is caught for comparison. Without an exception the string stays empty and the
  // check below fails.
  try {
    EcsFactory::First<Timer>(timers);
  } catch (const engine::ecs::EcsError& e) {
    first = e.what();
  }
  try {
    EcsFactory::Random(timers);
  } catch (const engine::ecs::EcsError& e) {
    random = e.what();
  }
  EXPECT_EQ(first, "No element satisfies the given condition.");
  EXPECT_EQ(random, first);
  // The starting value 7 shows that a failed lookup resets the output to 0. As 0 can also be an
  // entity id, callers must rely on the returned bool.
  int entity = 7;
  EXPECT_FALSE(EcsFactory::TryGetFirstEntity(timers, entity));
  EXPECT_EQ(entity, 0);

  std::vector<int> made;
  for (int i = 0; i < 4; ++i) {
    // The filter was obtained while empty and still picks up entities added later, so it need not
    // be requested again.
    EcsFactory::AddNew<Timer>(world(), entity).value = static_cast<float>(i);
    made.push_back(entity);
  }
  EXPECT_EQ(EcsFactory::ToEntityList(timers), made);
  EXPECT_EQ(EcsFactory::First<Timer>(timers).value, 0);
  engine::Random::InitState(7);
  std::set<int> drawn;
  // With four entities and 200 seeded draws, a draw that could not reach the first or last one
  // would leave the set incomplete.
  for (int i = 0; i < 200; ++i) drawn.insert(EcsFactory::Random(timers));
  EXPECT_EQ(drawn, std::set<int>(made.begin(), made.end()));
}

TEST_F(EcsFixture, AHolderTakesWhatItFindsBelowItsObjectOrLogsItsPath) {
  engine::GameObject* withAnimator = engine::GameObject::Create("Hero");
  engine::GameObject* model = engine::GameObject::Create("Model", withAnimator->transform());
  auto* animator = model->AddComponent<engine::Animator>();
  // The animator sits on the child while the holder sits on the parent. The model must be in place
  // before registration, which is when the search runs.
  withAnimator->AddComponent<AnimatorHolderComponent>();
  EcsFactory::RegisterInEcs(withAnimator, world());
  EXPECT_EQ(world().GetPool<AnimatorHolder>().Get(EntityOf(withAnimator)).Animator.get(), animator);

  engine::GameObject* bare = engine::GameObject::Create("Lamp");
  bare->AddComponent<LightHolderComponent>();
  engine::LogCapture capture;
  EcsFactory::RegisterInEcs(bare, world());
  EXPECT_TRUE(capture.Contains("Light not found. Path = /Lamp"));
  // When nothing is found the component is not added at all, so systems filtering on LightHolder
  // skip this entity instead of meeting a null light.
  EXPECT_FALSE(world().GetPool<LightHolder>().Has(EntityOf(bare)));
}

}  // namespace
}  // namespace varnok
