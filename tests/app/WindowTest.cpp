// Runs the game binary in a real window on the display named by $DISPLAY (./test provides
// one with xvfb-run) and reads back the frame it saved.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/OtherXClient.h"

namespace {

namespace fs = std::filesystem;
using varnok::test::OtherXClient;

struct Rgb {
  int r = 0, g = 0, b = 0;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // rows from the top
  Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

uint32_t Le(const std::vector<unsigned char>& d, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | d[at + static_cast<size_t>(i)];
  return v;
}

int Channel(uint32_t pixel, uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1u) == 0) ++shift;
  const uint32_t max = mask >> shift;
  return static_cast<int>(((pixel & mask) >> shift) * 255u / max);
}

// Uncompressed 24- and 32-bit BMPs, as SDL writes them.
bool ReadBmp(const fs::path& path, Image& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') {
    error = "not a BMP file";
    return false;
  }
  const uint32_t offset = Le(d, 10, 4);
  const int width = static_cast<int32_t>(Le(d, 18, 4));
  const int rawHeight = static_cast<int32_t>(Le(d, 22, 4));
  const int bpp = static_cast<int>(Le(d, 28, 2));
  const uint32_t compression = Le(d, 30, 4);
  const int height = rawHeight < 0 ? -rawHeight : rawHeight;
  if ((bpp != 24 && bpp != 32) || (compression != 0 && compression != 3) || width <= 0 || height <= 0) {
    error = "unexpected BMP layout: " + std::to_string(bpp) + " bpp, compression " + std::to_string(compression);
    return false;
  }
  uint32_t masks[3] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
  if (compression == 3)
    for (int i = 0; i < 3; ++i) masks[i] = Le(d, 54 + 4 * static_cast<size_t>(i), 4);
  const size_t stride = (static_cast<size_t>(width) * static_cast<size_t>(bpp / 8) + 3) & ~size_t{3};
  if (d.size() < offset + stride * static_cast<size_t>(height)) {
    error = "truncated BMP";
    return false;
  }
  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    const size_t row = offset + stride * static_cast<size_t>(rawHeight > 0 ? height - 1 - y : y);
    for (int x = 0; x < width; ++x) {
      const size_t at = row + static_cast<size_t>(x) * static_cast<size_t>(bpp / 8);
      Rgb& p = out.pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      if (bpp == 24) {
        p = {d[at + 2], d[at + 1], d[at]};
      } else {
        const uint32_t v = Le(d, at, 4);
        p = {Channel(v, masks[0]), Channel(v, masks[1]), Channel(v, masks[2])};
      }
    }
  }
  return true;
}

bool Near(Rgb a, Rgb b, int tolerance = 10) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels of the rectangle [x0, x1) x [y0, y1) near `colour`.
int CountNear(const Image& shot, Rgb colour, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += Near(shot.At(x, y), colour, 24) ? 1 : 0;
  return n;
}

// The subscriber's daily reward recorded as paid for a day far ahead (2999-01-01): the
// window runs on the desktop's clock, and to the reward a clock behind its last day paid
// is a clock set back, which shows nothing, so its popup stays shut at any hour.
constexpr const char* kDailyRewardPaid = R"("PurchasesState": {"Subscribe_rewardDate": [946077408000000000]})";

// A saved game past the first levels (at `level`), every tab's unlock reveal seen and the
// daily reward paid, with `player` as its player record.
std::string LobbySave(const std::string& player, int level = 3) {
  return R"({"GeneralState": {"CurrentSaveVersion": 2}, "TutorialState": {"IsDone": true},
    "UITabItemsState": {"States": {"Tab0": {"IsOpenUIShowed": true}, "Tab1": {"IsOpenUIShowed": true},
      "Tab2": {"IsOpenUIShowed": true}, "Tab3": {"IsOpenUIShowed": true}, "Tab4": {"IsOpenUIShowed": true}}},
    "PlayerState": )" + player + ", " + kDailyRewardPaid + R"(, "LevelsState": {"Level": )" + std::to_string(level) +
         "}}";
}

