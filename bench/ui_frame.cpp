// The UI's share of a frame on a busy screen of about 500 nodes (nested rows and columns,
// a scrolling list, a grid, tabs and a popup): the layout pass, one hit-test and the draw
// list, together and one by one, so layout or traversal regressions show between commits.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UITree.h"

using namespace engine;

namespace {

// A fixed screen, built once per benchmark by the constructor, whose parts can then be timed
// separately. Construction stays outside the timed loops, and the tree of 496 nodes does not
// change between iterations.
class Screen {
 public:
  Screen() {
    SetConsoleLogLevel(LogLevel::Warning);
    // The engine comes first because Node() creates each object in its scene.
    engine_ = std::make_unique<Engine>(EngineOptions{std::make_shared<FakeClock>(), std::make_shared<FakeCalendar>()});
    Camera::SetScreenSize({1080, 1920});
    GameObject* canvas = Node("Canvas", nullptr);
    canvas->AddComponent<Canvas>();

    GameObject* root = Stretch("Screen", canvas);
    auto* column = root->AddComponent<VerticalLayoutGroup>();
    column->padding = {20, 20, 20, 20};
    column->spacing = 10;
    // Header, grid and tabs ask for 120 + 420 + 140 = 680 units of height, with 40 of padding and
    // 30 of spacing around them. The scroll area is the only row that asks for flexible height.
    column->childForceExpandHeight = false;

    GameObject* header = Node("Header", root);
    header->AddComponent<HorizontalLayoutGroup>()->spacing = 8;
    header->AddComponent<LayoutElement>()->SetPreferredHeight(120);
    for (int i = 0; i < 6; ++i) IconButton("Top" + std::to_string(i), header, false);

    GameObject* scrollNode = Node("Scroll", root);
    scrollNode->AddComponent<LayoutElement>()->SetFlexibleHeight(1);
    auto* scroll = scrollNode->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* viewport = Stretch("Viewport", scrollNode);
    viewport->AddComponent<Image>();
    GameObject* content = Node("Content", viewport);
    auto* contentRt = static_cast<RectTransform*>(content->transform());
    // Anchored along the viewport's top edge with the pivot at the top, so the height set by the
    // fitter extends downwards. Twenty rows of 90 with 19 gaps of 6 make 1,914 units.
    contentRt->SetAnchors({0, 1}, {1, 1});
    contentRt->SetPivot({0.5f, 1});
    auto* list = content->AddComponent<VerticalLayoutGroup>();
    list->spacing = 6;
    list->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->viewport = static_cast<RectTransform*>(viewport->transform());
    scroll->content = contentRt;
    for (int r = 0; r < 20; ++r) {
      GameObject* row = Node("Row" + std::to_string(r), content);
      row->AddComponent<HorizontalLayoutGroup>()->spacing = 4;
      row->AddComponent<LayoutElement>()->SetPreferredHeight(90);
      for (int c = 0; c < 5; ++c) IconButton("Cell" + std::to_string(c), row, true);
    }

    GameObject* grid = Node("Grid", root);
    auto* cells = grid->AddComponent<GridLayoutGroup>();
    cells->cellSize = {96, 96};
    cells->spacing = {8, 8};
    cells->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // 40 cells in 10 columns give 4 rows: 4 * 96 + 3 * 8 = 408 high, within the 420 asked for
    // below, and 10 * 96 + 9 * 8 = 1,032 wide, within the 1,040 left by the column's padding.
    cells->constraintCount = 10;
    grid->AddComponent<LayoutElement>()->SetPreferredHeight(420);
    for (int i = 0; i < 40; ++i) {
      GameObject* cell = Node("Item" + std::to_string(i), grid);
      cell->AddComponent<Image>();
      Image* fill = Stretch("Fill", cell)->AddComponent<Image>();
      fill->type = ImageType::Filled;
      fill->fillAmount = 0.5f;
    }

    GameObject* tabs = Node("Tabs", root);
    tabs->AddComponent<HorizontalLayoutGroup>();
    tabs->AddComponent<LayoutElement>()->SetPreferredHeight(140);
    for (int i = 0; i < 5; ++i) IconButton("Tab" + std::to_string(i), tabs, true);

    // A sibling of the main screen stretched over the same canvas, so the two overlap completely
    // and the hit-test point lies inside both.
    GameObject* popup = Stretch("Popup", canvas);
    popup->AddComponent<CanvasGroup>()->alpha = 0.9f;
    popup->AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);
    auto* buttons = popup->AddComponent<VerticalLayoutGroup>();
    buttons->padding = {200, 200, 300, 300};
    buttons->spacing = 4;
    for (int i = 0; i < 30; ++i) IconButton("Choice" + std::to_string(i), popup, false);

