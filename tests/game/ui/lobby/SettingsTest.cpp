// The settings popup's privacy link, pressed as a player presses it: the window's browser
// gets the configured address; headless, with no browser, the link is only logged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/lobby/LobbyServices.h"
#include "tests/game/ui/lobby/LobbyFixture.h"

namespace varnok::test {
namespace {

class SettingsTest : public LobbyFixture {
 protected:
  ~SettingsTest() override { LobbyServices::Current().OpenUrl = nullptr; }
  void InstallBrowser() {
    LobbyServices::Current().OpenUrl = [this](const std::string& url) { opened.push_back(url); };
  }
  void PressPrivacy() {
    BootAt(1);
    ASSERT_TRUE(Press("LobbyUI", "Settings"));
    StepSeconds(1);
    ASSERT_TRUE(Press("SettingsUI", "Panel/Privacy"));
  }
  std::vector<std::string> opened;
};

TEST_F(SettingsTest, ThePrivacyButtonOpensTheConfiguredLinkInTheBrowser) {
  InstallBrowser();
  PressPrivacy();
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/varnok/privacy"});
}

TEST_F(SettingsTest, WithoutABrowserThePrivacyButtonOnlyLogsTheLink) {
  PressPrivacy();
  EXPECT_TRUE(log->Contains("https://example.org/varnok/privacy", engine::LogLevel::Info));
  EXPECT_FALSE(log->Contains("https://example.org/varnok/privacy", engine::LogLevel::Warning));
}

TEST_F(SettingsTest, NothingButAWebAddressReachesTheBrowser) {
  InstallBrowser();
  for (const char* url : {"file:///etc/passwd", "--version", "https://example.org\n--version", ""})
    LobbyServices::OpenLink(url);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(log->Contains("only an http:// or https:// address is opened", engine::LogLevel::Error));
}

}  // namespace
}  // namespace varnok::test