std::string Text(Rgb c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

class AppWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!VARNOK_WINDOW_BUILT) GTEST_SKIP() << "varnok was built with VARNOK_WINDOW=OFF: there is no window to test";
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
      GTEST_SKIP() << "no $DISPLAY: run this test under a virtual X server (xvfb-run -a; ./test does so)";
    std::string pattern = (fs::temp_directory_path() / "varnok-window-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    if (!dir.empty()) {
      std::error_code ignored;
      fs::remove_all(dir, ignored);
    }
  }

  // Runs the game for `frames` frames in a window, saving the last one; returns its exit
  // code. `extra` goes on the command line (another window size, other assets), and
  // `environment` before the command ("PATH=...").
  int RunGame(const std::string& extra = {}, int frames = 30, const std::string& environment = {}) {
    const std::string command = environment + " '" + VARNOK_BINARY + "' --frames " + std::to_string(frames) +
                                " --screenshot '" + (dir / "shot.bmp").string() + "' --data-dir '" + dir.string() +
                                "' " + extra + " > '" + (dir / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Log() const {
    std::ifstream in(dir / "log.txt");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  Image Shot() {
    Image image;
    std::string error;
    EXPECT_TRUE(ReadBmp(dir / "shot.bmp", image, error)) << error << "\n" << Log();
    return image;
  }
  // A saved game in the data directory, as a player's earlier sessions left it.
  void WriteSave(const std::string& gameState) {
    std::string escaped;
    for (char c : gameState) {
      if (c == '\n') continue;
      if (c == '"' || c == '\\') escaped += '\\';
      escaped += c;
    }
    std::ofstream(dir / "prefs.json") << "{\"game_state_save\": \"" << escaped << "\"}";
  }
  void WriteScene(const std::string& json) {
    fs::create_directories(dir / "assets" / "scenes");
    std::ofstream(dir / "assets" / "scenes" / "main.json") << json;
  }
  // A main scene of the game's own top-down camera (24 world units tall over the tower)
  // and `objects`, a JSON list's items.
  void WriteTopDownScene(const std::string& objects) {
    WriteScene(R"({"$type": "Template", "name": "Main", "children": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 30, 0], "rotation": [90, 0, 0],
     "components": [{"$type": "Camera", "orthographicSize": 12}]},)" +
               objects + "]}");
  }

  // The game in its window with no frame limit, in the background, its output in log.txt.
  pid_t StartGame(const fs::path& dataDir) {
    const std::string log = (dir / "log.txt").string();
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(fd, 1);
      ::dup2(fd, 2);
      ::execl(VARNOK_BINARY, VARNOK_BINARY, "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return pid;
  }
  // The game has its window up and runs its frames (it logs so once it is).
  bool Ready() const { return Log().find("Window open") != std::string::npos; }
  // Waits, a minute at most, for `done`; whether it came.
  static bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 600; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
  }
  // How the game ended: its exit code, or as a shell reports it, 128 + the signal that ended
  // it (SIGKILL's 137 when it did not end by itself within a minute).
  static int WaitEnd(pid_t pid) {
    int status = 0;
    if (!WaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; })) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  // Whether the data folder's preferences hold a saved game.
  static bool GameSaved(const fs::path& dataDir) {
    std::ifstream in(dataDir / "prefs.json");
    const nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
    return prefs.is_object() && prefs.contains("game_state_save");
  }

  fs::path dir;
};

TEST_F(AppWindow, TheGameRunsInAPortraitWindowAndSavesItsLastFrame) {
  ASSERT_EQ(RunGame(), 0) << Log();
  const Image shot = Shot();
  EXPECT_EQ(shot.width, 540);
  EXPECT_EQ(shot.height, 960);
  EXPECT_TRUE(fs::exists(dir / "prefs.json")) << "closing the window flushes the saved progress\n" << Log();
}

