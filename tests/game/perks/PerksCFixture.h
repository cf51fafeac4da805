#pragma once
// The live battle of the perk tests (PerkBattleTest) for the grenade, molotov, mine,
// turret and rockets perks: their types described, the hero's hits made predictable (no
// critical hits, a fixed bonus damage and range), templates written inline, and the effect
// recorder and the error log read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/RawAsset.h"
#include "engine/fx/EffectRecorder.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/core/StatType.h"
#include "game/perks/PerkTypesB.h"
#include "game/perks/PerkTypesC.h"
#include "tests/game/perks/ContractTest.h"

namespace varnok::test {

class PerksCTest : public PerkBattleTest {
 protected:
  static constexpr float kBonusDamage = 10;
  static constexpr float kRange = 8;
  static constexpr float kViewSize = 20;  // half the view's height; portrait, so ~11 wide each side

  void SetUp() override {
    PerkBattleTest::SetUp();
    RegisterPerkTypesB();
    RegisterPerkTypesC();
  }

  // The battle with the hero at the centre, its hits exactly BonusDamage × mod + const.
  void StartCalmBattle(uint32_t seed = 4242) {
    StartBattle(seed);
    if (HasFatalFailure()) return;
    ASSERT_LT(HeroPos().magnitude(), 1e-3f) << "the perks measure from the centre; the tests expect the hero there";
    Stats& stats = HeroUnit().CurrentStats;
    stats[StatType::CriticalDamageChance] = 0;
    stats[StatType::BonusDamage] = kBonusDamage;
    stats[StatType::Range] = kRange;
    // A view wide enough for the rings these perks use (the tutorial camera shows little).
    if (engine::Camera* camera = engine::Camera::main()) camera->orthographicSize = kViewSize;
    Step();
  }

  // An enemy at a world point (the hero stands at the centre).
  Unit* EnemyAt(engine::Vector3 point, float hp = 1000) { return PlaceEnemy(point - HeroPos(), hp); }

  static engine::TemplateRef Template(std::string_view json) {
    auto raw = std::make_shared<engine::RawAsset>();
    raw->type = "Template";
    raw->json = engine::Json::parse(json);
    return raw;
  }

  // Plays of an effect type since the battle began.
  static uint64_t Plays(std::string_view type) {
    engine::EffectRecorder* recorder = engine::EffectRecorder::Get();
    return recorder ? recorder->Total(type) : 0;
  }

  // Every error the run logged (what a destroyed object touched would leave here).
  std::string Errors() const {
    std::string text;
    for (const auto& record : log->Records())
      // "not built": screens the stripped test scene leaves out.
      if (record.level == engine::LogLevel::Error && record.text.find("not built") == std::string::npos)
        text += record.text + "\n";
    return text;
  }
};

}  // namespace varnok::test
