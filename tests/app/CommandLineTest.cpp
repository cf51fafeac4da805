// Both programs refuse what they cannot run with, before running anything: a bad value of an
// option, and a data folder that cannot take the progress. Each refusal is a sentence a user
// understands, naming what was wrong, and exit code 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/app/RunProgram.h"
#include "tests/support/TempDir.h"

namespace varnok::test {
namespace {

namespace fs = std::filesystem;

struct Refusal {
  const char* binary;
  std::string arguments;
  std::string says;  // a part of the sentence printed
};

void ExpectRefused(const Refusal& refusal) {
  SCOPED_TRACE(refusal.arguments);
  const ProgramRun run = RunProgram(Quoted(refusal.binary) + " " + refusal.arguments + " 2>&1");
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find(refusal.says), std::string::npos) << run.out;
  // Not the limits of a double spelt out in 309 digits.
  EXPECT_EQ(run.out.find("17976931348623157"), std::string::npos) << run.out;
}

TEST(CommandLine, ABadOptionValueStopsWithASentence) {
  TempDir data("varnok-cli-options");
  const std::string game = "--headless --frames 2 --data-dir " + Quoted(data.path().string()) + " ";
  const std::string sim = "--runs 1 --data-dir " + Quoted(data.path().string()) + " ";
  const Refusal refusals[] = {
      {VARNOK_BINARY, game + "--dt nan", "--dt: expected a number of seconds above 0, got \"nan\""},
      {VARNOK_BINARY, game + "--dt inf", "--dt: expected a number of seconds above 0"},
      {VARNOK_BINARY, game + "--dt -1", "--dt: expected a number of seconds above 0"},
      {VARNOK_BINARY, game + "--dt 1e39", "--dt: \"1e39\" is too large"},
      {VARNOK_BINARY, game + "--frames 1e3", "--frames: expected a whole number of 0 or more"},
      {VARNOK_BINARY, game + "--seed -1", "--seed: expected a whole number from 0 to 4294967295"},
      {VARNOK_SIM_BINARY, sim + "--fps nan", "--fps: expected a number of steps per second above 0"},
      {VARNOK_SIM_BINARY, sim + "--fps 0", "--fps: expected a number of steps per second above 0"},
      // The battle clock is a float: at this rate a step no longer moves it, and every battle
      // would run for minutes to its step bound.
      {VARNOK_SIM_BINARY, sim + "--fps 600000", "more than the battle clock can count"},
      {VARNOK_SIM_BINARY, sim + "--level 99999999999999999999", "no level \"99999999999999999999\""},
      {VARNOK_SIM_BINARY, sim + "--runs -1", "--runs: expected a whole number of 0 or more"},
  };
  for (const Refusal& refusal : refusals) ExpectRefused(refusal);
}

// Every save of such a session would fail and its progress be lost.
TEST(CommandLine, ADataFolderThatCannotTakeTheProgressStopsTheGame) {
  TempDir scratch("varnok-cli-data");
  const fs::path file = scratch.path() / "a-file";
  std::ofstream(file) << "x";
  const Refusal refusals[] = {
      {VARNOK_BINARY, "--headless --data-dir " + Quoted(file.string()), "cannot be written to: it is not a folder"},
      {VARNOK_BINARY, "--headless --data-dir " + Quoted((file / "varnok").string()), "cannot be written to"},
      // The window is not even opened.
      {VARNOK_BINARY, "--frames 30 --data-dir " + Quoted(file.string()), "cannot be written to: it is not a folder"},
      // The simulator only reads, but a file is no folder to read progress from either.
      {VARNOK_SIM_BINARY, "--runs 1 --data-dir " + Quoted(file.string()), "cannot be read: it is not a folder"},
  };
  for (const Refusal& refusal : refusals) ExpectRefused(refusal);
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "x");

  // Nothing stored yet is fine for a reader, which makes nothing either.
  const fs::path missing = scratch.path() / "never-played";
  const ProgramRun run =
      RunProgram(Quoted(VARNOK_SIM_BINARY) + " --runs 1 --seed 1 --data-dir " + Quoted(missing.string()) + " 2>&1");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("no saved progress"), std::string::npos) << run.out;
  EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
}  // namespace varnok::test
