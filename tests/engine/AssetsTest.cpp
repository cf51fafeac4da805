/*
 * Loads typed assets from JSON, in memory or from a directory, and checks the values, links,
 * errors and written output. DescribeTestTypes registers the C++ types that each file's $type can
 * name, and the database uses those descriptions to read fields, resolve $ref links between files
 * and collect errors. Database tests share one set of valid files, while the codec tests read
 * single objects through a ReadContext without a database. The descriptions must be registered
 * before anything is loaded or looked up by name, so both fixtures do it in SetUp.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"

namespace {

using engine::AssetDatabase;
using engine::AssetError;
using engine::CheckContext;
using engine::Describe;
using engine::Json;
using engine::ReadContext;
using engine::WriteContext;

enum class Element { Fire, Ice, Poison };

// A small perk family shaped like the game's: an abstract base with a backwards line link,
// two concrete kinds with their own fields.
struct Perk {
  virtual ~Perk() = default;
  // Being pure virtual, this keeps a plain Perk from being created, so JSON must name a concrete
  // subclass. It also shows which subclass a base pointer really reaches.
  virtual int Kind() const = 0;
  // Files fill this with a $ref to another asset. A chain that leads back to its own start is
  // reported as an error.
  std::shared_ptr<Perk> followPerk;
  int levelReq = 1;
  std::string title = "untitled";
  bool ultimate = false;
};

// The initial values here are what a loaded perk keeps for members its JSON leaves out.
struct TurretPerk : Perk {
  int Kind() const override { return 1; }
  float damage = 5;
  Element element = Element::Fire;
  engine::Vector3 offset{0, 1, 0};
  // Stays without a value when the JSON omits it, which is distinct from a count of 0.
  std::optional<int> maxCount;
};

struct Wave {
  int count = 1;
  float delay = 0.5f;
  std::string enemy;
};

struct RocketPerk : Perk {
  int Kind() const override { return 2; }
  std::vector<Wave> waves;
  // A JSON object is read into this list of pairs so that its member order survives; a std::map
  // would sort zeta, alpha, mid by name.
  std::vector<std::pair<std::string, int>> rewards;
};

// Brings together the ways to hold another asset: a list of references, an object written in
// place, and a raw JSON document.
struct Settings {
  std::vector<std::shared_ptr<Perk>> perks;
  std::shared_ptr<Perk> inlinePerk;
  std::shared_ptr<engine::RawAsset> level;
  int minCount = 0;
  int maxCount = 10;
  engine::Color tint = engine::Color::white();
  engine::AnimationCurve pacing;
};

// Polymorphic but outside the Perk family, so it serves as the wrong type for references, inline
// objects and creation through a base.
struct Unrelated {
  virtual ~Unrelated() = default;
  int x = 0;
};

// Narrow and mixed number types whose limits the codec cases can reach with short literals.
struct Numbers {
  int8_t small = 0;
  uint16_t unsignedShort = 0;
  float ratio = 0;
  double precise = 0;
  bool flag = false;
  engine::Vector2 point;
  engine::Vector2Int cell;
};

// Runs again for each test, so describing the same type under the same name repeatedly has to work
// within one process.
void DescribeTestTypes() {
  engine::DescribeEnum<Element>("AtElement", {{"Fire", Element::Fire}, {"Ice", Element::Ice}, {"Poison", Element::Poison}});
  // Limits such as Range, Min and Required apply to the field named just before them, so
  // reordering the chain would move a limit to another field.
  Describe<Perk>("AtPerk")
      .Field("followPerk", &Perk::followPerk)
      .Field("levelReq", &Perk::levelReq).Range(1, 100)
      .Field("title", &Perk::title)
      .Field("ultimate", &Perk::ultimate);
  // Base brings in the Perk fields ahead of the type's own, which is the order the unknown-member
  // error lists them in.
  Describe<TurretPerk>("AtTurretPerk")
      .Base<Perk>()
      .Field("damage", &TurretPerk::damage).Min(0)
      .Field("element", &TurretPerk::element)
      .Field("offset", &TurretPerk::offset)
      .Field("maxCount", &TurretPerk::maxCount);
  Describe<Wave>("AtWave")
      .Field("count", &Wave::count).Min(1)
      .Field("delay", &Wave::delay)
      .Field("enemy", &Wave::enemy).Required();
  Describe<RocketPerk>("AtRocketPerk")
      .Base<Perk>()
      .Field("waves", &RocketPerk::waves)
      .Field("rewards", &RocketPerk::rewards);
  Describe<Settings>("AtSettings")
      .Field("perks", &Settings::perks)
      .Field("inlinePerk", &Settings::inlinePerk)
      .Field("level", &Settings::level)
      .Field("minCount", &Settings::minCount)
      .Field("maxCount", &Settings::maxCount)
      .Field("tint", &Settings::tint)
      .Field("pacing", &Settings::pacing)
      .Check([](const Settings& s, CheckContext& ctx) {
        // A rule between two fields cannot be a limit on either one, so it is checked on the whole
        // object. With minCount 5 and maxCount 2 it reports 5 at /minCount.
        if (s.minCount > s.maxCount) ctx.Error("/minCount", "a count <= maxCount", std::to_string(s.minCount));
      });
  Describe<Unrelated>("AtUnrelated").Field("x", &Unrelated::x);
  Describe<Numbers>("AtNumbers")
      .Field("small", &Numbers::small)
      .Field("unsignedShort", &Numbers::unsignedShort)
      .Field("ratio", &Numbers::ratio)
      .Field("precise", &Numbers::precise)
      .Field("flag", &Numbers::flag)
      .Field("point", &Numbers::point)
      .Field("cell", &Numbers::cell);
  // Assets of this type have no described fields; their JSON is kept whole and reached through
  // RawAsset.
  engine::RegisterRawType("AtTemplate");
}

using Files = std::vector<std::pair<std::string, std::string>>;

// Paths may be given with or without .json and are looked up without it. Between them the files
// cover a $comment member, partial and array forms of a vector, references, and an inline perk.
// Several tests depend on these exact values and on the member order, so a change here reaches
// them all.
const Files kValidFiles = {
    {"perks/turret_1", R"({"$type": "AtTurretPerk", "title": "Turret", "damage": 7.5, "element": "Ice"})"},
    {"perks/turret_2.json", R"({"$type": "AtTurretPerk", "$comment": "second level",
        "followPerk": {"$ref": "perks/turret_1"}, "levelReq": 3, "maxCount": 4, "offset": {"x": 1, "z": 2}})"},
    {"perks/rocket", R"({"$type": "AtRocketPerk", "ultimate": true,
        "waves": [{"enemy": "orc", "count": 3}, {"enemy": "troll", "delay": 0.1}],
        "rewards": {"zeta": 1, "alpha": 2, "mid": 3}})"},
    {"levels/level_1", R"({"$type": "AtTemplate", "name": "Level", "children": [{"name": "Spawn"}]})"},
    {"settings", R"({"$type": "AtSettings",
        "perks": [{"$ref": "perks/turret_2"}, {"$ref": "perks/rocket"}, {"$ref": "perks/turret_2"}],
        "inlinePerk": {"$type": "AtTurretPerk", "damage": 0.1, "offset": [1, 2, 3]},
        "level": {"$ref": "levels/level_1"}, "tint": "#FF000080",
        "pacing": {"keys": [[0, 0], [1, 2]]}})"},
};

class AssetDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { DescribeTestTypes(); }

  static std::string Report(const AssetDatabase& db) { return db.ErrorReport(); }
};

TEST_F(AssetDatabaseTest, ReadsValuesDefaultsAndInheritedBaseFields) {
  AssetDatabase db;
  ASSERT_TRUE(db.LoadFromMemory(kValidFiles)) << Report(db);

  auto first = db.Get<TurretPerk>("perks/turret_1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->title, "Turret");
  EXPECT_EQ(first->damage, 7.5f);
  EXPECT_EQ(first->element, Element::Ice);
  EXPECT_EQ(first->levelReq, 1);  // base default
  EXPECT_EQ(first->followPerk, nullptr);
  EXPECT_FALSE(first->maxCount.has_value());

  auto second = db.Get<TurretPerk>("perks/turret_2");
  ASSERT_NE(second, nullptr);
  // Pointer equality shows that the link leads to the loaded asset itself, not to a copy.
  EXPECT_EQ(second->followPerk, db.Get<Perk>("perks/turret_1"));
  EXPECT_EQ(second->levelReq, 3);
  EXPECT_EQ(second->maxCount, 4);
  // followPerk is a link, not a source of values: the damage of 7.5 in turret_1 is not passed on,
  // and the type's default of 5 applies.
  EXPECT_EQ(second->damage, 5.0f);
  // Members left out of the object form keep their defaults, component by component.
  EXPECT_EQ(second->offset, (engine::Vector3{1, 1, 2}));

  auto rocket = db.Get<RocketPerk>("perks/rocket");
  ASSERT_NE(rocket, nullptr);
  EXPECT_TRUE(rocket->ultimate);
  ASSERT_EQ(rocket->waves.size(), 2u);
  EXPECT_EQ(rocket->waves[0].count, 3);
  EXPECT_EQ(rocket->waves[0].delay, 0.5f);
  EXPECT_EQ(rocket->waves[1].enemy, "troll");
  // The text 0.1 must become exactly the float nearest to it, hence the exact comparison.
  EXPECT_EQ(rocket->waves[1].delay, 0.1f);
}

TEST_F(AssetDatabaseTest, KeepsMemberOrderOfOrderedMapsAndRawJson) {
  AssetDatabase db;
  ASSERT_TRUE(db.LoadFromMemory(kValidFiles)) << Report(db);
  // This is the order in the file, and it differs from alphabetical order, so sorting anywhere on
  // the way would fail the test.
  const std::vector<std::pair<std::string, int>> expected = {{"zeta", 1}, {"alpha", 2}, {"mid", 3}};
  EXPECT_EQ(db.Get<RocketPerk>("perks/rocket")->rewards, expected);

  const Json* raw = db.Raw("perks/rocket");
  ASSERT_NE(raw, nullptr);
  std::vector<std::string> keys;
  for (auto it = raw->begin(); it != raw->end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"$type", "ultimate", "waves", "rewards"}));
}

TEST_F(AssetDatabaseTest, ResolvesPolymorphicMembersAndSharesReferencedAssets) {
  AssetDatabase db;
  ASSERT_TRUE(db.LoadFromMemory(kValidFiles)) << Report(db);
  auto settings = db.Get<Settings>("settings");
  ASSERT_NE(settings, nullptr);

  ASSERT_EQ(settings->perks.size(), 3u);
  // The list names turret_2 twice, and both entries must be one shared object.
  EXPECT_EQ(settings->perks[0], settings->perks[2]);
  EXPECT_EQ(settings->perks[0], db.Get<Perk>("perks/turret_2"));
  // Upcast pointers must land on the right subobject: virtual calls go to the real kind.
  EXPECT_EQ(settings->perks[0]->Kind(), 1);
  EXPECT_EQ(settings->perks[1]->Kind(), 2);

  auto inlinePerk = std::dynamic_pointer_cast<TurretPerk>(settings->inlinePerk);
  ASSERT_NE(inlinePerk, nullptr);
  EXPECT_EQ(inlinePerk->damage, 0.1f);
  EXPECT_EQ(inlinePerk->offset, (engine::Vector3{1, 2, 3}));

  EXPECT_EQ(settings->level, db.GetRaw("levels/level_1"));
  ASSERT_NE(settings->level, nullptr);
  EXPECT_EQ(settings->level->json["children"][0]["name"], "Spawn");
  // The text is read as red, green, blue, alpha: FF gives 1 and hexadecimal 80 is 128, so alpha is
  // 128 / 255, about 0.5.
  EXPECT_EQ(settings->tint, (engine::Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(settings->pacing.Evaluate(1), 2.0f);

  // Every asset of a type, subclasses included, by path; a wrong-typed Get is null.
  std::vector<std::string> perkPaths;
  for (const auto& [path, perk] : db.All<Perk>()) perkPaths.push_back(path);
  // Results come sorted by path: rocket leads although the files list it after both turrets.
  EXPECT_EQ(perkPaths, (std::vector<std::string>{"perks/rocket", "perks/turret_1", "perks/turret_2"}));
  EXPECT_EQ(db.All<TurretPerk>().size(), 2u);
  EXPECT_EQ(db.TryGet<TurretPerk>("perks/rocket"), nullptr);
  engine::LogCapture log;
  // Asking for a path that does not exist returns null and also logs an error naming that path.
  EXPECT_EQ(db.Get<Perk>("perks/none"), nullptr);
  EXPECT_TRUE(log.Contains("perks/none", engine::LogLevel::Error));
}

TEST_F(AssetDatabaseTest, AddressesFilesByRelativePathWithoutExtension) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's directory.
  // Clearing it first removes anything left by an earlier run that had the same id.
  const fs::path root = fs::temp_directory_path() / ("varnok_assets_test_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "perks" / "line");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // directory is loaded.
  std::ofstream(root / "perks" / "line" / "turret_1.json") << kValidFiles[0].second;
  std::ofstream(root / "notes.txt") << "not an asset";
  std::ofstream(root / "broken.json") << "{";

  AssetDatabase db;
  EXPECT_FALSE(db.LoadDirectory(root));
  // Removed before the assertions, since a failing ASSERT returns early and would leave the
  // directory behind. The later Get therefore works from memory alone.
  fs::remove_all(root);
  // The broken file is still listed although it failed to parse, while notes.txt is passed over
  // without an error.
  EXPECT_EQ(db.Paths(), (std::vector<std::string>{"broken", "perks/line/turret_1"}));
  ASSERT_EQ(db.Errors().size(), 1u);
  EXPECT_EQ(db.Errors()[0].file, "broken.json");
  ASSERT_NE(db.Get<TurretPerk>("perks/line/turret_1"), nullptr);
}

// File and pointer must match exactly, while the other two need only occur somewhere in the
// reported text.
struct BadCase {
  std::string file;
  std::string pointer;
  std::string expected;  // a fragment of what was expected
  std::string found;     // a fragment of what was found
};

TEST_F(AssetDatabaseTest, ReportsEveryErrorOfEveryFileTogether) {
  // One load takes all these files, mixing syntax, type, range, reference and cross-field
  // mistakes, so an error in one must not hide those in another.
  const Files files = {
      {"perks/a", R"({"$type": "AtTurretPerk", "levelReq": 2, "title": "a"})"},
      // Several mistakes in one file: reading goes on after each.
      {"bad/turret", R"({"$type": "AtTurretPerk", "damage": "abc", "damge": 3, "levelReq": 0,
          "element": "Lava", "followPerk": {"$ref": "perks/missing"}})"},
      {"bad/range", R"({"$type": "AtTurretPerk", "damage": -3, "levelReq": 2.5})"},
      {"bad/unknown_type", R"({"$type": "AtNope"})"},
      {"bad/syntax", R"({"$type": "AtTurretPerk", })"},
      {"bad/other", R"({"$type": "AtUnrelated"})"},
      {"bad/wrong_ref", R"({"$type": "AtTurretPerk", "followPerk": {"$ref": "bad/other"}})"},
      {"bad/settings", R"({"$type": "AtSettings", "inlinePerk": {"$type": "AtUnrelated"},
          "perks": [{"$ref": "perks/a"}, {"title": "no type"}], "tint": "red"})"},
      {"bad/check", R"({"$type": "AtSettings", "minCount": 5, "maxCount": 2})"},
      {"bad/rocket", R"({"$type": "AtRocketPerk", "waves": [{"enemy": "orc"}, {"count": "x"}]})"},
      {"cycle/a", R"({"$type": "AtTurretPerk", "followPerk": {"$ref": "cycle/b"}})"},
      {"cycle/b", R"({"$type": "AtTurretPerk", "followPerk": {"$ref": "cycle/a"}})"},
  };
  // Sorted by file and then by pointer, and compared index by index, so a new case must go in at
  // its sorted place. The syntax error is placed at column 27 because the closing brace after the
  // trailing comma is the 27th character. The two cycle files give one error, reported where the
  // reference from cycle/b closes the loop.
  const std::vector<BadCase> expected = {
      {"bad/check.json", "/minCount", "a count <= maxCount", "5"},
      {"bad/range.json", "/damage", "a number >= 0", "-3"},
      {"bad/range.json", "/levelReq", "an integer", "2.5"},
      {"bad/rocket.json", "/waves/1/count", "an integer", "\"x\""},
      {"bad/rocket.json", "/waves/1/enemy", "a string", "nothing"},
      {"bad/settings.json", "/inlinePerk/$type", "a type derived from AtPerk", "\"AtUnrelated\""},
      {"bad/settings.json", "/perks/1", "\"$type\" naming a concrete type derived from AtPerk", "no $type"},
      {"bad/settings.json", "/tint", "a colour", "\"red\""},
      {"bad/syntax.json", "", "valid JSON", "line 1, column 27"},
      {"bad/turret.json", "/damage", "a number", "\"abc\""},
      {"bad/turret.json", "/damge", "one of: followPerk, levelReq, title, ultimate, damage, element", "damge"},
      {"bad/turret.json", "/element", "one of: Fire, Ice, Poison", "\"Lava\""},
      {"bad/turret.json", "/followPerk/$ref", "the path of an existing asset", "\"perks/missing\""},
      {"bad/turret.json", "/levelReq", "an integer between 1 and 100", "0"},
      {"bad/unknown_type.json", "/$type", "the name of a described type", "\"AtNope\""},
      {"bad/wrong_ref.json", "/followPerk/$ref", "a reference to an asset of type AtPerk",
       "\"bad/other\" of type AtUnrelated"},
      {"cycle/b.json", "/followPerk/$ref", "no reference cycle", "cycle/a -> cycle/b -> cycle/a"},
  };

  AssetDatabase db;
  EXPECT_FALSE(db.LoadFromMemory(files));
  const std::vector<AssetError>& errors = db.Errors();
  // Must be an ASSERT: with fewer errors than expected, the loop below would index past the end.
  ASSERT_EQ(errors.size(), expected.size()) << Report(db);
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(errors[i].ToString());
    EXPECT_EQ(errors[i].file, expected[i].file);
    EXPECT_EQ(errors[i].pointer, expected[i].pointer);
    EXPECT_NE(errors[i].expected.find(expected[i].expected), std::string::npos);
    EXPECT_NE(errors[i].found.find(expected[i].found), std::string::npos);
  }
  // Index 9 is the first bad/turret entry, so adding a case that sorts before it shifts this
  // number.
  EXPECT_EQ(errors[9].ToString(), R"(bad/turret.json: /damage: expected a number, found "abc")");
  // The good asset among the bad ones still loads.
  ASSERT_NE(db.Get<TurretPerk>("perks/a"), nullptr);
  EXPECT_EQ(db.Get<TurretPerk>("perks/a")->levelReq, 2);
}

TEST_F(AssetDatabaseTest, WrittenAssetsReadBackIdentically) {
  AssetDatabase db;
  ASSERT_TRUE(db.LoadFromMemory(kValidFiles)) << Report(db);
  Files written;
  // Going through text and not passing the Json across directly also tests how numbers are printed
  // and parsed.
  for (const std::string& path : db.Paths()) written.emplace_back(path, db.Write(path).dump(2));

  AssetDatabase again;
  ASSERT_TRUE(again.LoadFromMemory(written)) << Report(again);
  // Comparing what both databases write covers each described field without needing equality
  // operators on the asset types.
  for (const std::string& path : db.Paths()) EXPECT_EQ(again.Write(path), db.Write(path)) << path;

  // References stay references: the re-read settings share the re-read perk.
  auto settings = again.Get<Settings>("settings");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->perks[0], again.Get<Perk>("perks/turret_2"));
  EXPECT_EQ(std::dynamic_pointer_cast<TurretPerk>(settings->inlinePerk)->damage, 0.1f);
  // Floats are written in their shortest form, not widened to double noise.
  EXPECT_NE(db.Write("settings").dump().find("\"damage\":0.1,"), std::string::npos) << db.Write("settings").dump();
}

class AssetCodecTest : public ::testing::Test {
 protected:
  void SetUp() override { DescribeTestTypes(); }
};

struct CodecCase {
  std::string json;
  std::string error;  // fragment of the expected phrase; empty when the value is accepted
};

TEST_F(AssetCodecTest, RejectsValuesOutsideTheirTypes) {
  // Accepted values include the limits -128 and 65535, and 4.0 counts as an integer because it has
  // no fraction. One past a limit fails, as 128 does. 1e39 is a valid double but exceeds the
  // largest float, about 3.4e38.
  const std::vector<CodecCase> cases = {
      {R"({"small": -128, "unsignedShort": 65535, "ratio": 3, "precise": 1e300, "cell": {"y": 4}})", ""},
      {R"({"small": 4.0})", ""},
      {R"({"small": 128})", "an integer between -128 and 127"},
      {R"({"unsignedShort": -1})", "an integer between 0 and 65535"},
      {R"({"small": 1.5})", "an integer"},
      {R"({"ratio": 1e39})", "a finite number within float range"},
      {R"({"ratio": "1"})", "a number"},
      {R"({"flag": 1})", "true or false"},
      {R"({"point": [1, 2, 3]})", "[x, y]"},
      {R"({"point": {"x": 1, "w": 2}})", "[x, y]"},
      {R"({"cell": [1, 2.5]})", "an integer"},
  };
  for (const CodecCase& c : cases) {
    SCOPED_TRACE(c.json);
    Numbers numbers;
    // A new context for each case keeps errors from adding up, which the check for exactly one
    // error depends on.
    ReadContext ctx("numbers.json");
    const bool ok = engine::ReadObject(Json::parse(c.json), numbers, ctx);
    if (c.error.empty()) {
      EXPECT_TRUE(ok);
      // The message is built only when the check fails, and then there is at least one error, so
      // index 0 exists.
      EXPECT_TRUE(ctx.Errors().empty()) << ctx.Errors()[0].ToString();
    } else {
      ASSERT_EQ(ctx.Errors().size(), 1u);
      EXPECT_NE(ctx.Errors()[0].expected.find(c.error), std::string::npos) << ctx.Errors()[0].ToString();
    }
  }
  // NaN cannot come from JSON text, but a document built in memory may carry one.
  Numbers numbers;
  ReadContext ctx("numbers.json");
  Json nan = Json::object();
  nan["precise"] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(engine::ReadObject(nan, numbers, ctx));
}

TEST_F(AssetCodecTest, CreatesTypesByNameAndAppliesJsonThroughABase) {
  const engine::TypeInfo* type = engine::FindType("AtRocketPerk");
  ASSERT_NE(type, nullptr);
  // The object made is a RocketPerk held through its base, so the virtual destructor in Perk is
  // needed to delete it properly.
  std::unique_ptr<Perk> perk = type->New<Perk>();
  ASSERT_NE(perk, nullptr);
  ReadContext ctx("template.json");
  // The JSON has no $type and the reference is a Perk, which has no rewards. Filling them shows
  // that the fields are chosen by the object's real type.
  EXPECT_TRUE(engine::ReadIntoDynamic(*perk, Json::parse(R"({"title": "Rockets", "rewards": {"b": 1}})"), ctx));
  EXPECT_EQ(perk->title, "Rockets");
  EXPECT_EQ(static_cast<RocketPerk&>(*perk).rewards.size(), 1u);

  EXPECT_EQ(engine::FindType("AtPerk")->Create(), nullptr);  // abstract
  EXPECT_EQ(type->New<Unrelated>(), nullptr);                 // not a base
  WriteContext write;
  // The input named no type, so the name written here is found from the object itself.
  EXPECT_EQ(engine::WriteDynamic(*perk, write)["$type"], "AtRocketPerk");
}

}  // namespace