// A scene of our own, so the test knows what must be where: the camera looks down on the
// origin 12 units each way, 40 pixels to the unit in a 540 x 960 window.
TEST_F(AppWindow, DrawsTheWorldThroughTheMainCamera) {
  WriteTopDownScene(R"(
    {"name": "Disc", "components": [{"$type": "RingEffect", "filled": true, "radius": 3, "color": [1, 0, 0, 1]}]},
    {"name": "Ring", "position": [-4, 0, 6],
     "components": [{"$type": "RingEffect", "radius": 2, "thickness": 0.8, "color": [0, 0, 1, 1]}]}
  )");
  ASSERT_EQ(RunGame("--assets '" + (dir / "assets").string() + "'"), 0) << Log();
  const Image shot = Shot();
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);

  const Rgb ground = shot.At(5, 955);
  const Rgb red{255, 0, 0}, blue{0, 0, 255};
  EXPECT_FALSE(Near(ground, red) || Near(ground, blue)) << Text(ground);
  // The disc: 120 px around the centre of the window.
  EXPECT_TRUE(Near(shot.At(270, 480), red)) << Text(shot.At(270, 480));
  EXPECT_TRUE(Near(shot.At(270 + 100, 480), red)) << Text(shot.At(370, 480));
  EXPECT_TRUE(Near(shot.At(270, 480 - 100), red)) << "world z runs up the screen";
  EXPECT_TRUE(Near(shot.At(270 + 140, 480), ground)) << Text(shot.At(410, 480));
  // The ring: up and to the left (world x -4, z 6), 80 px across its middle, hollow.
  const int cx = 270 - 160, cy = 480 - 240;
  EXPECT_TRUE(Near(shot.At(cx + 80, cy), blue)) << Text(shot.At(cx + 80, cy));
  EXPECT_TRUE(Near(shot.At(cx, cy - 80), blue)) << Text(shot.At(cx, cy - 80));
  EXPECT_TRUE(Near(shot.At(cx, cy), ground)) << "a ring is not a disc: " << Text(shot.At(cx, cy));
}

// The UI letterboxed over the world: the 1080 x 1920 canvas at half size fills the window.
TEST_F(AppWindow, DrawsLooksAndTheUiOverTheWorld) {
  WriteTopDownScene(R"(
    {"name": "Tower", "position": [-4, 0, -6],
     "components": [{"$type": "Look", "shape": "Hexagon", "size": [3, 3], "color": [1, 1, 0, 1]}]},
    {"name": "Canvas", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"}], "children": [
      {"name": "Top Bar",
       "components": [{"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                       "sizeDelta": [0, 200]},
                      {"$type": "Image", "color": [0, 1, 0, 1]}],
       "children": [{"name": "Title",
                     "components": [{"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                                    {"$type": "Text", "text": "VARNOK", "fontSize": 120, "bold": true,
                                     "color": [1, 1, 1, 1]}]}]},
      {"name": "Badge",
       "components": [{"$type": "RectTransform", "anchoredPosition": [300, -600], "sizeDelta": [200, 200]},
                      {"$type": "Image", "color": [1, 0, 1, 1],
                       "sprite": {"$type": "Sprite", "shape": "Diamond"}}]}
    ]}
  )");
  ASSERT_EQ(RunGame("--assets '" + (dir / "assets").string() + "'"), 0) << Log();
  const Image shot = Shot();
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);

  const Rgb green{0, 255, 0}, magenta{255, 0, 255}, yellow{255, 255, 0}, white{255, 255, 255};
  const Rgb ground = shot.At(270, 480);
  // The bar: the canvas's top 200 units, the window's top 100 pixels, full width.
  EXPECT_TRUE(Near(shot.At(5, 5), green)) << Text(shot.At(5, 5));
  EXPECT_TRUE(Near(shot.At(534, 95), green)) << Text(shot.At(534, 95));
  EXPECT_TRUE(Near(shot.At(5, 110), ground)) << Text(shot.At(5, 110));
  // Its title: white text, centred in the bar.
  int titlePixels = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 540; ++x) titlePixels += Near(shot.At(x, y), white, 40) ? 1 : 0;
  EXPECT_GT(titlePixels, 300) << "the title's letters";
  EXPECT_TRUE(Near(shot.At(30, 50), green)) << "text is only where the letters are";
  // The badge: a diamond 100 px across at canvas (840, 360), window (420, 780); its corners
  // are left empty.
  EXPECT_TRUE(Near(shot.At(420, 780), magenta)) << Text(shot.At(420, 780));
  EXPECT_TRUE(Near(shot.At(420 + 40, 780), magenta)) << Text(shot.At(460, 780));
  EXPECT_TRUE(Near(shot.At(420 + 45, 780 - 45), ground)) << "a diamond, not a square";
  // The tower's look on the ground: world (-4, -6), window (110, 720), 120 px across.
  EXPECT_TRUE(Near(shot.At(110, 720), yellow)) << Text(shot.At(110, 720));
  EXPECT_TRUE(Near(shot.At(110, 720 - 55), yellow)) << "a pointy-top hexagon reaches its top";
  EXPECT_TRUE(Near(shot.At(110 - 58, 720 - 58), ground)) << "but not its corners";
}

