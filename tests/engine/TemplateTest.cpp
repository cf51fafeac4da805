/*
 * Tests templates, which are JSON descriptions of object trees, from loading through instantiation
 * and cloning to validation. The fixture describes a HealthBar component to the type system, loads
 * JSON from memory into its own database and makes that the current one, which Instantiate then
 * reads by key. Handle fields are written as node paths and must end up pointing into the new
 * instance. The validation tests pass a database directly to ValidateTemplates and compare the
 * file, JSON pointer and sometimes the expected text of each error. The last ones read positions
 * and components straight from the JSON, without building objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/assets/TypeDescription.h"
#include "engine/physics/Collider.h"
#include "engine/templates/Template.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A component with plain fields and handles into its own template.
struct HealthBar : Component {
  // The defaults here are what an instance has when its template leaves the field out; the "hp"
  // label is checked for that.
  float maxHp = 10;
  std::string label = "hp";
  Ref<GameObject> fill;
  Ref<SphereCollider> body;
  std::vector<Ref<GameObject>> segments;
  // Not part of the description in the fixture, so a template cannot set it; it counts the Awake
  // calls on this instance.
  int awakes = 0;
  void Awake() override { ++awakes; }
};

class TemplateTest : public varnok::test::EngineFixture {
 protected:
  TemplateTest() {
    // GoogleTest constructs the fixture for every test, so in a run of several tests both
    // registrations are repeated in one process.
    RegisterEngineTypes();
    Describe<HealthBar>("HealthBar")
        .Base<Component>()
        .Field("maxHp", &HealthBar::maxHp)
        .Field("label", &HealthBar::label)
        .Field("fill", &HealthBar::fill)
        .Field("body", &HealthBar::body)
        .Field("segments", &HealthBar::segments);
  }
  // Members are destroyed after this body, so the global pointer is cleared while db still exists.
  // Without this it would dangle from then on, through the base fixture's teardown and beyond.
  ~TemplateTest() override { SetTemplateDatabase(nullptr); }

  // Every template that another one refers to with "$ref" belongs in the same call, as with the
  // unit and its smoke. A failed ASSERT returns from this helper before the database is made
  // current; it does not return from the calling test.
  void Load(std::vector<std::pair<std::string, std::string>> files) {
    ASSERT_TRUE(db.LoadFromMemory(files)) << db.ErrorReport();
    SetTemplateDatabase(&db);
  }

  // The current database is a bare pointer to this member, so it must stay alive and in place
  // while a test instantiates from it.
  AssetDatabase db;
};

// Handles are paths from the template's root, so "Bar/Fill" names a grandchild. The last child
// takes another template as its base and overrides its name and active state.
const char* kUnit = R"({
  "$type": "Template", "name": "Unit", "layer": "Enemy", "position": [1, 0, 2],
  "components": [{"$type": "HealthBar", "maxHp": 25, "fill": {"$node": "Bar/Fill"}, "body": {"$node": "Body"},
                  "segments": [{"$node": "Body"}, {"$node": "Bar"}, {"$node": "Bar/Fill"}]}],
  "children": [
    {"name": "Body", "components": [{"$type": "SphereCollider", "radius": 0.75, "isTrigger": true}]},
    {"name": "Bar", "children": [{"name": "Fill"}]},
    {"$ref": "fx/smoke", "name": "Smoke", "active": false}
  ]})";
// Has its own HealthBar whose handle names "Puff", a node that exists in this template but not in
// the unit, so resolving it from the wrong root would fail.
const char* kSmoke = R"({"$type": "Template", "name": "SmokeFx", "scale": [2, 2, 2],
  "components": [{"$type": "HealthBar", "fill": {"$node": "Puff"}}], "children": [{"name": "Puff"}]})";

TEST_F(TemplateTest, InstantiateBuildsADeepCopyWithResolvedNodesAndNestedTemplates) {
  Load({{"units/unit", kUnit}, {"fx/smoke", kSmoke}});
  GameObject* unit = Instantiate("units/unit");
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->name(), "Unit(Clone)");
  // The layer is written by name in the JSON and comes out as its number.
  EXPECT_EQ(unit->layer(), 5);
  EXPECT_EQ(unit->transform()->position(), Vector3(1, 0, 2));

  auto* bar = unit->GetComponent<HealthBar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->maxHp, 25);
  EXPECT_EQ(bar->label, "hp");  // absent members keep their defaults
  // Awake has run exactly once by the time Instantiate returns.
  EXPECT_EQ(bar->awakes, 1);
  EXPECT_EQ(bar->fill.get(), unit->transform()->Find("Bar/Fill")->gameObject());
  // Handles inside arrays resolve in place too.
  ASSERT_EQ(bar->segments.size(), 3u);
  // Both were written as "Bar/Fill", so they must be the same object and not two copies of it.
  EXPECT_EQ(bar->segments[2].get(), bar->fill.get());
  EXPECT_EQ(bar->segments[0]->name(), "Body");
  ASSERT_TRUE(bar->body);
  EXPECT_FLOAT_EQ(bar->body->radius, 0.75f);

  // The nested template keeps its own members unless the child overrides them.
  GameObject* smoke = unit->transform()->Find("Smoke")->gameObject();
  // The scale comes from the smoke template, since the child entry in the unit does not mention
  // it; the inactive state comes from the child entry.
  EXPECT_EQ(smoke->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_FALSE(smoke->activeSelf());
  // A nested template's own handles are relative to its own root.
  EXPECT_EQ(smoke->GetComponent<HealthBar>()->fill.get(), smoke->transform()->Find("Puff")->gameObject());
}

TEST_F(TemplateTest, InstancesNeverWriteBackIntoTheTemplate) {
  Load({{"units/unit", kUnit}, {"fx/smoke", kSmoke}});
  GameObject* first = Instantiate("units/unit");
  // Three kinds of change, to a plain field, to the transform and to a component on a child node.
  // If any value were shared with the loaded template, the second instance would show it.
  first->GetComponent<HealthBar>()->maxHp = 999;
  first->transform()->SetPosition({9, 9, 9});
  first->transform()->Find("Body")->gameObject()->GetComponent<SphereCollider>()->radius = 5;

  GameObject* second = Instantiate("units/unit");
  EXPECT_EQ(second->GetComponent<HealthBar>()->maxHp, 25);
  EXPECT_EQ(second->transform()->position(), Vector3(1, 0, 2));
  EXPECT_FLOAT_EQ(second->GetComponent<HealthBar>()->body->radius, 0.75f);
  // Both handles came from the same path, yet each must point into its own instance.
  EXPECT_NE(second->GetComponent<HealthBar>()->fill, first->GetComponent<HealthBar>()->fill);
}

TEST_F(TemplateTest, CloneCopiesLiveValuesAndRetargetsInsideHandlesOnly) {
  Load({{"units/unit", kUnit}, {"fx/smoke", kSmoke}});
  GameObject* outside = GameObject::Create("Elsewhere");
  GameObject* original = Instantiate("units/unit");
  auto* bar = original->GetComponent<HealthBar>();
  // Changed on the live object, so a copy made from the template would show 25 and not 7.
  bar->maxHp = 7;
  GameObject* copy = Clone(*original);
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponent<HealthBar>();
  // The ending is added to the name as it stands, even if it already has one.
  EXPECT_EQ(copy->name(), "Unit(Clone)(Clone)");
  EXPECT_EQ(copied->maxHp, 7);
  // The source's handle pointed at its own Fill, and the copy's points at the matching node in the
  // copy.
  EXPECT_EQ(copied->fill.get(), copy->transform()->Find("Bar/Fill")->gameObject());

  // This object is not part of the tree being cloned, so there is no counterpart in the copy and
  // the handle is kept as it is.
  bar->fill = outside;
  EXPECT_EQ(Clone(*original)->GetComponent<HealthBar>()->fill.get(), outside);
}

TEST_F(TemplateTest, InactiveParentDefersAwakeOfTheInstance) {
  Load({{"units/unit", kUnit}, {"fx/smoke", kSmoke}});
  GameObject* holder = GameObject::Create("Pool");
  holder->SetActive(false);
  GameObject* unit = Instantiate("units/unit", holder->transform());
  // The instance is complete and its component can be reached, but Awake waits for the parent to
  // be switched on.
  EXPECT_EQ(unit->GetComponent<HealthBar>()->awakes, 0);
  holder->SetActive(true);
  EXPECT_EQ(unit->GetComponent<HealthBar>()->awakes, 1);
}

TEST_F(TemplateTest, ValidationReportsEveryProblemWithFileAndPointer) {
  // Loading succeeds in spite of the wrong contents: unknown members, types, nodes and references
  // are found by ValidateTemplates, not by the load.
  ASSERT_TRUE(db.LoadFromMemory({
      {"ui/bad", R"({"$type": "Template", "colour": 1,
          "components": [{"$type": "HealthBar", "fill": {"$node": "Missing"}, "maxHp": "x"}, {"$type": "Ghost"}],
          "children": [{"$ref": "ui/none"}, {"name": "Ok", "layer": "Sky"}]})"},
  }));
  std::vector<AssetError> errors = ValidateTemplates(db);
  std::vector<std::string> where;
  for (auto& e : errors) where.push_back(e.file + ":" + e.pointer);
  // One bad template gives six errors, so checking goes on after each problem. The list is
  // compared in order: maxHp comes before fill although the JSON has them the other way round, as
  // it also does in HealthBar's description.
  EXPECT_EQ(where, (std::vector<std::string>{"ui/bad.json:/colour", "ui/bad.json:/components/0/maxHp",
                                             "ui/bad.json:/components/0/fill", "ui/bad.json:/components/1/$type",
                                             "ui/bad.json:/children/0/$ref", "ui/bad.json:/children/1/layer"}))
      << ::testing::PrintToString(where);
}

// A handle field names a node of its template; a handle to a component needs that
// component on the node as the template builds it, nested templates followed, or the
// field would read as null in every instance.
TEST_F(TemplateTest, ValidationRefusesAHandleToANodeWithoutItsComponent) {
  struct Case {
    const char* body;      // the HealthBar's "body" field
    const char* children;  // the template's children
    bool refused;
  };
  const Case cases[] = {
      {R"({"$node": "Body"})", R"([{"name": "Body", "components": [{"$type": "SphereCollider"}]}])", false},
      {R"({"$node": "Body"})", R"([{"$ref": "fx/ball", "name": "Body"}])", false},
      {R"({"$node": "Body"})", R"([{"name": "Body"}])", true},
      {R"({"$node": "Body"})", R"([{"name": "Body", "components": [{"$type": "BoxCollider"}]}])", true},
      {R"({"$node": ""})", R"([{"name": "Body", "components": [{"$type": "SphereCollider"}]}])", true},
      // The node's own component list replaces the nested template's.
      {R"({"$node": "Body"})", R"([{"$ref": "fx/ball", "name": "Body", "components": []}])", true},
  };
  for (const Case& c : cases) {
    // A new database for each case, so that one case's template cannot add errors to the next.
    AssetDatabase cdb;
    // "fill" names the same node but is a handle to an object, which any existing node satisfies.
    // The "body" field is thus the one that can fail.
    ASSERT_TRUE(cdb.LoadFromMemory({
        {"fx/ball", R"({"$type": "Template", "components": [{"$type": "SphereCollider", "radius": 2}]})"},
        {"ui/unit", std::string(R"({"$type": "Template", "components": [{"$type": "HealthBar", "fill": {"$node": "Body"},
            "body": )") + c.body + R"(}], "children": )" + c.children + "}"},
    }));
    std::vector<std::string> where;
    for (auto& e : ValidateTemplates(cdb)) where.push_back(e.file + ":" + e.pointer + " " + e.expected);
    // A refused case must give this single error, at the handle field and not at the node that
    // lacks the collider.
    const std::vector<std::string> expected =
        c.refused ? std::vector<std::string>{"ui/unit.json:/components/0/body a node with a SphereCollider"}
                  : std::vector<std::string>{};
    EXPECT_EQ(where, expected) << c.body << " " << c.children;
  }
}

// A node's place in its template's space is read off the JSON; the path is split into
// names that must live as long as the walk does. Names long enough to be kept on the heap
// show it: the walk's own strings would otherwise land where they were.
TEST_F(TemplateTest, NodePositionsComposeTheWayDownLongNamesIncluded) {
  const std::string outer = "AJointWhoseNameIsLongerThanAnyShortString";
  const std::string inner = "TheEndOfThePieceWithAnotherLongName";
  const Json root = Json::parse(R"({"name": "Piece", "position": [100, 100, 100], "children": [
      {"name": ")" + outer + R"(", "position": [1, 2, 3], "scale": [2, 2, 2], "children": [
          {"name": ")" + inner + R"(", "position": [0, 0, 5]}]}]})");
  struct Case {
    std::string path;
    std::optional<Vector3> position;
  };
  // The root's own position of 100 does not count, since positions are in the root's space. The
  // inner node lies at 5 along z under a scale of 2, so z is 3 + 2 * 5 = 13. A missing node gives
  // no position instead of a partial one.
  const Case cases[] = {
      {outer, Vector3(1, 2, 3)},
      {outer + "/" + inner, Vector3(1, 2, 13)},
      {outer + "/Missing", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Vector3> found = FindTemplateNodePosition(root, Json{{"$node", c.path}});
    // Asserted first, so that c.position may be dereferenced below whenever found holds a value.
    ASSERT_EQ(found.has_value(), c.position.has_value()) << c.path;
    if (found) {
      EXPECT_FLOAT_EQ(found->x, c.position->x) << c.path;
      EXPECT_FLOAT_EQ(found->y, c.position->y) << c.path;
      EXPECT_FLOAT_EQ(found->z, c.position->z) << c.path;
    }
  }
}

// A check across nodes: the bar's fill must carry a collider of a radius of at least 1, as
// a component that lays out its children could require a fixed column count of its grid.
TEST_F(TemplateTest, TemplateChecksSeeTheComponentsAFieldPointsAt) {
  // The check is registered for the type and not for this fixture, so it would still run in later
  // tests. The destructor replaces it with an empty one, also when a failed ASSERT leaves the test
  // early.
  struct Unset {
    ~Unset() { SetTemplateCheck<HealthBar>([](const Json&, const Json&, CheckContext&) {}); }
  } unset;
  SetTemplateCheck<HealthBar>([](const Json& component, const Json& root, CheckContext& ctx) {
    // The field is optional, so a component without it has nothing to check.
    if (!component.contains("body")) return;
    const Json* body = FindTemplateComponent<SphereCollider>(root, component["body"]);
    // A collider that does not state its radius is taken as 0.5 and so counts as too small. The
    // pointer given is relative to the component, and the report puts "/components/0" in front of
    // it.
    if (body == nullptr) ctx.Error("/body", "a node with a sphere collider", "none");
    else if (body->value("radius", 0.5f) < 1) ctx.Error("/body", "a collider of radius 1 or more", "less");
  });
  ASSERT_TRUE(db.LoadFromMemory({
      {"ui/small", R"({"$type": "Template", "components": [{"$type": "HealthBar", "body": {"$node": "Body"}}],
          "children": [{"name": "Body", "components": [{"$type": "SphereCollider", "radius": 0.5}]}]})"},
      {"ui/plain", R"({"$type": "Template", "components": [{"$type": "HealthBar", "body": {"$node": "Body"}}],
          "children": [{"name": "Body"}]})"},
      {"ui/big", R"({"$type": "Template", "components": [{"$type": "HealthBar", "body": {"$node": "Body"}}],
          "children": [{"$ref": "ui/ball", "name": "Body"}]})"},
      {"ui/ball", R"({"$type": "Template", "components": [{"$type": "SphereCollider", "radius": 2}]})"},
  }));
  std::vector<std::string> where;
  for (auto& e : ValidateTemplates(db)) where.push_back(e.file + ":" + e.pointer + " " + e.expected);
  // Sorted so that the comparison does not depend on the order in which the files are visited.
  std::sort(where.begin(), where.end());
  // The big template passes because its collider, of radius 2, is found through the nested one.
  // For the plain one the report holds the general handle error and not the message of the check
  // above.
  EXPECT_EQ(where, (std::vector<std::string>{"ui/plain.json:/components/0/body a node with a SphereCollider",
                                             "ui/small.json:/components/0/body a collider of radius 1 or more"}))
      << ::testing::PrintToString(where);
}

}  // namespace
