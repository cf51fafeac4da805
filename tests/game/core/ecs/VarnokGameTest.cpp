/*
 * Drives the game's ECS world one frame at a time and checks what a whole run leaves behind. The
 * first test brings the main scene up through GameDriver; the fixture tests start from a bootstrap
 * that has already made the world. They put components or request entities into that world, call
 * Step and then read the pools, the entity count or the published shared data. Draw requests are
 * the exception: they wait through Step until the gizmo pass is built. Entity ids and object
 * handles are taken before the step that may destroy their owners.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Gizmos.h"
#include "game/core/ecs/EcsComponents.h"
#include "game/core/ecs/EcsParentFactory.h"
#include "game/core/ecs/ProxyEcsRequests.h"
#include "tests/game/core/ecs/EcsFixture.h"
#include "tests/support/GameDriver.h"

namespace varnok {
namespace {

using test::EcsFixture;

TEST(VarnokGame, TheMainScenePublishesItsSharedDataOnlyWhileItRuns) {
  ASSERT_EQ(Facade::SharedData(), nullptr) << "nothing before the scene exists";
  // Declared outside the driver's scope so that the shared data outlives the scene. The checks
  // after the scope can then see that World and EventsBus were emptied, not merely that the
  // published pointer was cleared.
  std::shared_ptr<SharedData> seen;
  {
    test::GameDriver driver;
    seen = Facade::SharedData();
    ASSERT_NE(seen, nullptr);
    ASSERT_TRUE(seen->World && seen->EventsBus);
    EXPECT_NE(seen->SceneData.get(), nullptr);
    driver.Step(1.0f / 60, 30);  // an empty world runs every frame
    EXPECT_EQ(seen->World->GetEntitiesCount(), 0);
  }
  EXPECT_EQ(Facade::SharedData(), nullptr);
  EXPECT_EQ(seen->World, nullptr) << "the world and the bus go with the bootstrap";
  EXPECT_EQ(seen->EventsBus, nullptr);
}

// The later bootstrap takes over the published pointer as soon as it is added. When the older one
// goes, it may clear that pointer only if it still shows its own data; clearing it regardless
// would leave the running second world unpublished.
TEST_F(EcsFixture, ABootstrapThatGoesLeavesALaterOnesDataPublished) {
  engine::GameObject* second = engine::GameObject::Create("Second");
  auto* later = second->AddComponent<VarnokGame>();
  ASSERT_EQ(Facade::SharedData(), later->sharedData());
  engine::Destroy(bootstrap->gameObject());
  Step();
  EXPECT_EQ(Facade::SharedData(), later->sharedData());
  engine::Destroy(second);
  Step();
  EXPECT_EQ(Facade::SharedData(), nullptr);
}

TEST_F(EcsFixture, ANewTagStaysUntilTheNextPerFrameRunStarts) {
  Step();
  const int e = world().NewEntity();
  world().GetPool<NewTag>().Add(e);
  // A second component that outlasts the step, so that the entity still holds something once
  // NewTag is taken off and the alive check is not about an entity stripped bare.
  world().GetPool<Timer>().Add(e).value = 100;
  EXPECT_TRUE(world().GetPool<NewTag>().Has(e));
  Step();
  EXPECT_FALSE(world().GetPool<NewTag>().Has(e));
  EXPECT_TRUE(world().IsEntityAlive(e));
}

// The expected counts follow from 0.1 seconds at 1/60 per frame: six frames at scale 1, and three
// at scale 2, where each frame counts 2/60. At scale 0 the clock adds nothing.
TEST_F(EcsFixture, ALifeTimeRunsOutWhenTheScaledClockReachesItAndNeverWhilePaused) {
  const struct {
    float timeScale;
    int framesToGo;  // 0: never within the run
  } cases[] = {{1, 6}, {2, 3}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale);
    engine::Time::SetTimeScale(c.timeScale);
    engine::GameObject* object = Registered("Shortlived");
    // The handle turns false once the object is destroyed, so the loop can ask whether it still
    // exists without touching the raw pointer.
    const engine::Ref<engine::GameObject> handle(object);
    world().GetPool<LifeTime>().Add(EntityOf(object)).value = 0.1f;
    int frames = 0;
    // The limit ends the paused case, which would otherwise loop forever; 600 frames are ten
    // unscaled seconds, a hundred times the life given.
    while (handle && frames < 600) {
      Step(1.0f / 60);
      ++frames;
    }
    if (c.framesToGo == 0) {
      EXPECT_TRUE(handle) << "paused, it never runs out";
      // The paused object is still there, so it is removed by hand before the test goes on.
      engine::DestroyImmediate(object);
    } else {
      EXPECT_EQ(frames, c.framesToGo);
    }
  }
  // The time scale is global and would carry over into later tests.
  engine::Time::SetTimeScale(1);
}

TEST_F(EcsFixture, ATimerEndsOnceAndIsNotRestarted) {
  const int e = world().NewEntity();
  world().GetPool<Timer>().Add(e).value = 0.05f;
  // 0.04 of 0.05 seconds leaves the timer running; the second step of the same length passes its
  // end.
  Step(0.04f);
  EXPECT_FALSE(world().GetPool<TimerDone>().Has(e));
  Step(0.04f);
  EXPECT_TRUE(world().GetPool<TimerDone>().Has(e));
  // Whatever remainder the ending step left must stay exactly the same through five more steps,
  // hence the exact comparison. A timer that kept counting would lose another 0.2 seconds.
  const float left = world().GetPool<Timer>().Get(e).value;
  Step(0.04f, 5);
  EXPECT_EQ(world().GetPool<Timer>().Get(e).value, left) << "a done timer stops counting";
  EXPECT_TRUE(world().IsEntityAlive(e));
}

TEST_F(EcsFixture, AParentAndAllItsDescendantsGoInOneRunWithNoLinksLeft) {
  engine::GameObject* root = Registered("Root");
  engine::GameObject* first = Registered("First", root);
  engine::GameObject* grandchild = Registered("Grandchild", first);
  engine::GameObject* second = Registered("Second", root);
  // The hierarchy of the scene objects is repeated here as links between entities. These links are
  // what the EcsParent and EcsChilds counts at the end look for.
  EcsParentFactory::SetParent(Packed(first), Packed(root));
  EcsParentFactory::SetParent(Packed(grandchild), Packed(first));
  EcsParentFactory::SetParent(Packed(second), Packed(root));
  engine::GameObject* bystander = Registered("Bystander");

  const engine::Ref<engine::GameObject> handles[] = {root, first, grandchild, second};
  // The ids are read while the objects still exist, because EntityOf goes through a component of
  // the object and cannot be asked after the step.
  const int entities[] = {EntityOf(root), EntityOf(first), EntityOf(grandchild), EntityOf(second)};
  // Only the root is told to go. The other three, the grandchild two links down included, have to
  // follow within the single step.
  root->GetComponent<EntityEcsComponent>()->Destroy();
  Step();
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(handles[i]) << handles[i].get();
    EXPECT_FALSE(world().IsEntityAlive(entities[i]));
  }
  EXPECT_EQ(world().GetPool<EcsParent>().GetCount(), 0);
  EXPECT_EQ(world().GetPool<EcsChilds>().GetCount(), 0);
  EXPECT_EQ(world().GetPool<SceneObjectDestroy>().GetCount(), 0);
  EXPECT_TRUE(world().IsEntityAlive(EntityOf(bystander)));
  EXPECT_EQ(world().GetEntitiesCount(), 1) << "the request entity went too";
}

TEST_F(EcsFixture, ARequestForAGoneEntityIsDropped) {
  const int e = world().NewEntity();
  world().GetPool<Timer>().Add(e).value = 100;
  // The packed reference keeps the generation along with the id. After the delete and the reuse
  // below, the id matches again but the generation does not, and only that tells the two entities
  // apart.
  const engine::ecs::EcsPackedEntityWithWorld old = world().PackEntityWithWorld(e);
  world().DelEntity(e);
  const int reused = world().NewEntity();  // the same id, a new generation
  world().GetPool<Timer>().Add(reused).value = 100;
  ProxyEcsRequests::MakeDestroyRequest(old);
  Step();
  EXPECT_TRUE(world().IsEntityAlive(reused));
  EXPECT_FALSE(world().GetPool<SceneObjectDestroy>().Has(reused));
  // The request is used up even though its target is gone; otherwise it would be tried again in
  // each later run.
  EXPECT_EQ(world().GetPool<MakeDestroyRequest>().GetCount(), 0);
}

TEST_F(EcsFixture, AUnitsStatsAreTheSumOfItsChildrensOneEntryPerType) {
  const int unit = world().NewEntity();
  world().GetPool<EcsUnit>().Add(unit);
  const PackedEntityRef unitRef = EcsFactory::GetPackedEntity(unit, &world());
  const std::vector<std::vector<StatData>> lists = {
      {{StatType::BonusDamage, 2}, {StatType::AttackSpeed, 1}},
      {{StatType::BonusDamage, 3}},
  };
  // The two children give 2 + 3 = 5 BonusDamage and a single AttackSpeed of 1. The vectors are
  // compared whole, so the order of first appearance counts too.
  for (const auto& list : lists) {
    const int child = world().NewEntity();
    world().GetPool<UnitStat>().Add(child).data = list;
    EcsParentFactory::SetParent(EcsFactory::GetPackedEntity(child, &world()), unitRef);
  }
  Step();
  EXPECT_EQ(world().GetPool<UnitStat>().Get(unit).data,
            (std::vector<StatData>{{StatType::BonusDamage, 5}, {StatType::AttackSpeed, 1}}));
  Step();  // recomputed, not added again
  // Adding to the previous result instead of replacing it would give 10 here.
  EXPECT_EQ(world().GetPool<UnitStat>().Get(unit).data[0].value, 5);
}

TEST_F(EcsFixture, DebugDrawRequestsAreDrawnInTheOverlayPassOnce) {
  int e = 0;
  // Seen from above, the points are (0, 0), (0, 2) and (1, 1). The first two share x = 0, while
  // the third shares neither coordinate with them, which leaves one join.
  EcsFactory::AddNew<DrawPlaceableObjectInModeRequest>(world(), e) = {{{0, 0, 0}, {0, 0, 2}, {1, 0, 1}}, 0.2f, 1};
  EcsFactory::AddNew<DrawBoxRequest>(world(), e) = {{5, 0, 5}, {2, 1, 2}};
  Step();  // nothing is drawn outside the pass
  engine::DrawList list;
  engine::BuildGizmoDrawList(scene(), list);
  std::vector<std::pair<engine::Vector2, engine::Vector2>> joins;
  int spheres = 0, boxSides = 0;
  for (const engine::DrawCommand& c : list.commands) {
    if (c.kind == engine::DrawKind::Circle) ++spheres;
    // A vertical line has equal ends once it is projected from above, so this drops it and leaves
    // the joins and the box outline.
    if (c.kind != engine::DrawKind::Line || c.from == c.to) continue;  // drop lines point straight down
    // The box lies around x = 5 and the three points at x 0 and 1, so a limit of 4 tells their
    // lines apart.
    if (c.from.x >= 4) ++boxSides;
    else joins.emplace_back(c.from, c.to);
  }
  EXPECT_EQ(spheres, 3);
  EXPECT_EQ(boxSides, 4);
  ASSERT_EQ(joins.size(), 1u) << "only points in one row or column are joined";
  EXPECT_EQ(joins[0].first, (engine::Vector2{0, 0}));
  EXPECT_EQ(joins[0].second, (engine::Vector2{0, 2}));
  EXPECT_EQ(world().GetEntitiesCount(), 0);
  list.Clear();
  // A second pass with no step between shows that drawing itself used the requests up.
  engine::BuildGizmoDrawList(scene(), list);
  EXPECT_TRUE(list.commands.empty());
}

}  // namespace
}  // namespace varnok