// A window narrower than the game's screen: the world shrinks with the letterboxed canvas
// (here 400 x 711, 144 px bars above and below), so the field's sides stay in sight, and
// nothing of the world or the UI is drawn on the bars.
TEST_F(AppWindow, ANarrowWindowShowsTheWholeFieldInTheLetterbox) {
  WriteTopDownScene(R"(
    {"name": "Disc", "components": [{"$type": "RingEffect", "filled": true, "radius": 3, "color": [1, 0, 0, 1]}]},
    {"name": "LeftLane", "position": [-6.2, 0, 0],
     "components": [{"$type": "RingEffect", "filled": true, "radius": 0.4, "color": [0, 0, 1, 1]}]},
    {"name": "FarEdge", "position": [0, 0, 12.5],
     "components": [{"$type": "RingEffect", "filled": true, "radius": 1, "color": [0, 0, 1, 1]}]},
    {"name": "Canvas", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"}], "children": [
      {"name": "Stowed", "$comment": "a panel slid away below the canvas",
       "components": [{"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
                       "sizeDelta": [0, 200]},
                      {"$type": "Image", "color": [1, 0, 0, 1]}]}]}
  )");
  ASSERT_EQ(RunGame("--width 400 --height 1000 --assets '" + (dir / "assets").string() + "'"), 0) << Log();
  const Image shot = Shot();
  ASSERT_EQ(shot.width, 400);
  ASSERT_EQ(shot.height, 1000);

  // 400 px over the view's 13.5 world units: 29.6 px to the unit, the origin at (200, 500).
  const Rgb red{255, 0, 0}, blue{0, 0, 255};
  const Rgb ground = shot.At(200, 300);
  const Rgb bar = shot.At(200, 60);
  EXPECT_FALSE(Near(ground, bar)) << "the bars are not the field: " << Text(bar);
  EXPECT_TRUE(Near(shot.At(200, 500), red)) << Text(shot.At(200, 500));
  EXPECT_TRUE(Near(shot.At(200 + 80, 500), red)) << "3 units are 89 px: " << Text(shot.At(280, 500));
  EXPECT_TRUE(Near(shot.At(200 + 100, 500), ground)) << Text(shot.At(300, 500));
  EXPECT_TRUE(Near(shot.At(200 - 184, 500), blue)) << "a lane by the left edge: " << Text(shot.At(16, 500));
  // Past the view's far edge (12 units up, y 144) the world is cut off at the bar.
  EXPECT_TRUE(Near(shot.At(200, 140), bar)) << Text(shot.At(200, 140));
  EXPECT_TRUE(Near(shot.At(200, 150), blue)) << Text(shot.At(200, 150));
  // Nor does the UI show on a bar: the stowed panel would fill the bottom one.
  EXPECT_TRUE(Near(shot.At(200, 880), bar)) << Text(shot.At(200, 880));
}

