/*
 * Checks layer names and masks, trigger-enter messages, ray casts and overlap queries. The fixture
 * builds objects that each carry a collider and a logging component, and all the loggers write to
 * one list the fixture owns. A trigger test places or changes colliders, calls Step so the engine
 * notices, then drains the list with Take, so each check sees just the events since the previous
 * one. The query tests ask the world directly, without stepping first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol) << "x";
  EXPECT_NEAR(actual.y, expected.y, tol) << "y";
  EXPECT_NEAR(actual.z, expected.z, tol) << "z";
}

// Records "<self> got <other>" for every trigger enter, plus the collider it was handed.
class EnterLog : public Component {
 public:
  // Static, so components reach the current test's list without being handed it; it is null
  // outside a PhysicsFixture, and the handler checks for that.
  static inline std::vector<std::string>* log = nullptr;
  std::vector<Collider*> others;
  void OnTriggerEnter(Collider& other) override {
    others.push_back(&other);
    if (log) log->push_back(name() + " got " + other.name());
  }
};

class PhysicsFixture : public varnok::test::EngineFixture {
 protected:
  PhysicsFixture() { EnterLog::log = &log; }
  // Runs before the list and the base fixture are destroyed, so a logger that outlives this point
  // finds null and not a dead vector.
  ~PhysicsFixture() override { EnterLog::log = nullptr; }

  PhysicsWorld& world() { return eng->Service<PhysicsWorld>(); }

  SphereCollider* Sphere(const std::string& name, Vector3 at, float radius, bool trigger = false,
                         const char* layer = "Default") {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(at);
    // The name must already be registered, because NameToLayer gives -1 for an unknown one.
    o->SetLayer(Layers::NameToLayer(layer));
    auto* c = o->AddComponent<SphereCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    // The logger sits on the same object as the collider, which is how it receives that collider's
    // trigger messages.
    o->AddComponent<EnterLog>();
    return c;
  }
  BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size, bool trigger = false,
                   const char* layer = "Default") {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(at);
    o->SetLayer(Layers::NameToLayer(layer));
    auto* c = o->AddComponent<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    o->AddComponent<EnterLog>();
    return c;
  }
  // The log since the last call.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  std::vector<std::string> log;
};

using Strings = std::vector<std::string>;

// ---- Layers ----

TEST(PhysicsLayersTest, BuiltInNamesRegistrationAndMasks) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  for (const char* name : {"Tower", "FireLine", "Ground", "UI", "Enemy", "Projectile"}) {
    const int layer = Layers::NameToLayer(name);
    EXPECT_GT(layer, 0) << name;
    EXPECT_EQ(Layers::LayerToName(layer), name);
  }
  // Lookups that fail return a sentinel, -1 for a name and an empty string for a number, including
  // the first number past the end.
  EXPECT_EQ(Layers::NameToLayer("NoSuchLayer"), -1);
  EXPECT_EQ(Layers::LayerToName(-1), "");
  EXPECT_EQ(Layers::LayerToName(Layers::kCount), "");

  const int added = Layers::Register("PhysicsTestLayer");
  ASSERT_GE(added, 0);
  EXPECT_EQ(Layers::Register("PhysicsTestLayer"), added) << "registering twice gives the same layer";
  EXPECT_EQ(Layers::NameToLayer("PhysicsTestLayer"), added);
  // An empty name is refused, which keeps it distinct from the empty string LayerToName returns
  // for no layer.
  EXPECT_EQ(Layers::Register(""), -1);

  LogCapture capture;
  const LayerMask mask = LayerMask::GetMask({"Tower", "Ground", "Missing"});
  EXPECT_TRUE(mask.Contains(Layers::NameToLayer("Tower")));
  EXPECT_TRUE(mask.Contains(Layers::NameToLayer("Ground")));
  // Layer 0 stays out of the mask, so the unknown name was dropped with a warning and did not fall
  // back to "Default".
  EXPECT_FALSE(mask.Contains(0));
  EXPECT_FALSE(mask.Contains(-1));
  EXPECT_FALSE(mask.Contains(Layers::kCount));
  EXPECT_TRUE(capture.Contains("Missing", LogLevel::Warning));
  EXPECT_TRUE(LayerMask::Everything().Contains(31));
}

// ---- Trigger enter ----

class TriggerTest : public PhysicsFixture {};

TEST_F(TriggerTest, FiresOnceOnBothSidesPerOverlapStart) {
  SphereCollider* zone = Sphere("Zone", {0, 0, 0}, 1, true);
  // The radii add up to 1.5, so at distance 5 the two are apart; 1.2 below overlaps and 3 is apart
  // again.
  SphereCollider* unit = Sphere("Unit", {5, 0, 0}, 0.5f);
  Step();
  EXPECT_TRUE(Take().empty());

  unit->transform()->SetPosition({1.2f, 0, 0});
  Step();
  // One overlap yields two messages, one to each side, and the comparison also fixes their order.
  EXPECT_EQ(Take(), (Strings{"Zone got Unit", "Unit got Zone"}));
  EXPECT_EQ(zone->GetComponent<EnterLog>()->others, (std::vector<Collider*>{unit}));
  EXPECT_EQ(unit->GetComponent<EnterLog>()->others, (std::vector<Collider*>{zone}));
  Step(1.0f / 60, 5);
  EXPECT_TRUE(Take().empty()) << "staying inside fires nothing more";

  unit->transform()->SetPosition({3, 0, 0});
  // This step must see the pair apart. Without it the move from 1.2 to 0.5 would look like one
  // unbroken overlap and nothing would fire.
  Step();
  unit->transform()->SetPosition({0.5f, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Strings{"Zone got Unit", "Unit got Zone"})) << "re-entering fires again";

  // Disabling forgets the overlap, so enabling inside the zone is a new entry.
  unit->SetEnabled(false);
  Step();
  unit->SetEnabled(true);
  Step();
  EXPECT_EQ(Take(), (Strings{"Zone got Unit", "Unit got Zone"}));
}

// The unit starts 9 away and its Update moves it onto the zone, so a single Step must run the
// updates before it looks for overlaps.
TEST_F(TriggerTest, MovementInUpdateIsSeenInTheSameFrame) {
  struct Walker : Component {
    void Update() override { transform()->SetPosition({0, 0, 0}); }
  };
  Sphere("Zone", {0, 0, 0}, 1, true);
  Sphere("Unit", {9, 0, 0}, 0.5f)->gameObject()->AddComponent<Walker>();
  Step();
  EXPECT_EQ(Take(), (Strings{"Zone got Unit", "Unit got Zone"}));
}

TEST_F(TriggerTest, GrowingOverAnotherFires) {
  // Nothing moves here: the reach goes from 0.5 + 0.5 = 1 to 2.6 + 0.5 = 3.1, which passes the
  // distance of 3.
  SphereCollider* ring = Sphere("Ring", {0, 0, 0}, 0.5f, true);
  Sphere("Unit", {3, 0, 0}, 0.5f);
  Step();
  ring->radius = 2.6f;
  Step();
  EXPECT_EQ(Take(), (Strings{"Ring got Unit", "Unit got Ring"}));

  // A box under a scaled parent grows with the parent's scale.
  GameObject* holder = GameObject::Create("Holder");
  // Height 10 keeps this pair clear of the ring and unit above. Only x is scaled later, so the box
  // stays at that height.
  BoxCollider* box = Box("Box", {0, 10, 0}, {1, 1, 1}, true);
  box->transform()->SetParent(holder->transform());
  Sphere("Far", {4, 10, 0}, 0.5f);
  Step();
  EXPECT_TRUE(Take().empty());
  holder->transform()->SetLocalScale({7, 1, 1});  // half width 3.5 reaches the sphere at 3.5
  Step();
  EXPECT_EQ(Take(), (Strings{"Box got Far", "Far got Box"}));
}

TEST_F(TriggerTest, OnlyPairsThatMayMeetFire) {
  // Set once in the order Tower, Projectile; the cases and the checks at the end also use the
  // reverse order.
  world().IgnoreLayerCollision(Layers::NameToLayer("Tower"), Layers::NameToLayer("Projectile"));
  struct Case {
    const char* what;
    const char* layerA;
    bool triggerA;
    const char* layerB;
    bool triggerB;
    bool fires;
  };
  const Case cases[] = {
      {"trigger and solid", "Tower", true, "Enemy", false, true},
      {"two triggers", "FireLine", true, "Enemy", true, true},
      {"two solids", "Tower", false, "Enemy", false, false},
      {"ignored layer pair", "Tower", true, "Projectile", false, false},
      {"ignored pair either way round", "Projectile", true, "Tower", false, false},
  };
  // Spheres from earlier cases stay in the world, so each pair gets its own height, 100 apart,
  // where the radius of 1 cannot reach another pair.
  float y = 0;
  for (const Case& c : cases) {
    Sphere("A", {0, y, 0}, 1, c.triggerA, c.layerA);
    // The centres are 0.5 apart with radius 1, so each pair overlaps and only the trigger flags
    // and layers decide whether it fires.
    Sphere("B", {0.5f, y, 0}, 1, c.triggerB, c.layerB);
    y += 100;
    Step();
    EXPECT_EQ(Take().size(), c.fires ? 2u : 0u) << c.what;
  }

  // Disabled colliders and inactive objects are out of the world.
  Sphere("Zone", {0, y, 0}, 1, true);
  // Both solids sit at the zone's centre and are switched off before the first Step, so they would
  // fire if they were still counted.
  SphereCollider* off = Sphere("Off", {0, y, 0}, 1);
  off->SetEnabled(false);
  SphereCollider* hidden = Sphere("Hidden", {0, y, 0}, 1);
  hidden->gameObject()->SetActive(false);
  Step();
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(world().GetIgnoreLayerCollision(Layers::NameToLayer("Projectile"), Layers::NameToLayer("Tower")));
  // Ignoring one pair must not switch off the other pairs Tower takes part in.
  EXPECT_FALSE(world().GetIgnoreLayerCollision(Layers::NameToLayer("Tower"), Layers::NameToLayer("Tower")));
}

TEST_F(TriggerTest, HandlersMayDestroyAndThrowWithoutStoppingTheRest) {
  // Destroys at once whatever it meets that is named "Victim", then throws.
  struct Killer : Component {
    // Throws on every call, also after destroying the other object, so the dispatcher has to cope
    // with both at once.
    void OnTriggerEnter(Collider& other) override {
      if (other.name() == "Victim") DestroyImmediate(other.gameObject());
      throw std::runtime_error("bad handler");
    }
  };
  // Destroys the other at the end of the frame: its own handlers still run this frame.
  struct DeferredKiller : Component {
    void OnTriggerEnter(Collider& other) override { Destroy(other.gameObject()); }
  };
  // The killers come before the zone's collider and log, so the log shows who is still
  // told once the other side is gone.
  GameObject* zone = GameObject::Create("Zone");
  zone->AddComponent<Killer>();
  zone->AddComponent<DeferredKiller>();
  // The overlap exists only through this collider; the components added before and after it
  // receive the same messages.
  auto* volume = zone->AddComponent<SphereCollider>();
  volume->radius = 2;
  volume->isTrigger = true;
  zone->AddComponent<EnterLog>();
  // Held as Ref so the checks after Step can ask whether the object still exists; a raw pointer
  // would dangle.
  Ref<GameObject> victim = Sphere("Victim", {1, 0, 0}, 0.5f)->gameObject();
  Ref<GameObject> bystander = Sphere("Bystander", {-1, 0, 0}, 0.5f)->gameObject();

  LogCapture capture;
  Step();
  EXPECT_FALSE(victim);
  EXPECT_FALSE(bystander) << "destroyed at the end of the frame";
  // The victim vanished before anyone else heard of it; the bystander, destroyed only at
  // the end of the frame, still heard of the zone, and the throws stopped nobody.
  EXPECT_EQ(Take(), (Strings{"Zone got Bystander", "Bystander got Zone"}));
  // Killer throws once for the victim and once for the bystander, and each throw is logged as an
  // error.
  EXPECT_GE(capture.Count(LogLevel::Error), 2u);
  EXPECT_TRUE(capture.Contains("bad handler"));
  Step();
  EXPECT_TRUE(Take().empty());
  // Only the zone's own collider is left, so destroyed objects also leave the physics world.
  EXPECT_EQ(world().colliderCount(), 1u);
}

// ---- Ray casts and overlap queries ----

class RaycastTest : public PhysicsFixture {};

TEST_F(RaycastTest, NearestHitWithPointNormalAndDistance) {
  SphereCollider* near = Sphere("Near", {0, 0, 5}, 1, false, "Enemy");
  Sphere("Far", {0, 0, 10}, 1, true, "Ground");
  Box("Wall", {0, 0, 20}, {4, 4, 1}, false, "Tower");

  RaycastHit hit;
  // The direction has length 2, yet the distance must come out as 4 world units: centre at 5 minus
  // radius 1.
  ASSERT_TRUE(world().Raycast(Ray({0, 0, 0}, {0, 0, 2}), 100, LayerMask::Everything(), hit));
  EXPECT_EQ(hit.collider, near);
  EXPECT_EQ(hit.gameObject, near->gameObject());
  EXPECT_NEAR(hit.distance, 4, 1e-4f);
  ExpectNear(hit.point, {0, 0, 4});
  ExpectNear(hit.normal, {0, 0, -1});

  // Default arguments include triggers, so Far is listed too, and hits come ordered from nearest
  // to farthest.
  const std::vector<RaycastHit> all = world().RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].gameObject->name(), "Near");
  EXPECT_EQ(all[1].gameObject->name(), "Far");
  EXPECT_EQ(all[2].gameObject->name(), "Wall");
  // The wall is 1 deep and centred at 20, so its front face is at 19.5.
  EXPECT_NEAR(all[2].distance, 19.5f, 1e-4f);
  ExpectNear(all[2].normal, {0, 0, -1});

  // Straight down onto the ground box, as a drone places its marker.
  Box("Ground", {0, -0.5f, 0}, {100, 1, 100}, false, "Ground");
  // Goes through the static Physics entry point. The ground box is centred at -0.5 with height 1,
  // so its top is at 0; the Far sphere shares the layer but lies off this ray.
  ASSERT_TRUE(Physics::Raycast(Ray({3, 5, -2}, {0, -1, 0}), hit, 50, LayerMask::GetMask({"Ground"})));
  EXPECT_EQ(hit.gameObject->name(), "Ground");
  ExpectNear(hit.point, {3, 0, -2});
  ExpectNear(hit.normal, {0, 1, 0});
}

TEST_F(RaycastTest, MaskTriggersDistanceAndMisses) {
  Sphere("Near", {0, 0, 5}, 1, false, "Enemy");
  Sphere("Far", {0, 0, 10}, 1, true, "Ground");
  Box("Wall", {0, 0, 20}, {4, 4, 1}, false, "Tower");
  const Ray forward({0, 0, 0}, {0, 0, 1});
  struct Case {
    const char* what;
    Ray ray;
    float maxDistance;
    LayerMask mask;
    bool includeTriggers;
    const char* expected;  // null: a miss
  };
  // The near sphere begins at 4, so 3.9 falls short. At height 1.5 the ray clears both spheres of
  // radius 1 but meets the wall, which reaches up to 2. A ray that starts inside a sphere does not
  // hit that sphere.
  const Case cases[] = {
      {"mask skips the nearer layer", forward, 100, LayerMask::GetMask({"Ground"}), true, "Far"},
      {"triggers left out", forward, 100, LayerMask::GetMask({"Ground", "Tower"}), false, "Wall"},
      {"beyond the distance", forward, 3.9f, LayerMask::Everything(), true, nullptr},
      {"pointing away", Ray({0, 0, 0}, {0, 0, -1}), 100, LayerMask::Everything(), true, nullptr},
      {"passes beside", Ray({0, 1.5f, 0}, {0, 0, 1}), 100, LayerMask::Everything(), true, "Wall"},
      {"starts inside the near sphere", Ray({0, 0, 5}, {0, 0, 1}), 100, LayerMask::Everything(), true, "Far"},
      {"empty mask", forward, 100, LayerMask::Nothing(), true, nullptr},
      {"zero direction", Ray({0, 0, 0}, {0, 0, 0}), 100, LayerMask::Everything(), true, nullptr},
  };
  for (const Case& c : cases) {
    // A fresh hit for each case, so a result from an earlier case cannot pass for this one.
    RaycastHit hit;
    const bool found = world().Raycast(c.ray, c.maxDistance, c.mask, hit, c.includeTriggers);
    if (c.expected == nullptr) {
      EXPECT_FALSE(found) << c.what;
    } else {
      // Must stop the test on a miss, because the next line dereferences hit.gameObject.
      ASSERT_TRUE(found) << c.what;
      EXPECT_EQ(hit.gameObject->name(), c.expected) << c.what;
    }
  }
}

TEST_F(RaycastTest, OverlapSphereFindsVolumesItTouchesOnTheMask) {
  Sphere("Close", {2, 0, 0}, 0.5f, false, "Enemy");
  Sphere("Away", {5, 0, 0}, 0.5f, false, "Enemy");
  Box("Crate", {0, 0, 3}, {2, 2, 2}, false, "Tower");  // nearest face at z = 2
  auto names = [](const std::vector<Collider*>& found) {
    Strings out;
    for (Collider* c : found) out.push_back(c->name());
    return out;
  };
  // Close reaches in to 1.5 and Away only to 4.5. The crate's face lies exactly at 2, so touching
  // counts as overlap.
  EXPECT_EQ(names(world().OverlapSphere({0, 0, 0}, 2)), (Strings{"Close", "Crate"}));
  EXPECT_EQ(names(world().OverlapSphere({0, 0, 0}, 2, LayerMask::GetMask({"Enemy"}))), (Strings{"Close"}));
  // Radius 1 stays short of both Close at 1.5 and the crate at 2.
  EXPECT_TRUE(world().OverlapSphere({0, 0, 0}, 1).empty());
}

}  // namespace
