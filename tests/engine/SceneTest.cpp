/*
 * Exercises the scene's object lifecycle, lookups, transforms, time and error handling by building
 * small hierarchies and stepping the engine. Recorder components write their hooks into the
 * fixture's log through a static pointer, so the order of entries across objects can be compared
 * with an expected list. Awake and OnEnable run as soon as an active object gets its component,
 * whereas Start, Update and a deferred Destroy need a Step. Several tests clear the log after a
 * first frame to leave the start-up entries out of the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ScenePath.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Records every lifecycle call as "<object>.<hook>".
class Recorder : public Component {
 public:
  // Shared by all recorders, derived types included, and null while no SceneTest is alive.
  static inline std::vector<std::string>* log = nullptr;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) {
    // SceneTest's destructor clears the pointer before the base fixture is torn down, so a hook
    // that runs during that teardown finds null here and records nothing.
    if (log) log->push_back(name() + "." + hook);
  }
};

class Special : public Recorder {};

class SceneTest : public varnok::test::EngineFixture {
 protected:
  SceneTest() { Recorder::log = &log; }
  ~SceneTest() override { Recorder::log = nullptr; }
  std::vector<std::string> log;
};

TEST_F(SceneTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
  GameObject::Create("A")->AddComponent<Recorder>();
  EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  Step();
  Step();
  // Two steps give two updates but a single Start, which comes right before the first of them.
  EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update"}));
}

TEST_F(SceneTest, ObjectCreatedDuringUpdateStartsBeforeItsFirstUpdate) {
  struct Spawner : Component {
    bool spawned = false;
    void Update() override {
      // B is created in the middle of the first step's updates. Its single Update in the log shows
      // that it sat out the rest of that pass and was started and updated in the second step.
      if (!spawned) GameObject::Create("B")->AddComponent<Recorder>();
      spawned = true;
    }
  };
  GameObject::Create("S")->AddComponent<Spawner>();
  Step();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"B.Awake", "B.OnEnable", "B.Start", "B.Update"}));
}

TEST_F(SceneTest, InactiveObjectWaitsForAwakeUntilActivatedThroughItsParent) {
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("C", parent->transform());
  child->AddComponent<Recorder>();
  // C itself is switched on, but its parent is not, so even a whole frame brings no hook, not even
  // Awake.
  Step();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(log.back(), "C.OnDisable");
  // Switching off the parent changes activeInHierarchy, not the child's own flag; that flag is
  // what lets the child come back along with its parent.
  EXPECT_TRUE(child->activeSelf());
}

TEST_F(SceneTest, DestroyIsDeferredAndTakesChildrenEachWithOnDestroy) {
  GameObject* parent = GameObject::Create("P");
  parent->AddComponent<Recorder>();
  GameObject* child = GameObject::Create("C", parent->transform());
  child->AddComponent<Recorder>();
  // These handles must turn null once their objects are gone, which the raw pointers above cannot
  // do.
  Ref<GameObject> parentRef = parent, childRef = child;
  Ref<Recorder> childComp = child->GetComponent<Recorder>();
  Step();
  log.clear();

  Destroy(parent);
  EXPECT_TRUE(parentRef);  // still there until the frame ends
  // The log checked below gives the order of teardown: both objects are disabled, parent first,
  // before either gets OnDestroy.
  Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(childComp);
  EXPECT_EQ(childRef, nullptr);
  // The frame's Update still ran before the destroy.
  EXPECT_EQ(log, (std::vector<std::string>{"P.Update", "C.Update", "P.OnDisable", "C.OnDisable", "P.OnDestroy",
                                           "C.OnDestroy"}));
  EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(SceneTest, HandleStaysNullWhenItsSlotIsReused) {
  Ref<GameObject> old = GameObject::Create("Old");
  // Removes the object at once, without a Step, so its slot is free for the next Create.
  DestroyImmediate(old.get());
  GameObject* fresh = GameObject::Create("Fresh");
  EXPECT_FALSE(old);
  // The old handle gives null here, not the new object, even if both have used the same slot.
  EXPECT_NE(old.get(), fresh);
}

TEST_F(SceneTest, LookupsByTypeNamePathAndTag) {
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid", root->transform());
  GameObject* leaf = GameObject::Create("Leaf", mid->transform());
  leaf->SetTag("Enemy");
  // The leaf's component is added before the root's, so creation order differs from hierarchy
  // order and the list checked below can tell them apart.
  auto* special = leaf->AddComponent<Special>();
  auto* plain = root->AddComponent<Recorder>();

  EXPECT_EQ(scene().Find("Leaf"), leaf);
  // A single name matches at any depth, as with "Leaf" above; a name with slashes is followed from
  // a root, with or without a leading slash.
  EXPECT_EQ(scene().Find("Root/Mid/Leaf"), leaf);
  EXPECT_EQ(scene().Find("/Root/Mid"), mid);
  EXPECT_EQ(scene().Find("Root/Nope"), nullptr);
  EXPECT_EQ(scene().FindWithTag("Enemy"), leaf);
  EXPECT_EQ(root->transform()->Find("Mid/Leaf"), leaf->transform());

  // Subclasses match, in creation order.
  EXPECT_EQ(scene().FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{special, plain}));
  // The root's own component is a plain Recorder and does not count as a Special, so the search
  // goes down to the leaf.
  EXPECT_EQ(root->GetComponentInChildren<Special>(), special);
  // The search begins at the leaf itself; starting from its parent it would have given the root's
  // component.
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), special);

  // Takes the leaf out of the active hierarchy too. Name lookup then skips it, and the type lookup
  // needs its true argument to include it.
  mid->SetActive(false);
  EXPECT_EQ(scene().Find("Leaf"), nullptr);
  EXPECT_EQ(scene().FindObjectsOfType<Special>().size(), 0u);
  EXPECT_EQ(scene().FindObjectsOfType<Special>(true).size(), 1u);
}

TEST_F(SceneTest, WorldTransformFollowsTheParent) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0});
  parent->transform()->SetPosition({0, 0, 5});
  parent->transform()->SetLocalScale({2, 2, 2});
  // A quarter turn about +y takes +x to -z.
  parent->transform()->SetLocalRotation({0, 0.70710678f, 0, 0.70710678f});
  // Scale, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), turns to (0, 0, -2) and
  // moves by (0, 0, 5) to (0, 0, 3).
  const Vector3 p = child->transform()->position();
  EXPECT_NEAR(p.x, 0, 1e-5);
  EXPECT_NEAR(p.z, 3, 1e-5);
  // Reparenting keeps the world position by default.
  child->transform()->SetParent(nullptr);
  EXPECT_NEAR(child->transform()->position().z, 3, 1e-5);
  // The child has become a root next to its former parent.
  EXPECT_EQ(scene().roots().size(), 2u);
}

TEST_F(SceneTest, ExceptionInUpdateIsLoggedWithThePathAndOthersStillUpdate) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("bad unit"); }
  };
  LogCapture capture;
  GameObject* root = GameObject::Create("Level");
  // Created before "After", so that the exception would stop the recorder's update if it ended the
  // whole pass.
  GameObject::Create("Unit", root->transform())->AddComponent<Thrower>();
  GameObject::Create("After")->AddComponent<Recorder>();
  Step();
  EXPECT_TRUE(capture.Contains("Level/Unit", LogLevel::Error));
  EXPECT_TRUE(capture.Contains("bad unit", LogLevel::Error));
  EXPECT_NE(std::find(log.begin(), log.end(), "After.Update"), log.end());
}

TEST_F(SceneTest, FixedStepsRunAtFiftyPerSecondOfScaledTime) {
  struct Fixed : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto* f = GameObject::Create("F")->AddComponent<Fixed>();
  Step(0.01f);  // Start frame: fixed steps come before Start, so none yet
  // A fixed step is 1/50 = 0.02 seconds, so a frame of 0.1 holds five of them and ten frames hold
  // 50.
  Step(0.1f, 10);
  EXPECT_EQ(f->steps, 50);
  Time::SetTimeScale(0);
  Step(0.1f, 10);
  EXPECT_EQ(f->steps, 50);
}

// Two sources pause the game (a minimised window, an advert over it): the game hears one
// pause and one return, scaled time stands still until the last hold goes, and real time and
// its waits go on meanwhile.
TEST_F(SceneTest, PausedTimeStandsStillUntilTheLastHoldIsReleased) {
  struct Listener : Component {
    std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
  };
  auto* listener = GameObject::Create("L")->AddComponent<Listener>();
  // Gets the first frame over, so the times read next are a settled baseline.
  Step(0.1f);
  const double scaled = Time::time(), real = Time::unscaledTime();

  // The holds are counted: two calls need two releases, and the second call brings no further
  // callback.
  eng->SetPause(true);
  eng->SetPause(true);
  Step(0.1f, 5);
  EXPECT_EQ(Time::time(), scaled);
  EXPECT_EQ(Time::deltaTime(), 0);
  // Five steps of 0.1 pass in real time although deltaTime is 0.
  EXPECT_NEAR(Time::unscaledTime() - real, 0.5, 1e-5);
  eng->SetPause(false);
  Step(0.1f);
  EXPECT_EQ(Time::time(), scaled);  // one source still holds it

  eng->SetPause(false);
  eng->SetPause(false);  // a release with nothing held changes nothing
  Step(0.1f);
  EXPECT_GT(Time::time(), scaled);
  // Two pauses and three releases reach the listener as one true and one false, since it hears
  // just the change from none to some holds and back.
  EXPECT_EQ(listener->heard, (std::vector<bool>{true, false}));
}

}  // namespace

namespace {

TEST_F(SceneTest, APathFindsObjectsByNameOrCloneAndSeesSwitchedOffOnesButNotDestroyedOnes) {
  GameObject* root = GameObject::Create("Main(Clone)");
  GameObject* first = GameObject::Create("Panel", root->transform());
  GameObject* second = GameObject::Create("Panel", root->transform());
  GameObject* hidden = GameObject::Create("Close", second->transform());
  GameObject::Create("Label(Clone)", hidden->transform());
  // Unlike the scene's own Find, FindByPath still goes through this inactive object to reach
  // Close.
  second->SetActive(false);

  // The path may leave out the "(Clone)" ending of an object's name, or spell it out as on the
  // next line.
  EXPECT_EQ(FindByPath(scene(), "Main"), root);
  EXPECT_EQ(FindByPath(scene(), "Main(Clone)/Panel"), first);
  // The first Panel has no Close: the search goes on into the second.
  EXPECT_EQ(FindByPath(scene(), "Main/Panel/Close"), hidden);
  // Leading and doubled slashes are skipped, and Label matches "Label(Clone)".
  EXPECT_NE(FindByPath(scene(), "/Main//Panel/Close/Label"), nullptr);
  // Each name must be a direct child of the one before; Close lies one level further down, under a
  // Panel.
  EXPECT_EQ(FindByPath(scene(), "Main/Close"), nullptr);
  EXPECT_EQ(FindByPath(scene(), ""), nullptr);

  Destroy(second);
  // No Step has run, so the second Panel still exists, but it is already passed over. The first
  // Panel has no Close, which leaves nothing to find.
  EXPECT_EQ(FindByPath(scene(), "Main/Panel/Close"), nullptr);
}

}  // namespace
