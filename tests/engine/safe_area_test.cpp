#include "engine/widgets/safe_area.h"
#include "support/stage_test.h"

namespace gorvik {
namespace {

using SafeAreaTest = StageTest;

// A desktop window has no cut-outs, whatever its shape.
TEST_F(SafeAreaTest, WithoutCutOutsTheNodeSpansTheWholeScreen) {
  for (const Vec2 window : {Vec2{540, 960}, Vec2{1080, 1920}, Vec2{1200, 900}}) {
    engine.SetWindowSize(window);
    Node& layer = engine.canvas().AddChild(Place::Center(40, -30, 300, 200));
    layer.Add<SafeArea>();
    Frames(1);
    EXPECT_EQ(layer.place().anchorMin, (Vec2{0, 0}));
    EXPECT_EQ(layer.place().anchorMax, (Vec2{1, 1}));
  }
}

}  // namespace
}  // namespace gorvik
