/*
 * Checks the node tree: when components wake and sleep with their parents, in what order graphics
 * are drawn, and how positions follow parents, anchors and grids. Most expectations are exact
 * numbers that follow from the canvas size and the Place of a node. The lifecycle test reads the
 * fixture's log, which Witness writes to, while the drawing test walks the list that
 * engine.Frame() returns.
 */
#include "engine/bind.h"
#include "engine/drawing/graphic.h"
#include "engine/drawing/image.h"
#include "support/stage_test.h"

namespace gorvik {
namespace {

using NodeTest = StageTest;

// Writes its lifecycle calls into a log owned by the test, which has to outlive it. Fixed steps
// are counted instead, because they do not come once per frame and would make the log depend on
// timing.
struct Witness : Component {
  explicit Witness(std::string& log) : log(log) {}

  void OnEnable() override { log += "enable "; }
  void Start() override { log += "start "; }
  void FixedUpdate() override { ++fixedSteps; }
  void Update() override { log += "update "; }
  void OnDisable() override { log += "disable "; }

  std::string& log;
  int fixedSteps = 0;
};

TEST_F(NodeTest, AComponentLivesWithAllItsParentsAndStartsOnce) {
  Node& page = engine.canvas().AddChild();
  page.SetActive(false);
  // The witness sits one level below the page, so it is switched by a parent and never directly.
  auto& witness = page.AddChild().Add<Witness>(log);
  Frames(1);
  EXPECT_EQ(TakeLog(), "");

  // The second round has no start, as that comes once in a component's life. The frame run after
  // hiding adds no update.
  for (const char* expected : {"enable start update disable ", "enable update disable "}) {
    page.SetActive(true);
    Frames(1);
    page.SetActive(false);
    Frames(1);
    EXPECT_EQ(TakeLog(), expected);
  }

  witness.node().SetParent(engine.canvas());
  // Earlier frames may have counted steps already, so the second measured here begins at zero.
  witness.fixedSteps = 0;
  Frames(kFramesPerSecond);
  EXPECT_EQ(witness.fixedSteps, 50);
}

// As the fever's title stands in front of the coins that fly over the play field, behind the controls, and
// stays in sight over the field while the controls are hidden.
TEST_F(NodeTest, AWorldNodeDrawnWithACanvasNodeComesInItsPlaceOrOverTheWorldWhileItIsHidden) {
  const auto solid = [](Node& parent) -> const Image& {
    auto& image = parent.AddChild(Place::Sized(10, 10)).Add<Image>();
    image.solid = true;
    return image;
  };
  const Image& ground = solid(engine.world());
  Node& title = engine.world().AddChild();
  const Image& letters = solid(title);
  const Image& tree = solid(engine.world());
  const Image& coin = solid(engine.canvas());
  Node& layer = engine.canvas().AddChild(Place::Fill());
  auto& fade = layer.Add<CanvasGroup>();
  const Image& button = solid(layer);
  title.drawnWith = &layer;

  struct Case {
    float layerAlpha;
    std::vector<const Graphic*> order;
    float lettersAlpha;
  };
  // At alpha 0.5 the letters leave their place between ground and tree, come just before the
  // layer's button and take on its 0.5. At alpha 0 the button is not drawn at all, and the letters
  // follow the last world graphic, below the coin, at their own alpha of 1.
  for (const Case& seen : {Case{0.5f, {&ground, &tree, &coin, &letters, &button}, 0.5f},
                           Case{0, {&ground, &tree, &letters, &coin}, 1}}) {
    fade.alpha = seen.layerAlpha;
    std::vector<const Graphic*> order;
    float lettersAlpha = 0;
    for (const DrawnGraphic& drawn : engine.Frame()) {
      order.push_back(drawn.graphic);
      if (drawn.graphic == &letters) lettersAlpha = drawn.alpha;
    }
    EXPECT_EQ(order, seen.order) << seen.layerAlpha;
    EXPECT_EQ(lettersAlpha, seen.lettersAlpha) << seen.layerAlpha;
  }
}

TEST_F(NodeTest, ReparentingCanKeepTheWorldPose) {
  Node& bin = engine.world().AddChild(Place::Center(3, -2, 0, 0));
  bin.SetScale(0.25f);
  bin.SetRotation(90);
  Node& item = engine.world().AddChild(Place::Center(1, 1, 0, 0));
  item.SetRotation(30);
  item.SetScale({1, 0.5f});
  // A point away from the item's origin is compared, so that a wrong rotation or scale shows as
  // well as a wrong position.
  const Vec2 corner = item.toWorld().Apply({1, 1});

  item.SetParentKeepingWorldPose(bin);

  EXPECT_LT((item.toWorld().Apply({1, 1}) - corner).Length(), 1e-4f);
  bin.SetLocalPosition({4, -2});
  // The bin moved by 1 in x, so the item goes from (1, 1) to (2, 1): it really hangs on its new
  // parent.
  EXPECT_LT((item.position() - Vec2{2, 1}).Length(), 1e-4f);
}

TEST_F(NodeTest, TheCanvasGrowsWithTheWindowAndAnchoredNodesFollow) {
  const Node& bar = engine.canvas().AddChild(Place::TopBar(10, 100, 20));
  const Node& corner = engine.canvas().AddChild(Place::BottomRight(10, 20, 50, 60));
  const struct {
    Vec2 window;
    Vec2 canvas;
  } kCases[] = {{{540, 960}, {720, 1280}}, {{540, 1200}, {720, 1600}}, {{480, 640}, {960, 1280}}};
  // The canvas is the window divided by the smaller of width / 720 and height / 1280. For 480 by
  // 640 that is 0.5, hence 960 by 1280: the spare room widens the canvas.
  for (const auto& [window, canvas] : kCases) {
    engine.SetWindowSize(window);
    EXPECT_EQ(bar.WorldRect().min, (Vec2{20, canvas.y - 110}));
    EXPECT_EQ(bar.WorldRect().max, canvas - (Vec2{20, 10}));
    EXPECT_EQ(corner.WorldRect().min, (Vec2{canvas.x - 60, 20}));
  }
}

TEST_F(NodeTest, AGridLinesUpItsActiveChildrenAndGrowsDownward) {
  auto& grid = engine.canvas().AddChild(Place::TopLeft(0, 0, 210, 0).WithPivot({0.5f, 1})).Add<LayoutGroup>();
  grid.columns = 2;
  grid.spacing = {10, 10};
  grid.align = Align::Start;
  grid.fitsHeight = true;
  for (int i = 0; i < 4; ++i) grid.node().AddChild(Place::Sized(100, 50));
  // A hidden child leaves no gap: child 2 moves up into the second column and child 3 begins the
  // second row.
  grid.node().child(1).SetActive(false);

  grid.Rebuild();

  // Two rows of 50 and a gap of 10. Child 3 is centred 50 + 10 + 25 = 85 below the top at 1280, so
  // at 1195.
  EXPECT_EQ(grid.node().size().y, 110);
  EXPECT_EQ(grid.node().child(2).position(), (Vec2{160, 1255}));
  EXPECT_EQ(grid.node().child(3).position(), (Vec2{50, 1195}));
}

struct Tab : Component {
  Button* myBtn = nullptr;
};

struct Menu : Component {
  std::vector<Tab*> tabs;
};

TEST_F(NodeTest, AWidgetIsNamedAfterTheFieldsThatLeadToIt) {
  auto& menu = engine.canvas().Add<Menu>();
  for (int i = 0; i < 2; ++i) {
    auto& tab = engine.canvas().AddChild().Add<Tab>();
    // The button is bound to its tab before the tab is bound to the menu, yet its path has to
    // begin at the menu.
    BIND(tab, myBtn, tab.node().Add<Button>());
    BIND_NEXT(menu, tabs, tab);
  }
  // The type and field names above are part of this string, so renaming them changes it.
  EXPECT_EQ(menu.tabs[1]->myBtn->Path(), "Menu.tabs[1].myBtn");
}

}  // namespace
}  // namespace gorvik
