/*
 * Loads the services' JSON settings through an in-memory asset database and checks both a good
 * load and a refused one. The first test feeds the files from the assets directory plus a small
 * template into the database, makes that database the template source, then instantiates the
 * template and inspects its components. The second feeds bad values and counts the errors.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/templates/Template.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsController.h"
#include "game/services/FakeAdvertisingService.h"
#include "game/services/FakeSocialSdk.h"
#include "game/services/ServiceTypes.h"
#include "tests/support/EngineFixture.h"

namespace varnok::test {
namespace {

// A file that cannot be opened raises nothing here: the stream stays empty and so does the
// returned text.
std::string AssetText(const std::string& name) {
  std::ifstream in(std::string(VARNOK_ASSETS_DIR) + "/services/" + name + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ServiceTypesTest : public EngineFixture {
 protected:
  // The types are registered before a test loads anything, since the JSON names them by "$type".
  ServiceTypesTest() {
    engine::RegisterEngineTypes();
    RegisterServiceTypes();
  }
  // This body runs before the member db is destroyed, so the engine is not left pointing at a dead
  // database.
  ~ServiceTypesTest() override { engine::SetTemplateDatabase(nullptr); }
  engine::AssetDatabase db;
};

TEST_F(ServiceTypesTest, TheShippedSettingsLoadAndATemplateReachesThem) {
  ASSERT_TRUE(db.LoadFromMemory({
      {"services/ads_settings", AssetText("ads_settings")},
      {"services/analytics_settings", AssetText("analytics_settings")},
      {"services/fake_ads", AssetText("fake_ads")},
      {"services/fake_social_sdk", AssetText("fake_social_sdk")},
      {"scenes/services", R"({"$type": "Template", "name": "Services", "components": [
          {"$type": "AnalyticsController", "idUserAnalytics": "id-1",
           "settings": {"$ref": "services/analytics_settings"}},
          {"$type": "AdsController", "settings": {"$ref": "services/ads_settings"}},
          {"$type": "FakeAds"}]})"},
  })) << db.ErrorReport();
  // The shipped values are compared with default-constructed settings, so changing a default in
  // code without its JSON, or the reverse, fails here.
  EXPECT_EQ(db.Get<AdsSettings>("services/ads_settings")->androidRewardedAdUnitId, AdsSettings{}.androidRewardedAdUnitId);
  EXPECT_EQ(db.Get<FakeAdsSettings>("services/fake_ads")->loadFailRate, FakeAdsSettings{}.loadFailRate);
  EXPECT_EQ(db.Get<FakeSocialSdkSettings>("services/fake_social_sdk")->initDelay, FakeSocialSdkSettings{}.initDelay);

  engine::SetTemplateDatabase(&db);
  engine::GameObject* services = engine::Instantiate("scenes/services");
  ASSERT_NE(services, nullptr);
  auto* analytics = services->GetComponent<AnalyticsController>();
  ASSERT_NE(analytics, nullptr);
  EXPECT_EQ(analytics->idUserAnalytics, "id-1");
  // Compares pointers, not contents: the "$ref" has to resolve to the very object the database
  // hands out.
  EXPECT_EQ(analytics->settings, db.Get<AnalyticsSettings>("services/analytics_settings"));
  ASSERT_NE(services->GetComponent<AdsController>(), nullptr);
  EXPECT_EQ(services->GetComponent<AdsController>()->settings, db.Get<AdsSettings>("services/ads_settings"));
}

TEST_F(ServiceTypesTest, SettingsOutOfRangeAreRefusedAtLoad) {
  EXPECT_FALSE(db.LoadFromMemory({
      {"services/fake_ads", R"({"$type": "FakeAdsSettings", "loadFailRate": 1.5})"},
      {"services/ads_settings", R"({"$type": "AdsSettings", "androidRewardedAdUnitId": ""})"},
  }));
  // Two bad assets must give two errors. A load that stopped at the first would report one.
  EXPECT_EQ(db.Errors().size(), 2u) << db.ErrorReport();
}

}  // namespace
}  // namespace varnok::test