// The settings' privacy link goes to the desktop's opener (here a script that writes down
// what it was given) from the window's lobby, two taps deep.
TEST_F(AppWindow, ThePrivacyButtonHandsItsLinkToTheDesktopsBrowser) {
  WriteSave(std::string(R"({"LevelsState": {"Level": 1}, )") + kDailyRewardPaid + "}");
  fs::create_directories(dir / "bin");
  const fs::path opened = dir / "opened.txt";
  std::ofstream(dir / "bin" / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << opened.string()
                                          << ".part' && mv '" << opened.string() << ".part' '" << opened.string()
                                          << "'\n";
  fs::permissions(dir / "bin" / "xdg-open", fs::perms::owner_all);
  const std::string presses =
      "--press Main/Canvas/UIHolder/LobbyUI/Settings@5 --press Main/Canvas/UIHolder/SettingsUI/Panel/Privacy@60";
  ASSERT_EQ(RunGame(presses, 90, "PATH='" + (dir / "bin").string() + "':\"$PATH\""), 0) << Log();
  // The opener runs on its own and may finish after the game.
  for (int i = 0; i < 500 && !fs::exists(opened); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::ifstream in(opened);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "https://example.org/varnok/privacy\n") << Log();
}

// A player past the first levels with a few items: the items tab, then a tap on the first
// item of the grid (the uncommon mail, the best of them) opens its details.
TEST_F(AppWindow, ShowsTheItemsPageAndAnItemsDetails) {
  const std::string save = LobbySave(R"({"WasInit": true, "ItemStates": [
      {"Guid": "rusty_blade", "IsEquip": true, "UpgradeLevel": 2, "Rarity": "common"},
      {"Guid": "chain_mail", "UpgradeLevel": 3, "Rarity": "uncommon"},
      {"Guid": "lucky_charm", "Rarity": "common"}, {"Guid": "hunter_bow", "Rarity": "common"}]})");
  const std::string lobby = "Main/Canvas/UIHolder/LobbyUI/";
  const std::string tabs = "--press " + lobby + "Tabs/Items@20";
  const std::string cell = " --press " + lobby + "Pages/Content/Items/ItemsPage/Inventory/Viewport/Grid/Cell0@40";
  const Rgb uncommon{91, 196, 91}, gold{255, 224, 138}, panel{30, 42, 68};

  WriteSave(save);
  ASSERT_EQ(RunGame(tabs, 50), 0) << Log();
  const Image page = Shot();
  ASSERT_EQ(page.width, 540);
  // The first grid cell, framed in the mail's rarity colour, under the page's title.
  EXPECT_GT(CountNear(page, uncommon, 20, 560, 140, 680), 300) << "the uncommon frame of the first cell";
  EXPECT_GT(CountNear(page, gold, 150, 90, 390, 140), 100) << "the page's title";

  WriteSave(save);
  ASSERT_EQ(RunGame(tabs + cell, 90), 0) << Log();
  const Image details = Shot();
  EXPECT_TRUE(Near(details.At(270, 560), panel)) << Text(details.At(270, 560));
  EXPECT_GT(CountNear(details, gold, 150, 105, 390, 150), 100) << "the item's name";
  EXPECT_GT(CountNear(details, uncommon, 60, 170, 210, 310), 300) << "the item's picture, framed";
}

// The road mode opened by its option: the road runs up the middle of the window, and the
// frame rate shows in the top-left corner, as in every scene that carries the label.
TEST_F(AppWindow, TheRoadSceneOpensWithItsOptionAndShowsTheFrameRate) {
  ASSERT_EQ(RunGame("--scene scenes/road", 60), 0) << Log();
  const Image shot = Shot();
  ASSERT_EQ(shot.width, 540);
  const Rgb road{110, 90, 64}, grass{60, 107, 58}, white{255, 255, 255};
  // Near the road's right edge, away from the lanes the enemies walk.
  EXPECT_TRUE(Near(shot.At(345, 60), road, 16)) << Text(shot.At(345, 60));
  EXPECT_TRUE(Near(shot.At(20, 480), grass, 16)) << Text(shot.At(20, 480));
  int label = 0;
  for (int y = 10; y < 35; ++y)
    for (int x = 5; x < 105; ++x) label += Near(shot.At(x, y), white, 60) ? 1 : 0;
  EXPECT_GT(label, 40) << "the letters of the frame-rate label";
}

}  // namespace