    canvasRt_ = static_cast<RectTransform*>(canvas->transform());
    tree_ = &UITree::Get();
    events_ = &UIEventSystem::Get();
    // One whole frame runs here, so first-frame work on the new objects is not charged to the
    // measured loops.
    engine_->Step(1.0f / 60);
  }

  // Marking the tree dirty each time makes every iteration pay for a layout pass; otherwise later
  // calls could find nothing left to do.
  void Layout() {
    tree_->MarkLayoutDirty();
    tree_->EnsureLayout();
  }
  GameObject* HitTest() { return events_->Raycast({540, 700}); }
  // The list is a member reused by each call, and emptying it first keeps commands() at the count
  // of a single frame.
  void Draw() {
    list_.Clear();
    BuildUIDrawList(engine_->scene(), list_);
  }
  size_t nodes() const { return nodes_; }
  // Zero until Draw() has run, so read it after the loop.
  size_t commands() const { return list_.commands.size(); }

 private:
  // Every object goes through here, which keeps nodes_ exact. Each is given a RectTransform at
  // creation, and the static_casts of transform() in this class rely on that. A null parent puts
  // the object at the scene's root.
  GameObject* Node(const std::string& name, GameObject* parent) {
    ++nodes_;
    return engine_->scene().CreateObject(name, parent ? parent->transform() : nullptr,
                                         std::make_unique<RectTransform>());
  }
  // Anchors on opposite corners with no size delta give the node its parent's rectangle. The
  // parents passed in carry no layout group that would place the child itself.
  GameObject* Stretch(const std::string& name, GameObject* parent) {
    GameObject* o = Node(name, parent);
    auto* rt = static_cast<RectTransform*>(o->transform());
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    return o;
  }
  // Adds two nodes, or three with a badge. Icon and badge are not raycast targets, which leaves
  // the button's own image to take the hit.
  void IconButton(const std::string& name, GameObject* parent, bool badge) {
    GameObject* b = Node(name, parent);
    b->AddComponent<Image>();
    b->AddComponent<Button>()->onClick.AddListener([] {});
    Image* icon = Stretch("Icon", b)->AddComponent<Image>();
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    if (badge) Node("Badge", b)->AddComponent<Image>()->raycastTarget = false;
  }

  // Declared first and therefore destroyed last, after the draw list. The raw pointers below it
  // own nothing.
  std::unique_ptr<Engine> engine_;
  RectTransform* canvasRt_ = nullptr;
  UITree* tree_ = nullptr;
  UIEventSystem* events_ = nullptr;
  DrawList list_;
  size_t nodes_ = 0;
};

// Layout runs before the hit-test and the draw list, as both work on the rectangles it places.
void BM_UIFrame(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) {
    screen.Layout();
    benchmark::DoNotOptimize(screen.HitTest());
    screen.Draw();
  }
  state.counters["nodes"] = static_cast<double>(screen.nodes());
  state.counters["commands"] = static_cast<double>(screen.commands());
}
BENCHMARK(BM_UIFrame)->Unit(benchmark::kMicrosecond);

void BM_UILayout(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) screen.Layout();
}
BENCHMARK(BM_UILayout)->Unit(benchmark::kMicrosecond);

// Nothing marks the layout dirty between iterations, so this times the raycast against the tree
// left by the constructor's frame.
void BM_UIHitTest(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) benchmark::DoNotOptimize(screen.HitTest());
}
BENCHMARK(BM_UIHitTest)->Unit(benchmark::kMicrosecond);

void BM_UIDrawList(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) screen.Draw();
}
BENCHMARK(BM_UIDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
