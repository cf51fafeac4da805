#pragma once
// Where the analytics and advert code finds the platforms it talks to: the social SDK, the
// two analytics SDKs, the advertising service, the preferences store, the data directory,
// the settings assets and the saved advert record. By default these are the game's own
// (GameApp) and the file-writing stand-ins; tests put their own in before the controllers
// start.
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameState.h"

namespace varnok {

class AdvertisingService;
class IJsonAnalyticsSdk;
class ISocialSdk;
class IUserAnalyticsSdk;

class ServicePlatform final : public engine::EngineService {
 public:
  explicit ServicePlatform(engine::Engine& engine);
  ~ServicePlatform() override;

  // The platform of the current engine.
  static ServicePlatform& Get();

  // The game's preferences store unless one was set; null when there is neither.
  engine::Preferences* prefs();
  void SetPrefs(engine::Preferences* prefs) { prefs_ = prefs; }

  // Where the stand-ins write their files: the preferences' directory unless one was set;
  // empty when there is neither (nothing is written).
  std::filesystem::path dataDir();
  void SetDataDir(std::filesystem::path dir) { dataDir_ = std::move(dir); }

  // Created on first use from the settings assets; replace them before anything uses them.
  std::shared_ptr<ISocialSdk> social();
  std::shared_ptr<IUserAnalyticsSdk> userAnalytics();
  std::shared_ptr<IJsonAnalyticsSdk> jsonAnalytics();
  std::shared_ptr<AdvertisingService> advertising();
  void SetSocial(std::shared_ptr<ISocialSdk> sdk) { social_ = std::move(sdk); }
  void SetUserAnalytics(std::shared_ptr<IUserAnalyticsSdk> sdk) { userAnalytics_ = std::move(sdk); }
  void SetJsonAnalytics(std::shared_ptr<IJsonAnalyticsSdk> sdk) { jsonAnalytics_ = std::move(sdk); }
  void SetAdvertising(std::shared_ptr<AdvertisingService> service) { advertising_ = std::move(service); }

  // The saved advert record: of the state `source` gives when one is set, else of the
  // game's live state, else (no game running, as in a test) a record of this run.
  void SetGameStateSource(std::function<GameState*()> source) { gameStateSource_ = std::move(source); }
  AdsState& adsState();

  // The settings asset of type T at `path` in the game's assets; T's defaults when the game
  // has no such asset (or no assets at all, as in a test).
  template <class T>
  static std::shared_ptr<const T> Settings(std::string_view path);

 private:
  static const engine::AssetDatabase* Assets();

  engine::Preferences* prefs_ = nullptr;
  std::filesystem::path dataDir_;
  std::shared_ptr<ISocialSdk> social_;
  std::shared_ptr<IUserAnalyticsSdk> userAnalytics_;
  std::shared_ptr<IJsonAnalyticsSdk> jsonAnalytics_;
  std::shared_ptr<AdvertisingService> advertising_;
  std::function<GameState*()> gameStateSource_;
  AdsState localAdsState_;
};

template <class T>
std::shared_ptr<const T> ServicePlatform::Settings(std::string_view path) {
  if (const engine::AssetDatabase* assets = Assets())
    if (auto found = assets->TryGet<T>(path)) return found;
  return std::make_shared<const T>();
}

}  // namespace varnok
