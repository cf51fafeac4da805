// What the grenade, molotov, mine, turret and rockets perks leave behind: a forfeit in the
// middle of everything they do touches nothing destroyed and the next battle starts clean;
// and their default content loads, in lines of three levels or more, offered by the levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/templates/Template.h"
#include "game/GameModule.h"
#include "game/battle/flow/CharacterInfos.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/PerkOffer.h"
#include "game/battle/units/DebuffArea.h"
#include "game/battle/units/UnitBuffBurn.h"
#include "game/core/GameSettings.h"
#include "game/perks/PerkTypes.h"
#include "game/perks/grenade/Perk_Grenade.h"
#include "game/perks/grenade/Perk_Grenade_Bullet.h"
#include "game/perks/mines/Perk_Mine.h"
#include "game/perks/mines/Perk_MineImpl.h"
#include "game/perks/molotov/Perk_MolotovArea.h"
#include "game/perks/molotov/Perk_MolotovGrenade.h"
#include "game/perks/rockets/Perk_Rockets.h"
#include "game/perks/superdrone/Rocket.h"
#include "game/perks/turret/LaserTurret.h"
#include "game/perks/turret/Perk_Turret.h"
#include "game/perks/turret/Perk_TurretUltimate.h"
#include "tests/game/perks/PerksCFixture.h"

namespace varnok::test {
namespace {

// --- A forfeit in the middle of everything --------------------------------------------------

class PerksCLifecycleTest : public PerksCTest {
 protected:
  // Every perk of this family from the game's own content, loaded on their own.
  void LoadContent() {
    // The loaded content goes into the fixture's own database, and the perks of a test come from
    // there rather than from the database the battle was started with.
    ASSERT_TRUE(content.LoadDirectory(std::filesystem::path(VARNOK_ASSETS_DIR))) << content.ErrorReport();
    // The database in use is remembered before it is replaced. Until this line runs, booted stays
    // null, which tells TearDown that nothing was swapped.
    booted = engine::TemplateDatabase();
    engine::SetTemplateDatabase(&content);
  }
  void TearDown() override {
    // The old database has to be back before this fixture dies. The global pointer refers to the
    // content member, so leaving it set would make it dangle in the next test.
    if (booted != nullptr) engine::SetTemplateDatabase(booted);
    PerksCTest::TearDown();
  }
  template <class T>
  std::shared_ptr<T> Perk(const std::string& path) {
    // A missing perk is reported with its path by EXPECT rather than ASSERT, because ASSERT cannot
    // be used in a function that returns a value.
    auto perk = content.Get<T>(path);
    EXPECT_NE(perk, nullptr) << path;
    return perk;
  }
  template <class T>
  static size_t Count() {
    // Looks through the whole scene, not through what a perk remembers, so an object that its perk
    // has lost track of is still counted.
    return engine::Engine::Current()->scene().FindObjectsOfType<T>().size();
  }

