/*
 * Resolves each dependency at the moment it is asked for: a value put in by a setter wins, then
 * the running game's own, then a fallback. The four services are created on the first request and
 * kept, so later calls share one instance. The preferences, data directory and advert record are
 * looked up again on each call.
 */
#include "game/services/ServicePlatform.h"

#include "game/GameApp.h"
#include "game/core/GameStateManager.h"
#include "game/services/AdvertisingService.h"
#include "game/services/FakeAdvertisingService.h"
#include "game/services/FakeSocialSdk.h"
#include "game/services/FileJsonAnalyticsSdk.h"
#include "game/services/FileUserAnalyticsSdk.h"

namespace varnok {

ServicePlatform::ServicePlatform(engine::Engine& /*engine*/) {}
ServicePlatform::~ServicePlatform() = default;

ServicePlatform& ServicePlatform::Get() { return engine::Engine::Current()->Service<ServicePlatform>(); }

const engine::AssetDatabase* ServicePlatform::Assets() {
  GameApp* app = GameApp::Current();
  return app != nullptr ? &app->assets() : nullptr;
}

engine::Preferences* ServicePlatform::prefs() {
  if (prefs_ != nullptr) return prefs_;
  GameApp* app = GameApp::Current();
  return app != nullptr ? &app->prefs() : nullptr;
}

// Derived from the location of the preferences file: "save/prefs.json" gives "save".
std::filesystem::path ServicePlatform::dataDir() {
  if (!dataDir_.empty()) return dataDir_;
  engine::Preferences* p = prefs();
  return p != nullptr ? p->FilePath().parent_path() : std::filesystem::path();
}

std::shared_ptr<ISocialSdk> ServicePlatform::social() {
  // The dereference is valid because Settings falls back to a default-constructed object instead
  // of returning null.
  if (!social_) social_ = std::make_shared<FakeSocialSdk>(*Settings<FakeSocialSdkSettings>("services/fake_social_sdk"));
  return social_;
}

std::shared_ptr<IUserAnalyticsSdk> ServicePlatform::userAnalytics() {
  // The directory is read once, at creation, so SetDataDir must come before the first call to
  // affect this file.
  if (!userAnalytics_) userAnalytics_ = std::make_shared<FileUserAnalyticsSdk>(dataDir());
  return userAnalytics_;
}

std::shared_ptr<IJsonAnalyticsSdk> ServicePlatform::jsonAnalytics() {
  if (!jsonAnalytics_) jsonAnalytics_ = std::make_shared<FileJsonAnalyticsSdk>(dataDir());
  return jsonAnalytics_;
}

std::shared_ptr<AdvertisingService> ServicePlatform::advertising() {
  if (!advertising_) advertising_ = std::make_shared<FakeAdvertisingService>(*Settings<FakeAdsSettings>("services/fake_ads"));
  return advertising_;
}

AdsState& ServicePlatform::adsState() {
  // A source that returns null falls through to the game's state. The result is a reference into
  // whichever state was chosen, so writes through it change that record.
  if (gameStateSource_)
    if (GameState* state = gameStateSource_()) return state->AdsState;
  if (GameApp::Current() != nullptr) return GameStateManager::GameState().AdsState;
  return localAdsState_;
}

}  // namespace varnok