namespace {

// A player with two silver keys: the shop tab shows the starter pack over the chests, and
// a tap on the silver chest's key opens the reward popup with the item it gave.
TEST_F(AppWindow, ShowsTheShopPageAndAChestsReward) {
  const std::string save = LobbySave(R"({"WasInit": true, "CurrenciesState": {"CurrencyDictionary": {"KeySilver": 2}}})");
  const std::string lobby = "Main/Canvas/UIHolder/LobbyUI/";
  const std::string tab = "--press " + lobby + "Tabs/Shop@20";
  const std::string key = " --press " + lobby + "Pages/Content/Shop/ShopPage/Scroll/Viewport/Content/Chests/Simple/Key@50";
  const Rgb gold{255, 224, 138}, starter{74, 58, 26}, key_{63, 127, 208}, claim{63, 174, 90}, panel{30, 42, 68};

  WriteSave(save);
  ASSERT_EQ(RunGame(tab, 50), 0) << Log();
  const Image page = Shot();
  ASSERT_EQ(page.width, 540);
  EXPECT_GT(CountNear(page, gold, 150, 90, 390, 140), 100) << "the page's title";
  EXPECT_GT(CountNear(page, starter, 12, 160, 528, 310), 20000) << "the starter pack's panel";
  EXPECT_GT(CountNear(page, gold, 130, 170, 330, 210), 100) << "the starter pack's title";
  EXPECT_GT(CountNear(page, key_, 44, 583, 234, 637), 5000) << "the silver chest's key button";

  WriteSave(save);
  ASSERT_EQ(RunGame(tab + key, 160), 0) << Log();
  const Image reward = Shot();
  EXPECT_TRUE(Near(reward.At(60, 480), panel)) << Text(reward.At(60, 480));
  EXPECT_GT(CountNear(reward, claim, 175, 750, 365, 810), 5000) << "the claim button, once the reveal has ended";
  EXPECT_GT(CountNear(reward, key_, 72, 668, 467, 732), 5000) << "Open next and Open all, with a key left";
}

// Xlib ends a program whose window another client destroys (an X error) or whose
// connection it cuts (xkill): the game writes its progress first.
//
// Very rarely (about once in a thousand runs here) the game dies by a signal before Xlib
// has told it anything, with nothing in its log: the cut met it somewhere outside the
// game's reach, most likely the graphics driver's own use of the dead connection. Such a
// run says nothing about the game's handling, so it is tried again, twice at most; a game
// that was told and still did not save fails at once.
TEST_F(AppWindow, AWindowTakenAwayFromOutsideSavesTheGameFirst) {
  OtherXClient x;
  if (!x.connected()) GTEST_SKIP() << "no X client library to act on the window with";
  const struct {
    const char* how;
    void (OtherXClient::*act)(unsigned long);
  } ways[] = {{"destroyed", &OtherXClient::Destroy}, {"killed", &OtherXClient::Kill}};
  for (const auto& way : ways) {
    for (int attempt = 1; attempt <= 3; ++attempt) {
      SCOPED_TRACE(std::string(way.how) + ", attempt " + std::to_string(attempt));
      const fs::path data = dir / (std::string(way.how) + std::to_string(attempt));
      const pid_t game = StartGame(data);
      unsigned long window = 0;
      ASSERT_TRUE(WaitFor([&] { return (window = x.WindowOf(game)) != 0 && Ready(); })) << Log();
      EXPECT_FALSE(GameSaved(data)) << "nothing is due yet";
      (x.*way.act)(window);
      const int end = WaitEnd(game);
      const std::string log = Log();
      const bool told = log.find("the game saves and ends") != std::string::npos ||
                        log.find("saving before the game ends") != std::string::npos;
      if (end > 128 && !told && attempt < 3) {
        std::printf("the game died by signal %d before the display told it anything; again\n", end - 128);
        continue;
      }
      EXPECT_EQ(end, 1) << log;
      EXPECT_TRUE(GameSaved(data)) << log;
      break;
    }
  }
}

// Focus loss is an autosave moment (ten seconds after the launch at the earliest).
TEST_F(AppWindow, LosingTheFocusSavesTheGame) {
  OtherXClient x;
  if (!x.connected()) GTEST_SKIP() << "no X client library to act on the window with";
  const pid_t game = StartGame(dir);
  unsigned long window = 0;
  ASSERT_TRUE(WaitFor([&] { return (window = x.WindowOf(game)) != 0 && Ready(); })) << Log();
  const bool saved = WaitFor([&] {
    x.Focus(window);
    x.FocusNothing();
    return GameSaved(dir);
  });
  x.Destroy(window);
  WaitEnd(game);
  EXPECT_TRUE(saved) << Log();
}

}  // namespace