  // Held by the fixture so that the global database pointer stays valid through the whole test
  // body.
  engine::AssetDatabase content;
  engine::AssetDatabase* booted = nullptr;
};

TEST_F(PerksCLifecycleTest, AForfeitMidActionTouchesNothingDestroyedAndTheNextBattleStartsClean) {
  StartCalmBattle();
  LoadContent();
  for (float x : {-3.0f, 2.0f, 5.0f}) EnemyAt({x, 0, 4});

  // The real content, with timers cut short so everything is under way at once.
  auto grenade = std::make_shared<Perk_Grenade>(*Perk<Perk_Grenade>("perks/grenade/grenade_3"));
  // Each perk here is a copy of the loaded one, so the shortened timers never change the content
  // itself. A start cooldown of 0 lets the first cast come without a wait.
  grenade->startCD = 0;
  grenade->bulletSpeed = 2;  // still in flight at the forfeit
  auto molotov = std::make_shared<Perk_MolotovGrenade>(*Perk<Perk_MolotovGrenade>("perks/molotov/molotov_3"));
  molotov->startCD = 0;
  // Fast on purpose, the opposite of the slow grenade: the bottles should have landed and left
  // burning areas on the ground by the time of the forfeit.
  molotov->bulletSpeed = 40;
  auto area = std::make_shared<Perk_MolotovArea>(*Perk<Perk_MolotovArea>("perks/molotov/molotov_area_1"));
  auto mines = std::make_shared<Perk_Mine>(*Perk<Perk_Mine>("perks/mines/mine_3"));
  mines->startCD = 0;
  auto turrets = std::make_shared<Perk_Turret>(*Perk<Perk_Turret>("perks/turret/turret_3"));
  turrets->startCD = 0;
  auto ring = std::make_shared<Perk_TurretUltimate>(*Perk<Perk_TurretUltimate>("perks/turret/turret_ultimate"));
  auto rockets = std::make_shared<Perk_Rockets>(*Perk<Perk_Rockets>("perks/rockets/rockets_2"));
  rockets->startCD = 0;
  rockets->launchdelay = 0.6f;  // the volley is still launching at the forfeit
  // The ring is left out of this list because the ultimate clears ordinary turrets. They get 0.7 s
  // to stand first, and the ring comes after them.
  for (auto perk : std::vector<std::shared_ptr<APerk>>{grenade, molotov, area, mines, turrets, rockets})
    perk->Apply();
  StepSeconds(0.7f);
  ring->Apply();
  StepSeconds(0.5f);

  // These five checks give the later zeros their meaning. If a kind had never appeared, finding
  // none of it after the forfeit would prove nothing.
  ASSERT_GT(Count<Perk_Grenade_Bullet>(), 0u);
  ASSERT_GT(Count<DebuffArea>(), 1u);
  ASSERT_GT(Count<Perk_MineImpl>(), 0u);
  ASSERT_GT(Count<LaserTurret>(), 0u);
  ASSERT_GT(Count<Rocket>(), 0u);

  // The forfeit. The three seconds after it let the battle close and give any routine or flying
  // object left over time to act on something already destroyed.
  Gm().HeroForceDeath();
  StepSeconds(3);
  // A null bc shows that the battle has really ended, so the counts below are taken after the
  // teardown and not in the middle of it.
  EXPECT_EQ(Gm().bc, nullptr);
  EXPECT_EQ(Count<Perk_Grenade_Bullet>(), 0u);
  EXPECT_EQ(Count<Perk_MineImpl>(), 0u);
  EXPECT_EQ(Count<LaserTurret>(), 0u);
  EXPECT_EQ(Count<Rocket>(), 0u);
  EXPECT_EQ(Count<DebuffArea>(), 0u);

  // The next battle: nothing of the last one acts in it.
  Gm().ToGame();
  // The new battle may take some frames to appear, so this waits for it, but for 30 steps at most,
  // so that a start that fails ends in the assertion below instead of a hang.
  for (int i = 0; i < 30 && !Gm().bc; ++i) Step();
  ASSERT_NE(Gm().bc, nullptr);
  // The hero is kept idle and no perk is applied again, so damage from one of the sources below
  // could only come from something left of the last battle.
  Gm().Hero->StopAI();
  StepSeconds(3);
  for (const char* source : {"grenade", "burn", "mine", "turret", "rocket"}) EXPECT_FLOAT_EQ(Damage(source), 0) << source;
  // The local shared_ptr keeps the perk object alive after its battle, which is why it can still
  // be asked here.
  EXPECT_FALSE(grenade->IsActive());
  EXPECT_EQ(Errors(), "");
}

TEST_F(PerksCLifecycleTest, TheDefaultContentFightsWithEveryOneOfItsSources) {
  StartCalmBattle();
  LoadContent();
  // Sixteen enemies on a 4 by 4 grid, from about 2.8 to 5.7 from the centre and so inside the
  // range of 8. Their huge hp keeps targets standing for the whole run.
  for (float x : {-4.0f, -2.0f, 2.0f, 4.0f})
    for (float z : {-4.0f, -2.0f, 2.0f, 4.0f}) EnemyAt({x, 0, z}, 1e6f);
  // Unlike in the forfeit test, these are the loaded perks themselves with their own cooldowns,
  // hence the long run below.
  for (const char* path : {"perks/grenade/grenade_3", "perks/molotov/molotov_3", "perks/molotov/molotov_area_3",
                           "perks/mines/mine_3", "perks/turret/turret_3", "perks/rockets/rockets_3"})
    Perk<APerk>(path)->Apply();
  size_t mostMines = 0;
  // The mines are counted after every step and the peak is kept, since mines come and go and the
  // number at the end could miss it.
  for (int i = 0; i < 12 * 60; ++i) {
    Step();
    mostMines = std::max(mostMines, Count<Perk_MineImpl>());
  }
  // Mines are missing from this list: they are judged by how many lie there at once, not by
  // damage.
  for (const char* source : {"grenade", "burn", "turret", "rocket"}) EXPECT_GT(Damage(source), 0) << source;
  EXPECT_GE(mostMines, 4u);
  Perk<APerk>("perks/turret/turret_ultimate")->Apply();
  StepSeconds(3);
  // Exactly six also proves that the turrets of turret_3 are gone, since one still standing would
  // make it seven.
  EXPECT_EQ(Count<LaserTurret>(), 6u) << "the ring alone";
  EXPECT_EQ(Errors(), "");
}

// --- The default content ------------------------------------------------------------------

class PerksCContentTest : public ::testing::Test {
 protected:
  // No battle fixture runs here, so the types are registered by hand. That has to come before
  // SetUp, because loading needs to know each "$type" it meets.
  PerksCContentTest() {
    RegisterGameTypes();
    RegisterPerkTypes();
    RegisterPerkTypesB();
    RegisterPerkTypesC();
  }
  void SetUp() override {
    ASSERT_TRUE(assets.LoadDirectory(std::filesystem::path(VARNOK_ASSETS_DIR))) << assets.ErrorReport();
  }
  engine::AssetDatabase assets;
};

TEST_F(PerksCContentTest, EachKindHasALineOfThreeOrMoreLevelsThatTheGameOffers) {
  const auto settings = assets.Get<GameSettings>("Settings");
  ASSERT_NE(settings, nullptr);
  const auto level = assets.Get<engine::RawAsset>("battle/levels/level_00");
  ASSERT_NE(level, nullptr);

  // Compares addresses, not fields: the settings have to list the very object that the database
  // hands out, and an equal copy would not count.
  auto offered = [&](const APerk* perk) {
    return std::any_of(settings->Perks.begin(), settings->Perks.end(), [&](const auto& p) { return p.get() == perk; });
  };
  // Keeping type_info by reference is fine, as the object that typeid yields lives until the
  // program ends.
  struct Line {
    const char* top;
    const std::type_info& type;
  };
  const Line lines[] = {
      {"perks/grenade/grenade_3", typeid(Perk_Grenade)},     {"perks/molotov/molotov_3", typeid(Perk_MolotovGrenade)},
      {"perks/molotov/molotov_area_3", typeid(Perk_MolotovArea)}, {"perks/mines/mine_3", typeid(Perk_Mine)},
      {"perks/turret/turret_3", typeid(Perk_Turret)},         {"perks/rockets/rockets_3", typeid(Perk_Rockets)},
  };
  for (const Line& line : lines) {
    const auto top = assets.Get<APerk>(line.top);
    ASSERT_NE(top, nullptr) << line.top;
    // Levels count from zero, so the third level of a line gives 2.
    EXPECT_GE(top->Level(), 2) << line.top;
    // followPerk leads from a level to the one before it, so the walk starts at the top and ends
    // at the first level, which follows nothing.
    for (const APerk* p = top.get(); p != nullptr; p = p->followPerk.get()) {
      // typeid on the dereferenced pointer gives the dynamic type, so each level must be exactly
      // this class; a derived one would fail.
      EXPECT_EQ(typeid(*p), line.type) << line.top;
      EXPECT_TRUE(offered(p)) << p->title << " is missing from the settings' perk list";
      EXPECT_FALSE(p->IsUltimate()) << p->title;
    }
  }
}

TEST_F(PerksCContentTest, TheirTemplatesBuildWithEveryPartInPlace) {
  std::string errors;
  // The validation covers all the content. Only errors under these five folders are kept, so a
  // broken template elsewhere does not fail this test, and a failure prints them all together.
  for (const engine::AssetError& error : engine::ValidateTemplates(assets))
    for (const char* kind : {"perks/grenade/", "perks/molotov/", "perks/mines/", "perks/turret/", "perks/rockets/"})
      if (error.file.find(kind) != std::string::npos) errors += error.ToString() + "\n";
  EXPECT_EQ(errors, "");
}

TEST_F(PerksCContentTest, TheTurretUltimateCrownsTheTurretLineAndIsNeverOfferedOnATrial) {
  const auto ultimate = assets.Get<APerk>("perks/turret/turret_ultimate");
  const auto top = assets.Get<APerk>("perks/turret/turret_3");
  const auto settings = assets.Get<GameSettings>("Settings");
  ASSERT_TRUE(ultimate && top && settings);
  EXPECT_TRUE(ultimate->IsUltimate());
  EXPECT_EQ(ultimate->FollowPerk(), top);

  const std::vector<std::shared_ptr<APerk>> levelPerks = {ultimate};
  std::vector<std::shared_ptr<APerk>> taken;
  for (const APerk* p = top.get(); p != nullptr; p = p->followPerk.get())
    taken.insert(taken.begin(), assets.Get<APerk>(p->AssetName(assets)));
  PerkOfferInput input;
  // The ultimate is the sole perk on offer, so the number of candidates can only tell whether it
  // was let through.
  input.levelPerks = levelPerks;
  input.taken = taken;
  input.currentLevel = 10;
  input.settings = settings.get();
  EXPECT_EQ(PerkOffer::Candidates(input).size(), 1u);
  // Only this flag changes between the two calls, so it alone accounts for the empty result.
  input.isTrial = true;
  EXPECT_TRUE(PerkOffer::Candidates(input).empty());
}

TEST_F(PerksCContentTest, TheRocketTemplatesCarryTheirFlightForTheSimulator) {
  const auto rockets = assets.Get<Perk_Rockets>("perks/rockets/rockets_1");
  ASSERT_NE(rockets, nullptr);
  // The numbers below are those of the shipped rocket templates, so retuning the rockets means
  // changing them here too.
  const Perk_Rockets::FlightData flight = rockets->TemplateFlight();
  EXPECT_FLOAT_EQ(flight.speed, 7);
  EXPECT_FLOAT_EQ(flight.rotateSpeed, 8);
  EXPECT_FLOAT_EQ(flight.autoTargetDelay, 0.5f);
  EXPECT_FLOAT_EQ(flight.lifeTime, 4);
  const auto big = assets.Get<Perk_Rockets>("perks/rockets/rockets_3");
  ASSERT_NE(big, nullptr);
  EXPECT_FLOAT_EQ(big->TemplateFlight().speed, 6) << "read from a RocketBig too";
}

TEST_F(PerksCContentTest, BadTuningIsRefusedAtLoad) {
  engine::AssetDatabase bad;
  // The values under test are a cooldown of 0, a least spawn radius of 1 above a greatest of 0.5,
  // and a negative blast radius.
  EXPECT_FALSE(bad.LoadFromMemory({
      {"perks/a", R"({"$type": "Perk_Mine", "shootCooldown": 0, "count": 2})"},
      {"perks/b", R"({"$type": "Perk_Turret", "shootCooldown": 3, "minSpawnRadius": 1, "maxSpawnRadius": 0.5})"},
      {"perks/c", R"({"$type": "Perk_Grenade", "shootCooldown": 2, "expRadius": -1})"},
  }));
  // One bad entry is enough to make the load return false, so the report is searched for each path
  // to show that all three were refused.
  const std::string report = bad.ErrorReport();
  EXPECT_NE(report.find("perks/a"), std::string::npos) << report;
  EXPECT_NE(report.find("perks/b"), std::string::npos) << report;
  EXPECT_NE(report.find("perks/c"), std::string::npos) << report;
}

}  // namespace
}  // namespace varnok::test
