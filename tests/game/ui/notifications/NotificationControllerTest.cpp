// The badge controllers on their own: the first group that holds shows its icons and the
// later groups are not asked; controllers and clients link into a tree whatever order they
// are enabled in, and a change runs up it at once; the count view counts the watched
// clients; a trigger's subscription ends with its controller; a timer of 0 runs at the
// shortest period; and a group without a condition never loads.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/GameModule.h"
#include "game/ui/notifications/NotificationController.h"
#include "game/ui/notifications/NotificationIcon.h"
#include "game/ui/notifications/NotificationParts.h"
#include "tests/support/EngineFixture.h"

namespace varnok::test {
namespace {

class TestClient : public engine::Component, public NotificationClient {};

// Holds while `holds` is set, counting how often it is asked.
class TestCondition : public Notification_Condition {
 public:
  explicit TestCondition(bool holds) : holds(holds) {}
  bool IsAvail(const NotificationController&) const override {
    ++asked;
    return holds;
  }
  bool holds;
  mutable int asked = 0;
};

class NotificationControllerTest : public EngineFixture {
 protected:
  engine::GameObject* Node(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name);
    if (parent != nullptr) object->transform()->SetParent(parent->transform(), false);
    return object;
  }
  NotificationIcon* Icon(engine::GameObject* parent) {
    engine::GameObject* object = Node("Icon", parent);
    auto* icon = object->AddComponent<NotificationIcon>();
    icon->text = Node("Text", object)->AddComponent<engine::Text>();
    object->SetActive(false);
    return icon;
  }
  NotificationController* Controller(engine::GameObject* on, engine::GameObject* follow,
                                     std::vector<NotificationIconGroup> groups) {
    auto* controller = on->AddComponent<NotificationController>();
    controller->followObj = follow;
    controller->iconGroups = std::move(groups);
    // Linking happens on enabling: fields set, enable it again.
    on->SetActive(false);
    on->SetActive(true);
    return controller;
  }
  void Frames(int n) { Step(1.0f / 60, n); }
  static bool On(const NotificationIcon* icon) { return icon->gameObject()->activeSelf(); }
  static std::string TextOf(const NotificationIcon* icon) { return icon->text->text; }
};

TEST_F(NotificationControllerTest, TheFirstGroupThatHoldsShowsItsIconsAndLaterGroupsAreNotAsked) {
  engine::GameObject* badge = Node("Badge");
  NotificationIcon* a = Icon(badge);
  NotificationIcon* b = Icon(badge);
  NotificationIcon* shared = Icon(badge);
  auto merge = std::make_shared<TestCondition>(true);
  auto upgrade = std::make_shared<TestCondition>(true);
  NotificationController* nc = Controller(badge, nullptr, {{{a, shared}, merge, nullptr}, {{b, shared}, upgrade, nullptr}});
  Frames(2);  // the first check comes a frame after the start
  EXPECT_TRUE(On(a));
  EXPECT_TRUE(On(shared));
  EXPECT_FALSE(On(b));
  EXPECT_EQ(upgrade->asked, 0);
  EXPECT_TRUE(nc->NotificationVisible());
  EXPECT_EQ(TextOf(a), "!");  // the icon's own simple view

  merge->holds = false;
  nc->CheckIcons();
  EXPECT_FALSE(On(a));
  EXPECT_TRUE(On(b));
  EXPECT_TRUE(On(shared));  // hidden by the first group, shown by the one that holds
  upgrade->holds = false;
  nc->CheckIcons();
  EXPECT_FALSE(On(b) || On(shared) || On(a));
  EXPECT_FALSE(nc->NotificationVisible());
}

TEST_F(NotificationControllerTest, ControllersLinkIntoATreeInAnyOrderAndAChangeRunsUpAtOnce) {
  // tab (parent badge) follows the page; the page holds a button badge over two clients.
  engine::GameObject* tab = Node("Tab");
  engine::GameObject* page = Node("Page");
  engine::GameObject* button = Node("Button", page);
  TestClient* first = Node("Client1", button)->AddComponent<TestClient>();
  TestClient* second = Node("Client2", button)->AddComponent<TestClient>();
  NotificationIcon* tabIcon = Icon(tab);
  NotificationIcon* buttonIcon = Icon(button);
  auto count = std::make_shared<Notification_IconView_Count>();
  NotificationController* parent =
      Controller(tab, page, {{{tabIcon}, std::make_shared<Notification_Condition_Any>(), nullptr}});
  NotificationController* child =
      Controller(button, button, {{{buttonIcon}, std::make_shared<Notification_Condition_Any>(), count}});
  Frames(2);
  const auto follows = [](const NotificationController* c, const INotificationClient* client) {
    for (const NotificationClientRef& ref : c->Follow())
      if (ref.get() == client) return true;
    return false;
  };
  ASSERT_EQ(child->Follow().size(), 2u);
  EXPECT_TRUE(follows(parent, child));  // enabled after the parent, it still joined it
  EXPECT_FALSE(On(tabIcon));

  second->SetNotificationVisible(true);
  EXPECT_TRUE(On(buttonIcon));
  EXPECT_EQ(TextOf(buttonIcon), "1");
  EXPECT_TRUE(On(tabIcon));
  first->SetNotificationVisible(true);
  EXPECT_EQ(TextOf(buttonIcon), "2");
  first->SetNotificationVisible(false);
  second->SetNotificationVisible(false);
  EXPECT_FALSE(On(buttonIcon));
  EXPECT_FALSE(On(tabIcon));

  // Disabled, the child leaves the tree: the parent and the child's clients forget it.
  button->SetActive(false);
  EXPECT_FALSE(follows(parent, child));
  const NotificationObserverRef childRef(child);
  const auto observes = [&](const TestClient* client) {
    const auto& observers = const_cast<TestClient*>(client)->NotificationObservers();
    return std::count(observers.begin(), observers.end(), childRef);
  };
  EXPECT_EQ(observes(first), 0);
  button->SetActive(true);
  EXPECT_TRUE(follows(parent, child));
  EXPECT_EQ(observes(first), 1);  // linked again once, not twice
}

TEST_F(NotificationControllerTest, IconViewsDressTheIconAndTheCountShowsZeroWhenAnotherConditionHolds) {
  engine::GameObject* badge = Node("Badge");
  NotificationIcon* icon = Icon(badge);
  icon->icon = Node("Picture", icon->gameObject())->AddComponent<engine::Image>();
  auto condition = std::make_shared<TestCondition>(true);
  NotificationController* nc = Controller(badge, nullptr, {{{icon}, condition, std::make_shared<Notification_IconView_Count>()}});
  Frames(2);
  EXPECT_TRUE(On(icon));
  EXPECT_EQ(TextOf(icon), "0");

  auto picture = std::make_shared<Notification_IconView_Icon>();
  picture->tex = std::make_shared<engine::Sprite>();
  nc->iconGroups[0].iconView = picture;
  nc->CheckIcons();
  EXPECT_FALSE(icon->text->gameObject()->activeSelf());
  EXPECT_TRUE(icon->icon->gameObject()->activeSelf());
  EXPECT_EQ(icon->icon->sprite, picture->tex);

  auto simple = std::make_shared<Notification_IconView_Simple>();
  simple->text = "new";
  nc->iconGroups[0].iconView = simple;
  nc->CheckIcons();
  EXPECT_TRUE(icon->text->gameObject()->activeSelf());
  EXPECT_FALSE(icon->icon->gameObject()->activeSelf());
  EXPECT_EQ(TextOf(icon), "new");
}

TEST_F(NotificationControllerTest, ATimerOfZeroRunsAtTheShortestPeriodAndEndsWithItsController) {
  engine::GameObject* badge = Node("Badge");
  auto condition = std::make_shared<TestCondition>(false);
  NotificationController* nc = Controller(badge, nullptr, {{{Icon(badge)}, condition, nullptr}});
  auto timer = std::make_shared<Notification_Trigger_Timer>();
  timer->timer = 0;
  nc->trigger = timer;
  Step(0.01f, 100);  // one second in frames of 10 ms
  const int perSecond = condition->asked;
  EXPECT_GE(perSecond, static_cast<int>(1 / NotificationController::kMinTimer) - 2);
  EXPECT_LE(perSecond, static_cast<int>(1 / NotificationController::kMinTimer) + 2);
  engine::DestroyImmediate(badge);
  Step(0.01f, 100);
  EXPECT_EQ(condition->asked, perSecond);
}

TEST(NotificationContent, AGroupWithoutAConditionIsALoadError) {
  RegisterGameTypes();
  const auto badge = [](const std::string& group) {
    return R"({"$type": "Template", "name": "Badge", "components": [
      {"$type": "NotificationController", "iconGroups": [)" + group + R"(]}]})";
  };
  for (const bool withCondition : {true, false}) {
    engine::AssetDatabase db;
    const std::string group = withCondition ? R"({"condition": {"$type": "Notification_Condition_Any"}})"
                                            : R"({"condition": null})";
    ASSERT_TRUE(db.LoadFromMemory({{"ui/badge", badge(group)}})) << db.ErrorReport();
    std::string report;
    for (const engine::AssetError& e : engine::ValidateTemplates(db)) report += e.ToString() + "\n";
    if (withCondition) EXPECT_EQ(report, "");
    else EXPECT_NE(report.find("/iconGroups/0/condition"), std::string::npos) << report;
  }
}

}  // namespace
}  // namespace varnok::test
