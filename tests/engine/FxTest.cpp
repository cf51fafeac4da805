/*
 * Plays particle, line and ring effects in a stepped engine and checks when they start and end,
 * what the recorder notes about them, and where line points fall. Most tests build effects with
 * Make, which turns off self-start, then drive them with Play, Stop and Step. The recorder is an
 * engine service that learns of plays without help from the tests, which only read, clear or size
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/EffectRecorder.h"
#include "engine/fx/LineEffect.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/fx/RingEffect.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class FxTest : public varnok::test::EngineFixture {
 protected:
  EffectRecorder& recorder() { return eng->Service<EffectRecorder>(); }

  // An effect played by code, not on its own at the first frame.
  template <class T>
  T* Make(const char* name, Transform* parent = nullptr) {
    T* e = GameObject::Create(name, parent)->template AddComponent<T>();
    // Clearing the flag after AddComponent is early enough because self-start waits for the first
    // frame, so it must happen before any Step.
    e->playOnAwake = false;
    return e;
  }
};

TEST_F(FxTest, LifetimeStopsTheEffectAndDestroyOnEndTakesItsObject) {
  auto* fx = Make<ParticleEffect>("Hit");
  fx->lifetime = 0.5f;
  fx->destroyOnEnd = true;
  // Watches the object from outside: the reference turns false once the object is destroyed, when
  // fx can no longer be used.
  Ref<GameObject> object(fx->gameObject());
  fx->Play();
  // Three steps reach 0.375 s, short of 0.5; the ten paused steps add nothing, and one more step
  // reaches the limit.
  Step(0.125f, 3);
  EXPECT_TRUE(fx->isPlaying());
  Time::SetTimeScale(0);  // lifetime is battle time: a pause holds it
  Step(0.125f, 10);
  EXPECT_TRUE(fx->isPlaying());
  Time::SetTimeScale(1);
  Step(0.125f);
  EXPECT_FALSE(object) << "ended at 0.5 s and destroyed at the end of that frame";
}

TEST_F(FxTest, NonLoopingCycleEndsButALoopPlaysUntilStopped) {
  auto* once = Make<RingEffect>("Once");
  once->duration = 0.25f;
  auto* looped = Make<RingEffect>("Looped");
  looped->duration = 0.25f;
  looped->loop = true;
  once->Play();
  looped->Play();
  // Runs 0.5 s, twice the 0.25 s duration, so the loop has passed its first cycle.
  Step(0.125f, 4);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_TRUE(once->gameObject()) << "no destroyOnEnd: the object stays";
  looped->Stop();
  EXPECT_FALSE(looped->isPlaying());
}

TEST_F(FxTest, RecorderCountsEveryPlayWithWhereAndWhen) {
  Transform* unit = GameObject::Create("Unit")->transform();
  unit->SetPosition({2, 0, 3});
  auto* sparks = Make<ParticleEffect>("Sparks", unit);
  auto* beam = Make<LineEffect>("Beam");
  Step();
  sparks->Play();
  sparks->Play();  // each call is one more showing
  beam->Play();
  // Emit is recorded as a showing as well, which makes the count 3: two plays and one emit.
  sparks->Emit(5);

  EXPECT_EQ(recorder().Count("ParticleEffect"), 3u);
  EXPECT_EQ(recorder().Count("LineEffect"), 1u);
  EXPECT_EQ(recorder().Count("RingEffect"), 0u);
  const EffectRecord* last = recorder().Last("ParticleEffect");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->path, "Unit/Sparks");
  EXPECT_EQ(last->position, (Vector3{2, 0, 3}));
  EXPECT_EQ(last->frame, Time::frameCount());
  EXPECT_EQ(last->emitted, 5);
  EXPECT_EQ(sparks->emittedCount(), 5u);

  recorder().Clear();
  EXPECT_EQ(recorder().Count("ParticleEffect"), 0u);
}

TEST_F(FxTest, TemplateEffectPlaysOnceAtItsFirstFrameAndAgainWhenSwitchedOn) {
  auto* fx = GameObject::Create("Explosion")->AddComponent<RingEffect>();
  fx->radius = 2;  // set after AddComponent, still part of the first showing
  EXPECT_FALSE(fx->isPlaying());
  Step();
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(recorder().Count("RingEffect"), 1u);

  fx->gameObject()->SetActive(false);
  EXPECT_FALSE(fx->isPlaying());
  // Reactivating plays at once, with no Step needed, and counts as a second showing.
  fx->gameObject()->SetActive(true);
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(recorder().Count("RingEffect"), 2u);
}

TEST_F(FxTest, RecorderKeepsTheLastRecordsButTotalsAll) {
  recorder().SetCapacity(4);
  auto* fx = Make<ParticleEffect>("Fx");
  for (int i = 0; i < 10; ++i) fx->Play();
  EXPECT_EQ(recorder().records().size(), 4u);
  // Count looks only at the records kept, so it stops at the capacity of 4, while Total goes on to
  // 10.
  EXPECT_EQ(recorder().Count("ParticleEffect"), 4u);
  EXPECT_EQ(recorder().Total("ParticleEffect"), 10u);
}

TEST_F(FxTest, LiveListHoldsOnlyPlayingEffectsAndNeverADestroyedOne) {
  auto* a = Make<ParticleEffect>("A");
  auto* b = Make<LineEffect>("B");
  auto* c = Make<RingEffect>("C");
  a->Play();
  b->Play();
  c->Play();
  a->Play();  // listed once however often it plays
  EXPECT_EQ(recorder().LiveEffects(), (std::vector<Effect*>{a, b, c}));

  b->Stop();
  // Takes effect at once, so the list must have dropped c without waiting for a frame.
  DestroyImmediate(c->gameObject());
  EXPECT_EQ(recorder().LiveEffects(), (std::vector<Effect*>{a}));
  b->Play();
  EXPECT_EQ(recorder().LiveEffects(), (std::vector<Effect*>{a, b}));
}

TEST_F(FxTest, BoltEndsFollowTheirAnchorsAndKeepTheLastPointAfter) {
  Transform* enemy = GameObject::Create("Enemy")->transform();
  enemy->SetPosition({1, 0, 1});
  auto* bolt = Make<LineEffect>("Bolt");
  bolt->SetPositions({1, 5, 1}, {0, 0, 0});
  // The anchor overrides the fixed end (0, 0, 0); the start has no anchor and stays put.
  bolt->SetEndAnchor(enemy);
  bolt->Play();
  enemy->SetPosition({3, 0, 1});
  Step();
  EXPECT_EQ(bolt->endPosition(), (Vector3{3, 0, 1}));
  Destroy(enemy->gameObject());
  Step();
  EXPECT_EQ(bolt->endPosition(), (Vector3{3, 0, 1}));
  EXPECT_EQ(bolt->startPosition(), (Vector3{1, 5, 1}));
}

TEST_F(FxTest, JitteredBoltIsSeededAndStaysWithinItsJitter) {
  auto* bolt = Make<LineEffect>("Bolt");
  bolt->SetPositions({0, 0, 0}, {0, 8, 0});
  bolt->segments = 8;
  bolt->jitter = 0.5f;
  bolt->seed = 7;
  std::vector<Vector3> first, again;
  bolt->GetPoints(first);
  bolt->GetPoints(again);
  // Eight segments have nine points, and over a length of 8 point i sits at height i.
  ASSERT_EQ(first.size(), 9u);
  EXPECT_EQ(first, again);
  EXPECT_EQ(first.front(), (Vector3{0, 0, 0}));
  EXPECT_EQ(first.back(), (Vector3{0, 8, 0}));
  // Guards against a straight line, which would pass the bounds below with no jitter at all.
  bool bent = false;
  for (size_t i = 1; i + 1 < first.size(); ++i) {
    EXPECT_NEAR(first[i].y, float(i), 1e-5f) << "offsets are sideways only";
    EXPECT_LE(std::fabs(first[i].x), 0.5f);
    EXPECT_LE(std::fabs(first[i].z), 0.5f);
    bent = bent || first[i].x != 0 || first[i].z != 0;
  }
  EXPECT_TRUE(bent);
}

TEST_F(FxTest, LaserAlongForwardIsCutToItsMaximumLength) {
  auto* laser = Make<LineEffect>("Laser");
  laser->transform()->SetPosition({0, 1, 0});
  laser->maxLength = 3;
  laser->SetLength(2);
  // With no rotation, forward is +z, so length 2 from (0, 1, 0) ends at z = 2.
  EXPECT_EQ(laser->endPosition(), (Vector3{0, 1, 2}));
  laser->SetLength(10);
  EXPECT_FLOAT_EQ(laser->length(), 3.0f);
}

}  // namespace
