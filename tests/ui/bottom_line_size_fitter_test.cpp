/*
 * Checks that the fitter makes each tab's button two units wider than an equal share of the bar,
 * both at the start and after the bar changes size. Bar builds the tabs and registers them with
 * the fitter, and WidthOf measures the button rather than the tab around it.
 */
#include "ui/bottom_line_size_fitter.h"

#include "support/stage_test.h"
#include "ui/bottom_menu_button.h"

namespace gorvik {
namespace {

class BottomLineSizeFitterTest : public StageTest {
 protected:
  // A bar of `count` equal columns, each a tab whose button fills it.
  BottomLineSizeFitter& Bar(int count, float width) {
    bar_ = &engine.canvas().AddChild(Place::Center(0, 0, width, 100));
    auto& fitter = bar_->Add<BottomLineSizeFitter>();
    for (int column = 0; column < count; ++column) {
      Node& node = bar_->AddChild(Place::Column(column, count));
      auto& tab = node.Add<BottomMenuButton>();
      tab.myBtn = &node.AddChild(Place::Fill()).Add<Button>();
      fitter.buttons.push_back(&tab);
    }
    return fitter;
  }

  static float WidthOf(const BottomMenuButton* tab) { return tab->myBtn->node().size().x; }

  Node* bar_ = nullptr;
};

TEST_F(BottomLineSizeFitterTest, EachTabIsTwoUnitsWiderThanItsShare) {
  struct Case {
    int count;
    float width;
    float tabWidth;
  };
  // The equal shares are 1000 / 5 = 200, 720 / 6 = 120 and 300 / 1 = 300, each with 2 added.
  for (const Case& bar : {Case{5, 1000, 202}, Case{6, 720, 122}, Case{1, 300, 302}}) {
    BottomLineSizeFitter& fitter = Bar(bar.count, bar.width);
    fitter.OnStart();
    for (const BottomMenuButton* tab : fitter.buttons) {
      EXPECT_FLOAT_EQ(WidthOf(tab), bar.tabWidth) << bar.count << " on " << bar.width;
      EXPECT_FLOAT_EQ(tab->myBtn->node().size().y, 100);
    }
  }
}

TEST_F(BottomLineSizeFitterTest, TheWidthsFollowTheBar) {
  BottomLineSizeFitter& fitter = Bar(5, 1000);
  fitter.OnStart();
  // OnStart is not called again, so the fitter has to follow the new size by itself: 2000 / 5 + 2
  // = 402.
  bar_->SetSize({2000, 100});
  EXPECT_FLOAT_EQ(WidthOf(fitter.buttons[4]), 402);
}

}  // namespace
}  // namespace gorvik
