#include "ui/bouncing_image.h"

#include <cmath>

#include "support/stage_test.h"

namespace gorvik {
namespace {

class BouncingImageTest : public StageTest {
 protected:
  BouncingImage& Drift() {
    auto& image = engine.canvas().AddChild(Place::Sized(100, 100)).Add<BouncingImage>();
    image.canvas = &engine.canvas();
    Frames(1);
    return image;
  }

  // Half the canvas, less the margin.
  Vec2 Reach() const { return (engine.canvasSize() - Vec2{200, 200}) / 2; }
};

TEST_F(BouncingImageTest, StartsInARandomDirectionOfLengthOne) {
  for (int i = 0; i < 20; ++i) EXPECT_NEAR(Drift().direction.Length(), 1, 1e-5f);
}

// Each draw is fresh, so an image may leave an edge at once or stay on it for a frame or more, but it never
// stays on it in the direction that brought it there, and never passes it.
TEST_F(BouncingImageTest, AnImageAtAnEdgeStaysInsideAndIsTurnedUntilItLeaves) {
  BouncingImage& image = Drift();
  const Vec2 reach = Reach();
  for (const Vec2 edge : {Vec2{reach.x - 1, 0}, Vec2{0, -reach.y + 1}, Vec2{-reach.x + 1, reach.y - 1}}) {
    image.node().SetAnchoredPosition(edge);
    image.direction = edge / edge.Length();
    Vec2 before = image.direction;
    int framesOnTheEdge = 0;
    for (int frame = 0; frame < 40; ++frame) {
      Frames(1);
      const Vec2 at = image.node().anchoredPosition();
      ASSERT_LE(std::abs(at.x), reach.x);
      ASSERT_LE(std::abs(at.y), reach.y);
      if (std::abs(at.x) < reach.x && std::abs(at.y) < reach.y) break;
      ++framesOnTheEdge;
      EXPECT_NE(image.direction, before);
      EXPECT_NEAR(image.direction.Length(), 1, 1e-5f);
      before = image.direction;
    }
    EXPECT_GE(framesOnTheEdge, 1);
    EXPECT_LT(framesOnTheEdge, 40);
  }
}

}  // namespace
}  // namespace gorvik
