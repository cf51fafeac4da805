#pragma once
// The chapter packs: a carousel of reward bundles, each offered while its condition holds
// and taken once. The carousel shows the packs still available, first to last, and slides
// a page in from the side for the next or the previous one. Each page's button takes its
// own pack, also while the pages slide; a pack already taken, or no longer offered, is
// never granted again.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"
#include "game/battle/flow/TRewardData.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace varnok {

class Condition;

struct ChapterPack {
  std::string title;
  std::shared_ptr<engine::Sprite> back;
  std::vector<TRewardData> reward;      // random currencies allowed
  std::shared_ptr<Condition> condition;  // offered only while it holds; null: always
};

// A page of the carousel.
class Shop_ChapterPack_Page : public engine::Component {
 public:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Transform> holder;  // the reward icons
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> back;
};

class Shop_ChapterPack : public engine::Component {
 public:
  std::vector<ChapterPack> packs;  // a pack's position here is its saved index
  float tabOffset = 1000;
  float tabSwitchTime = 0.5f;
  engine::Ref<engine::Button> buttonPrev;
  engine::Ref<engine::Button> buttonNext;
  engine::TemplateRef pageTemplate;
  engine::TemplateRef iconTemplate;
  engine::Ref<engine::Transform> pageHolder;

  // Every live panel, in the order they were made.
  static std::vector<Shop_ChapterPack*> Instances();

  // The positions of the packs not yet taken whose condition holds, in list order.
  std::vector<int> AvailPacks() const;
  // The shown pack's place among the available ones.
  int SelectPack() const { return _selectPack; }
  engine::GameObject* CurrentPage() const { return currentPage_.get(); }

  // Back to the first available pack (the panel keeps its page when none is left).
  void UpdateContent();
  void OnButton_Next() { Slide(+1); }
  void OnButton_Prev() { Slide(-1); }
  // Takes the pack at `position` if it is still available: its rewards rolled, granted,
  // recorded, shown.
  void OnButton_Buy(int position);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::GameObject* CreatePage(int position);
  void Slide(int step);
  engine::Routine SlideCrt(int step, engine::Vector3 offset);
  void UpdateArrows(bool shown);

  int _selectPack = 0;
  engine::Ref<engine::GameObject> currentPage_;
  engine::Ref<engine::GameObject> incomingPage_;
  engine::RoutineHandle slide_;
};

}  // namespace varnok
