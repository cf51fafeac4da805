#pragma once
// An engine on a fake clock with the analytics and advert platforms pointed at test doubles:
// a temp data directory, its own preferences store, the stand-in SDKs and a saved state.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameState.h"
#include "game/services/AnalyticsHub.h"
#include "game/services/FakeAdvertisingService.h"
#include "game/services/FakeSocialSdk.h"
#include "game/services/ServicePlatform.h"
#include "game/services/ServiceTypes.h"
#include "tests/support/EngineFixture.h"

namespace varnok::test {

// Keeps every call it is given, with the frame it came on.
class RecordingProvider final : public IAnalyticProvider {
 public:
  struct Sent {
    std::string name;
    AnalyticsData data;
    int importance;
    uint64_t frame;
  };
  void Send(const std::string& name, const AnalyticsData& data, int importance) override {
    sent.push_back({name, data, importance, engine::Time::frameCount()});
  }
  void SetUserProperty(const std::string& name, const AnalyticsValue& value) override {
    properties.emplace_back(name, value);
  }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

  std::vector<Sent> sent;
  std::vector<std::pair<std::string, AnalyticsValue>> properties;
  std::vector<bool> pauses;
};

class ServicesFixture : public EngineFixture {
 protected:
  ServicesFixture() {
    RegisterServiceTypes();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir = std::filesystem::temp_directory_path() /
              ("varnok_services_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    prefs = std::make_unique<engine::Preferences>(dataDir, "prefs.json", calendar.get());
    social = std::make_shared<FakeSocialSdk>(FakeSocialSdkSettings{true, 0.5f});
    ads = std::make_shared<FakeAdvertisingService>(FakeAdsSettings{});
    ads->settings().initDelay = 0;
    Wire();
  }
  ~ServicesFixture() override {
    eng.reset();
    std::filesystem::remove_all(dataDir);
  }

  // Points the current engine's platform at this fixture's doubles.
  void Wire() {
    ServicePlatform& platform = ServicePlatform::Get();
    platform.SetPrefs(prefs.get());
    platform.SetDataDir(dataDir);
    platform.SetSocial(social);
    platform.SetAdvertising(ads);
    platform.SetGameStateSource([this] { return &state; });
  }

  // A new run of the game: a new engine, the preferences read back from disk.
  void Restart() {
    eng.reset();
    eng = std::make_unique<engine::Engine>(engine::EngineOptions{clock, calendar});
    prefs = std::make_unique<engine::Preferences>(dataDir, "prefs.json", calendar.get());
    prefs->Load();
    social = std::make_shared<FakeSocialSdk>(social->settings());
    Wire();
  }

  AnalyticsHub& hub() { return *AnalyticsHub::Get(); }

  template <class T>
  T* AddOnNewObject(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }

  std::vector<engine::Json> ReadLines(const std::string& fileName) const {
    std::vector<engine::Json> lines;
    std::ifstream in(dataDir / fileName);
    for (std::string line; std::getline(in, line);) lines.push_back(engine::Json::parse(line));
    return lines;
  }
  std::string ReadText(const std::string& fileName) const {
    std::ifstream in(dataDir / fileName);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path dataDir;
  std::unique_ptr<engine::Preferences> prefs;
  std::shared_ptr<FakeSocialSdk> social;
  std::shared_ptr<FakeAdvertisingService> ads;
  GameState state;
};

}  // namespace varnok::test