// The first battle where the tutorial shows the defence tab: its text is closed with its
// own button, then the tab stands out of the dark backdrop with the pointing hand beside it.
TEST_F(AppWindow, TheTutorialLiftsTheButtonItShowsAboveTheDarkBackdrop) {
  WriteSave(R"({"TutorialState": {"CompletedSteps": ["BattleIntroStep", "FirstCoreUpgradeInfo",
    "FirstCoreUpgradeBuy", "FirstCoreUpgradeStep", "SecondCoreUpgradeStep"]}})");
  ASSERT_EQ(RunGame("--press Main/Canvas/UIHolder/ShowTutorialInfoUI/Panel/Close@60", 120), 0) << Log();
  const Image shot = Shot();
  ASSERT_EQ(shot.width, 540);
  const Rgb tab{38, 50, 79}, hand{255, 210, 63};
  // The tab (window 185..355 x 605..655) in its own colours; the attack tab beside it and
  // the field above are dimmed.
  EXPECT_TRUE(Near(shot.At(220, 640), tab)) << Text(shot.At(220, 640));
  const Rgb field = shot.At(270, 300), attack = shot.At(60, 640);
  EXPECT_LT(field.r + field.g + field.b, 80) << Text(field);
  EXPECT_LT(attack.r, 100) << "the attack tab's red, dimmed: " << Text(attack);
  EXPECT_GT(CountNear(shot, hand, 290, 620, 400, 720), 1000) << "the hand at the tab's corner\n" << Log();
}

// A player past the level that opens the heroes tab, holding the Gunner's parts: the heroes
// page shows the hero in use and the list, with a red dot on the Gunner, who can be opened
// now, and one on the heroes tab.
TEST_F(AppWindow, ShowsTheHeroesPageWithARedDotOnTheHeroToOpen) {
  WriteSave(LobbySave(R"({"WasInit": true, "CurrenciesState": {"CurrencyDictionary": {"char_part_1": 30}}})", 5));
  ASSERT_EQ(RunGame("--press Main/Canvas/UIHolder/LobbyUI/Tabs/Heroes@10", 60), 0) << Log();
  const Image shot = Shot();
  ASSERT_EQ(shot.width, 540);
  const Rgb red{229, 57, 53}, gunner{208, 138, 58}, gold{255, 224, 138};
  EXPECT_GT(CountNear(shot, red, 322, 592, 350, 620), 150) << "the red dot on the Gunner's cell";
  EXPECT_GT(CountNear(shot, red, 510, 866, 538, 894), 150) << "the red dot on the heroes tab";
  EXPECT_GT(CountNear(shot, gunner, 235, 615, 305, 685), 1500) << "the Gunner's picture in the list";
  EXPECT_GT(CountNear(shot, gold, 200, 355, 340, 390), 100) << "the name of the hero shown";
}
