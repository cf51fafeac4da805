// Handles written as scene paths: they reach objects other templates build, later.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/templates/PathRef.h"
#include "engine/templates/Template.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// The two fields cover both kinds of lookup: a path to the node itself, and a path to a component
// on that node.
struct Pointer : Component {
  PathRef<GameObject> target;
  PathRef<SphereCollider> body;
};

class PathRefTest : public varnok::test::EngineFixture {
 protected:
  PathRefTest() {
    RegisterEngineTypes();
    // The names given here are the ones the JSON below uses for "$type" and for the fields, so
    // both must change together.
    Describe<Pointer>("Pointer").Base<Component>().Field("target", &Pointer::target).Field("body", &Pointer::body);
  }
  // Clears the global pointer while db is still alive, since members are destroyed after this body
  // runs.
  ~PathRefTest() override { SetTemplateDatabase(nullptr); }

  // Returns void because ASSERT_TRUE needs it; a failed load leaves before the database is
  // installed.
  void Load(std::vector<std::pair<std::string, std::string>> files) {
    ASSERT_TRUE(db.LoadFromMemory(files)) << db.ErrorReport();
    SetTemplateDatabase(&db);
  }

  AssetDatabase db;
};

const char* kPointer = R"({"$type": "Template", "name": "Hint",
  "components": [{"$type": "Pointer", "target": {"$path": "Screen/Panel/Button"}, "body": {"$path": "Screen/Panel"}}]})";
const char* kScreen = R"({"$type": "Template", "name": "Screen",
  "children": [{"name": "Panel", "components": [{"$type": "SphereCollider"}], "children": [{"name": "Button"}]}]})";

TEST_F(PathRefTest, ResolvesWhatAnotherTemplateBuildsLaterAndFollowsARebuild) {
  Load({{"ui/hint", kPointer}, {"ui/screen", kScreen}});
  Pointer* hint = Instantiate("ui/hint")->GetComponent<Pointer>();
  EXPECT_EQ(hint->target.get(), nullptr);  // nothing there yet, and that is no error

  GameObject* screen = Instantiate("ui/screen");  // "Screen(Clone)" matches "Screen"
  GameObject* button = screen->transform()->Find("Panel/Button")->gameObject();
  // The reference was read as null above, so that miss was not remembered: get() finds the button
  // once it exists.
  EXPECT_EQ(hint->target.get(), button);
  EXPECT_EQ(hint->body.get(), screen->transform()->Find("Panel")->gameObject()->GetComponent<SphereCollider>());

  // Switched off it is still found: a hidden screen's button is still its button.
  screen->SetActive(false);
  EXPECT_EQ(hint->target.get(), button);

  DestroyImmediate(screen);
  EXPECT_EQ(hint->target.get(), nullptr);
  GameObject* rebuilt = Instantiate("ui/screen");
  // The rebuilt button is a different object at the same path, so the reference follows the path
  // and not the first object found.
  EXPECT_EQ(hint->target.get(), rebuilt->transform()->Find("Panel/Button")->gameObject());
}

TEST_F(PathRefTest, ANodeWithoutTheWantedComponentReadsAsNullAndClonesKeepThePath) {
  Load({{"ui/hint", R"({"$type": "Template", "name": "Hint",
          "components": [{"$type": "Pointer", "body": {"$path": "Screen/Panel/Button"}}]})"},
        {"ui/screen", kScreen}});
  Pointer* hint = Instantiate("ui/hint")->GetComponent<Pointer>();
  Instantiate("ui/screen");
  // The Button node exists, but only its parent Panel carries a SphereCollider, and the lookup
  // does not climb to it.
  EXPECT_EQ(hint->body.get(), nullptr);
  // The template leaves target out, which is allowed and differs from writing an empty path.
  EXPECT_TRUE(hint->target.empty());
  Pointer* copy = Clone(*hint->gameObject())->GetComponent<Pointer>();
  EXPECT_EQ(copy->body.path(), "Screen/Panel/Button");
}

TEST_F(PathRefTest, AnythingButANonEmptyPathIsRefusedAtLoad) {
  ASSERT_TRUE(db.LoadFromMemory({{"ui/bad", R"({"$type": "Template", "components": [
      {"$type": "Pointer", "target": "Screen/Panel", "body": {"$path": ""}}]})"}}));
  std::vector<std::string> where;
  for (const AssetError& e : ValidateTemplates(db)) where.push_back(e.pointer);
  // Loading succeeds and validation reports both fields: target is a bare string rather than a
  // "$path" object, and body has an empty path.
  EXPECT_EQ(where, (std::vector<std::string>{"/components/0/target", "/components/0/body"}));
}

}  // namespace
