/*
 * Replays one level in many simulated battles and collects their results and report. The start
 * button leads to StartSim, which has Prepare gather scene and settings data into a plan, hands
 * the plan's config to the driver and starts two routines: WaitResults polls for the end and
 * stores the output, while DebugCrt redraws the progress line. The config points into the plan, so
 * the plan must outlive the driver's work. RunToEnd uses the same preparation but blocks until the
 * output is there.
 */
#include "game/ui/sim/SimMain.h"

#include <stdexcept>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/assets/TypeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/text/Text.h"
#include "game/battle/flow/CharacterInfos.h"
#include "game/battle/flow/EnemySpawner.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelsConfig.h"
#include "game/core/GameSettings.h"
#include "game/items/UpgradeData.h"
#include "game/perks/APerk.h"
#include "game/sim/RandomFast.h"
#include "game/sim/SimBattle.h"
#include "game/sim/SimReport.h"
#include "game/ui/sim/SimulatorKey.h"

namespace varnok {

namespace {

constexpr float kPollSeconds = 0.1f;

}  // namespace

void SimMain::Awake() {
  if (engine::GameObject* object = button.get())
    if (auto* press = object->GetComponent<engine::Button>()) press->onClick.AddListener([this] { StartSim(); });
  if (engine::GameObject* object = closeButton.get())
    if (auto* press = object->GetComponent<engine::Button>())
      press->onClick.AddListener([this] {
        // Destroying the tool during a run would reach OnDestroy, which holds the main thread
        // until the battles finish.
        if (Running()) return;
        // Climbs to the topmost ancestor so that the whole tool goes, not just the object carrying
        // this component.
        engine::Transform* top = transform();
        while (top->parent() != nullptr) top = top->parent();
        engine::Destroy(top->gameObject());
      });
  // Hidden until DebugCrt has progress to show.
  if (engine::Text* line = text.get()) line->gameObject()->SetActive(false);
}

void SimMain::OnDestroy() {
  // The workers read the plan: let them finish before it goes.
  if (driver_.Busy()) driver_.Finish();
}

void SimMain::SetIdle(bool idle) {
  if (engine::GameObject* object = button.get()) object->SetActive(idle);
  if (engine::GameObject* object = closeButton.get()) object->SetActive(idle);
}

// Works on a local plan and changes no member, so a throw leaves the previous results and report
// as they were. The checks run in order and the first failure is the one reported.
std::unique_ptr<SimPlan> SimMain::Prepare() {
  Level* scene = level.get();
  if (scene == nullptr) throw std::runtime_error("SimMain: no level to replay");
  if (!gameSettings) throw std::runtime_error("SimMain: no game settings");
  const GameSettings& settings = *gameSettings;

  auto plan = std::make_unique<SimPlan>();
  // A level built from its template at run time carries the copy mark; the level
  // information is named after the template.
  std::string name = scene->gameObject()->name();
  // Removes one trailing mark: "Level3(Clone)" is looked up as "Level3", while a name without the
  // mark is used unchanged.
  if (constexpr std::string_view kClone = "(Clone)"; name.ends_with(kClone)) name.resize(name.size() - kClone.size());
  if (settings.LevelsConfig)
    for (const LevelInfo& info : settings.LevelsConfig->Levels)
      if (info.LevelName == name) {
        // A pointer into the settings' own list, which therefore must not change during the run.
        // With duplicate names the first entry wins.
        plan->level.levelInfo = &info;
        break;
      }
  if (plan->level.levelInfo == nullptr)
    throw std::runtime_error(fmt::format("SimMain: no level information is named \"{}\"", name));
  plan->level.HeroStartPos = scene->HeroPos();
  for (EnemySpawner* point : scene->gameObject()->GetComponentsInChildren<EnemySpawner>(false))
    plan->level.Spawners.push_back(point->transform()->position());
  plan->level.spawnMults = scene->SpawnMults();

  const auto* heroes = settings.CharacterInfos ? &settings.CharacterInfos->infos : nullptr;
  // The negative test comes before the cast, which would turn -1 into a huge index. With three
  // heroes, 2 is accepted and 3 is refused; an empty entry is refused too.
  if (heroes == nullptr || charIndex < 0 || size_t(charIndex) >= heroes->size() || !(*heroes)[size_t(charIndex)])
    throw std::runtime_error(fmt::format("SimMain: no hero at index {}", charIndex));

  SimSetup& setup = plan->config.setupTemplate;
  // The level's perks come first and the hero's follow, so the duplicate check below also catches
  // a perk that both lists contain.
  setup.perks = scene->Perks();
  for (const auto& perk : (*heroes)[size_t(charIndex)]->perks) setup.perks.push_back(perk);
  // Compares pointers, not titles: two separate perk objects with the same title both pass.
  std::unordered_set<const APerk*> seen;
  for (const auto& perk : setup.perks) {
    if (!perk) throw std::runtime_error("SimMain: an empty perk entry");
    if (!seen.insert(perk.get()).second)
      throw std::runtime_error(fmt::format("SimMain: the perk \"{}\" is listed twice", perk->title));
    // Read here: the extra data comes from object templates, which only this thread reads.
    setup.perkExtraData[perk.get()] = perk->GetSimExtraData();
  }
  setup.prefferPerks = prefferedPerks;
  setup.heroStats = _heroStatDatas;
  setup.startUpgrades = startUpgrades;
  // Checked here, not left to the battles: past the limit every battle would run to its step
  // bound, which takes minutes, and fail.
  const double fpsLimit = SimBattle::ClockLimitFPS(plan->level);
  // Written as a negated comparison so that NaN is refused as well; a plain "<= 0" would let it
  // through. A rate equal to the limit is also refused.
  if (!(targetFPS > 0) || targetFPS >= fpsLimit)
    throw std::runtime_error(fmt::format(
        "SimMain: a step rate of {} per second is more than the battle clock can count on this level (it must be above 0 and "
        "below {})",
        targetFPS, fpsLimit));
  setup.targetFPS = targetFPS;
  // A plain pointer: the component's shared pointer has to keep the settings alive until the
  // battles end.
  setup.settings = gameSettings.get();
  plan->upgrades = UpgradesConfig::Current();
  // Points into the config that the plan shares ownership of, so the rows stay valid even if
  // another config becomes current during the run.
  setup.upgrades = plan->upgrades ? &plan->upgrades->Upgrades : nullptr;

  // The plan lives on the heap, so this address survives moving the unique_ptr into plan_. A
  // copied SimPlan would still point at the level of the original.
  plan->config.level = &plan->level;
  plan->config.runsCount = runsCount;
  plan->config.threads = threads;
  // The seed is captured by value, so a later change to runSeed does not reach this run. Each seed
  // depends only on the run seed and the battle id, not on which thread takes the battle.
  if (runSeed) plan->config.seedFor = [seed = *runSeed](int id) { return RandomSeed::Derive(seed, id); };
  return plan;
}

void SimMain::StartSim() {
  // A second start would replace plan_ while the workers still read the old one.
  if (Running()) return;
  SetIdle(false);
  try {
    plan_ = Prepare();
    // Cleared only after Prepare has succeeded, so a refused start keeps the last results.
    results.clear();
    driver_.Start(plan_->config);
  } catch (const std::exception& error) {
    engine::LogError("The simulation could not start: {}", error.what());
    plan_.reset();
    // The start button stays hidden until the scene is mended; the tool can still close.
    if (engine::GameObject* object = closeButton.get()) object->SetActive(true);
    return;
  }
  StartRoutine(DebugCrt());
  StartRoutine(WaitResults());
}

// Waits for AllIn before calling Finish, so the main thread keeps drawing frames instead of
// blocking on the battles.
engine::Routine SimMain::WaitResults() {
  while (!driver_.AllIn()) co_await engine::WaitForSecondsRealtime(kPollSeconds);
  SimRunOutput output = driver_.Finish();
  results = std::move(output.results);
  lastReport_ = std::move(output.report);
  // Released only after Finish, when no worker reads the plan any more.
  plan_.reset();
  SetIdle(true);
}

engine::Routine SimMain::DebugCrt() {
  engine::Text* line = text.get();
  if (line == nullptr) co_return;
  line->gameObject()->SetActive(true);
  while (true) {
    const int done = driver_.Completed();
    // A run of zero battles meets this on the first pass, so the line is hidden again without
    // showing a count.
    if (done >= driver_.Total()) {
      line->gameObject()->SetActive(false);
      co_return;
    }
    line->SetText(SimProgressText(done, driver_.Total()));
    co_await engine::WaitForFrame();
    // Looked up again after each wait, because the text object may have been destroyed in the
    // meantime.
    line = text.get();
    if (line == nullptr) co_return;
  }
}

// Lets exceptions from Prepare reach the caller, where StartSim logs them. The local plan stays
// alive until Run has returned.
std::string SimMain::RunToEnd() {
  std::unique_ptr<SimPlan> plan = Prepare();
  results.clear();
  SimRunOutput output = driver_.Run(plan->config);
  results = std::move(output.results);
  lastReport_ = std::move(output.report);
  return lastReport_;
}

// Fields not described here, such as runSeed, results and SimulatorKey's key, keep their defaults
// unless code sets them.
void RegisterSimTypes() {
  using engine::Describe;
  Describe<SimUpgrades>("SimUpgrades")
      .Field("StatType", &SimUpgrades::StatType).Required()
      .Field("value", &SimUpgrades::value)
      .Field("priceMod", &SimUpgrades::priceMod);
  Describe<SimMain>("SimMain")
      .Base<engine::Component>()
      .Field("level", &SimMain::level)
      .Field("charIndex", &SimMain::charIndex)
      .Field("runsCount", &SimMain::runsCount).Min(0)
      .Field("targetFPS", &SimMain::targetFPS).Min(1)
      .Field("threads", &SimMain::threads)
      .Field("_heroStatDatas", &SimMain::_heroStatDatas)
      .Field("startUpgrades", &SimMain::startUpgrades)
      .Field("prefferedPerks", &SimMain::prefferedPerks)
      .Field("gameSettings", &SimMain::gameSettings)
      .Field("button", &SimMain::button)
      .Field("text", &SimMain::text)
      .Field("closeButton", &SimMain::closeButton);
  Describe<SimulatorKey>("SimulatorKey").Base<engine::Component>().Field("scene", &SimulatorKey::scene);
  Describe<SimulatorUI>("SimulatorUI").Base<engine::Component>().Field("level", &SimulatorUI::level);
}

}  // namespace varnok
