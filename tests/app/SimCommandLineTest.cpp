// varnok-sim as a designer runs it: the default simulator scene, overridden from the
// command line, printing one report; a seeded run repeats exactly but for its time line.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/RunProgram.h"
#include "tests/support/TempDir.h"

namespace varnok::test {
namespace {

ProgramRun RunSim(const std::string& arguments) {
  static TempDir data("varnok-sim-cli");
  return RunProgram(Quoted(VARNOK_SIM_BINARY) + " --data-dir " + Quoted(data.path().string()) + " " + arguments +
                    " 2>/dev/null");
}

std::string WithoutTimeLine(const std::string& report) {
  const size_t end = report.find('\n');
  return end == std::string::npos ? std::string() : report.substr(end + 1);
}

TEST(SimCommandLine, ASeededRunPrintsTheSameReportWhateverTheThreads) {
  const ProgramRun first = RunSim("--runs 24 --seed 1 --threads 8");
  const ProgramRun second = RunSim("--runs 24 --seed 1 --threads -1");
  ASSERT_EQ(first.status, 0) << first.out;
  ASSERT_EQ(second.status, 0) << second.out;
  EXPECT_EQ(first.out.rfind("Time: ", 0), 0u) << first.out;
  EXPECT_NE(first.out.find("==========================\nWins: "), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("\nLoses: "), std::string::npos) << first.out;
  EXPECT_EQ(WithoutTimeLine(first.out), WithoutTimeLine(second.out));

  // Another level (by its place in the play order) is another report.
  const ProgramRun other = RunSim("--runs 24 --seed 1 --level 5");
  ASSERT_EQ(other.status, 0) << other.out;
  EXPECT_NE(WithoutTimeLine(other.out), WithoutTimeLine(first.out));
}

// The share of won battles a report gives, from its "Wins: n (p%)" line.
float WinShare(const std::string& report) {
  const size_t at = report.find("Wins: ");
  const size_t open = report.find('(', at);
  return at == std::string::npos || open == std::string::npos ? -1 : std::stof(report.substr(open + 1));
}

TEST(SimCommandLine, LobbyUpgradesGivenOnTheCommandLineMakeAHardLevelEasier) {
  const ProgramRun fresh = RunSim("--runs 40 --seed 3 --level 5");
  const ProgramRun upgraded =
      RunSim("--runs 40 --seed 3 --level 5 --upgrade BonusDamage=25 --upgrade MaxHp=20:0.5 --upgrade RegenHp=10");
  ASSERT_EQ(fresh.status, 0) << fresh.out;
  ASSERT_EQ(upgraded.status, 0) << upgraded.out;
  EXPECT_GT(WinShare(upgraded.out), WinShare(fresh.out) + 20) << fresh.out << upgraded.out;
  // After the report, how hard the battles pressed the hero.
  EXPECT_NE(upgraded.out.find("\nHero hit: "), std::string::npos) << upgraded.out;
  EXPECT_NE(upgraded.out.find("\nLowest health left (median): "), std::string::npos) << upgraded.out;
  EXPECT_NE(upgraded.out.find("\nKills (median): "), std::string::npos) << upgraded.out;
}

TEST(SimCommandLine, ABetterWeaponGivenOnTheCommandLineMakesAHardLevelEasier) {
  const ProgramRun fresh = RunSim("--runs 40 --seed 3 --level 5");
  const ProgramRun armed = RunSim("--runs 40 --seed 3 --level 5 --hero-stat BonusDamage=40");
  ASSERT_EQ(armed.status, 0) << armed.out;
  EXPECT_GT(WinShare(armed.out), WinShare(fresh.out) + 20) << fresh.out << armed.out;
}

TEST(SimCommandLine, AnOverrideNamingNothingStopsWithAnError) {
  EXPECT_EQ(RunSim("--runs 2 --level Level_99").status, 2);
  EXPECT_EQ(RunSim("--runs 2 --hero 42").status, 2);
  EXPECT_EQ(RunSim("--runs 2 --upgrade Strength=3").status, 2);
  EXPECT_EQ(RunSim("--runs 2 --upgrade BonusDamage=lots").status, 2);
  EXPECT_EQ(RunSim("--runs 2 --hero-stat Power=3").status, 2);
}

}  // namespace
}  // namespace varnok::test
