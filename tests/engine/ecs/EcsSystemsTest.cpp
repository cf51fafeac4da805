/*
 * Runs small pipelines of systems and reads the outcome back from a shared string log, from
 * component pools and from an event bus. Inject fills the fields of the systems that were added,
 * after which Init, Run and Destroy pass through them, so a test calls Add, Inject, Init, Run and
 * Destroy in that order. The first two tests use the same countdown system, once with all it needs
 * and once without. The later ones cover systems that remove data: one strips a component from its
 * holders, the other clears raised events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/EcsDelHereSystem.h"
#include "engine/ecs/EcsEventBus.h"
#include "engine/ecs/EcsInject.h"
#include "engine/log/Log.h"

using namespace engine::ecs;

namespace {

struct Countdown {
  float left = 0;
};
struct Done {};
struct Shared {
  float dt = 0;
  std::vector<std::string>* log = nullptr;
};
struct Scene {
  std::string name;
};

// A countdown system with every kind of inject field.
struct CountdownSystem : IEcsSystem {
  // An entity drops out of this filter as soon as Run adds Done to it, so a finished countdown is
  // not counted down further.
  EcsFilterInject<EcsInc<Countdown>, EcsExc<Done>> running{this};
  EcsPoolInject<Countdown> countdowns{this};
  EcsPoolInject<Done> done{this};
  EcsWorldInject world{this};
  EcsSharedInject<Shared> shared{this};
  EcsCustomInject<Scene> scene{this};

  // Dereferences both the shared object and the scene, so Init needs an Inject that found both;
  // the test without them stops after Inject.
  void Init(EcsSystems&) override { shared->log->push_back("init countdown in " + scene->name); }
  void Run(EcsSystems&) override {
    for (int e : running) {
      Countdown& c = countdowns->Get(e);
      c.left -= shared->dt;
      // Reaching exactly 0 counts as finished. The Add takes e out of `running` in the middle of
      // the loop, which filters allow, and so a later frame does not add Done twice, which would
      // throw.
      if (c.left <= 0) done->Add(e);
    }
  }
  void Destroy(EcsSystems&) override { shared->log->push_back("destroy countdown"); }
};

struct LogSystem : IEcsSystem {
  EcsSharedInject<Shared> shared{this};
  void Init(EcsSystems&) override { shared->log->push_back("init log"); }
  void Run(EcsSystems&) override { shared->log->push_back("run log"); }
  void Destroy(EcsSystems&) override { shared->log->push_back("destroy log"); }
};

TEST(EcsSystems, InjectsEveryFieldAndRunsInitRunDestroyInOrder) {
  EcsWorld world;
  std::vector<std::string> log;
  Shared shared{0.5f, &log};
  Scene scene{"arena"};
  EcsSystems systems(world, &shared);
  auto& countdown = systems.Add<CountdownSystem>();
  systems.Add<LogSystem>();
  systems.Run();  // before Init: nothing
  EXPECT_TRUE(log.empty());
  systems.Inject(&scene).Init();
  EXPECT_EQ(countdown.world.Value, &world);

  const int e = world.NewEntity();
  // With a dt of 0.5, the first run leaves 0.5 and no Done; the second leaves 0 and adds it.
  world.GetPool<Countdown>().Add(e).left = 1;
  systems.Run();
  EXPECT_FALSE(world.GetPool<Done>().Has(e));
  systems.Run();
  EXPECT_TRUE(world.GetPool<Done>().Has(e));
  EXPECT_EQ(countdown.running->GetEntitiesCount(), 0);
  systems.Destroy();
  systems.Run();
  // Init follows the order of Add and Destroy goes backwards. Four calls to Run leave two "run
  // log" lines, since the one before Init and the one after Destroy reach no system.
  EXPECT_EQ(log, (std::vector<std::string>{"init countdown in arena", "init log", "run log", "run log",
                                           "destroy log", "destroy countdown"}));
}

TEST(EcsSystems, AFieldWithNothingToTakeIsLoggedAndLeftEmpty) {
  EcsWorld world;
  EcsSystems systems(world);  // no shared object
  auto& countdown = systems.Add<CountdownSystem>();
  // Has to exist before Inject, which is when the messages are logged.
  engine::LogCapture capture;
  systems.Inject();
  EXPECT_EQ(countdown.shared.Value, nullptr);
  EXPECT_EQ(countdown.scene.Value, nullptr);
  // The filter needs just the world, so it is filled although the other two fields found nothing.
  EXPECT_NE(countdown.running.Value, nullptr);
  EXPECT_TRUE(capture.Contains("no shared object"));
  EXPECT_TRUE(capture.Contains("no custom object"));
}

TEST(EcsDelHere, RemovesTheComponentFromEveryEntityThatHasIt) {
  EcsWorld world;
  EcsSystems systems(world);
  DelHere<Done>(systems);
  systems.Init();
  const int kept = world.NewEntity();
  world.GetPool<Countdown>().Add(kept);
  world.GetPool<Done>().Add(kept);
  const int onlyTagged = world.NewEntity();
  world.GetPool<Done>().Add(onlyTagged);
  systems.Run();
  EXPECT_EQ(world.GetPool<Done>().GetCount(), 0);
  EXPECT_TRUE(world.IsEntityAlive(kept));
  EXPECT_FALSE(world.IsEntityAlive(onlyTagged)) << "nothing is left of an entity that held only the tag";
}

struct Hit {
  int damage = 0;
};
struct Wave {
  int number = 0;
};

TEST(EcsEventBus, TheDestroySystemClearsWhatWasRaisedBeforeItRan) {
  EcsWorld world;
  EcsEventBus bus(8, 8);
  EcsSystems systems(world);
  systems.Add(bus.DestroyEventsSystem(16));
  systems.Init();

  bus.NewEvent<Hit>().damage = 2;
  bus.NewEvent<Hit>().damage = 5;
  bus.NewEventSingleton<Wave>().number = 1;
  bus.NewEventSingleton<Wave>().number += 1;  // the same one
  EcsPool<Hit>* hits = nullptr;
  int total = 0;
  // GetEventBodies also points `hits` at the pool, so the pointer is usable inside the loop; the
  // two hits are separate events, 2 + 5 = 7.
  for (int e : bus.GetEventBodies<Hit>(hits)) total += hits->Get(e).damage;
  EXPECT_EQ(total, 7);
  ASSERT_NE(bus.GetEventSingleton<Wave>(), nullptr);
  EXPECT_EQ(bus.GetEventSingleton<Wave>()->number, 2);

  systems.Run();
  EXPECT_FALSE(bus.HasEvents<Hit>());
  EXPECT_FALSE(bus.HasEventSingleton<Wave>());
  bus.NewEvent<Hit>();  // raised after the system: kept until its next run
  EXPECT_TRUE(bus.HasEvents<Hit>());
  systems.Run();
  EXPECT_FALSE(bus.HasEvents<Hit>());

  // The systems go first, while the bus that supplied one of them is still alive.
  systems.Destroy();
  bus.Destroy();
  EXPECT_FALSE(bus.IsAlive());
}

}  // namespace
