/*
 * Checks how a line places itself between two other nodes: its position is their midpoint, its
 * width their distance and its rotation the angle from the left end to the right one. The tests
 * move or hide the ends, run a frame and read the pose back from the line's node.
 */
#include "engine/widgets/line_connector.h"
#include "support/stage_test.h"

namespace gorvik {
namespace {

class LineConnectorTest : public StageTest {
 protected:
  // The ends are siblings of the line, so the local positions of all three are in the same space.
  LineConnector& Connect(Vec2 first, Vec2 second) {
    Node& strip = engine.canvas().AddChild(Place::Sized(600, 600));
    auto& line = strip.AddChild(Place::Sized(10, 10)).Add<LineConnector>();
    line.object1 = &strip.AddChild(Place::Center(first.x, first.y, 0, 0));
    line.object2 = &strip.AddChild(Place::Center(second.x, second.y, 0, 0));
    return line;
  }

  static void ExpectLine(const LineConnector& line, Vec2 middle, float length, float degrees) {
    const Node& node = line.node();
    EXPECT_NEAR(node.localPosition().x, middle.x, 1e-3f);
    EXPECT_NEAR(node.localPosition().y, middle.y, 1e-3f);
    EXPECT_NEAR(node.size().x, length, 1e-3f);
    EXPECT_EQ(node.size().y, LineConnector::kThickness);
    EXPECT_NEAR(node.rotation(), degrees, 1e-3f);
  }
};

TEST_F(LineConnectorTest, LiesBetweenItsEndsAndTakesTheLeftOneFirst) {
  struct Case {
    Vec2 first, second, middle;
    float length, degrees;
  };
  // The fourth case is measured from (0, 0) to (30, -40), as the left end comes first: length 50,
  // angle -53.13 degrees.
  const Case cases[] = {
      {{-100, 0}, {100, 0}, {0, 0}, 200, 0},
      {{100, 50}, {-100, 50}, {0, 50}, 200, 0},
      {{0, 0}, {30, 40}, {15, 20}, 50, 53.1301f},
      {{30, -40}, {0, 0}, {15, -20}, 50, 126.8699f - 180},
      // The same x: straight up, whichever end is lower.
      {{20, 100}, {20, -100}, {20, 0}, 200, 90},
  };
  for (const Case& c : cases) {
    LineConnector& line = Connect(c.first, c.second);
    Frames(1);
    SCOPED_TRACE(testing::Message() << c.first.x << "," << c.first.y << " to " << c.second.x << ","
                                    << c.second.y);
    ExpectLine(line, c.middle, c.length, c.degrees);
    // The swap shows outside the line too: object1 itself then points at the left end, whichever
    // was given first.
    EXPECT_LE(line.object1->localPosition().x, line.object2->localPosition().x);
  }
}

TEST_F(LineConnectorTest, FollowsItsEndsWhileBothAreShownAndKeepsItsAngleWhereTheyMeet) {
  LineConnector& line = Connect({-50, -50}, {50, 50});
  Frames(1);
  ExpectLine(line, {0, 0}, 141.421f, 45);

  line.object2->SetLocalPosition({50, -50});
  Frames(1);
  ExpectLine(line, {0, -50}, 100, 0);

  // With one end hidden the line keeps its last pose, even though the other end moves.
  line.object2->SetActive(false);
  line.object1->SetLocalPosition({-200, 0});
  Frames(2);
  ExpectLine(line, {0, -50}, 100, 0);

  line.object2->SetActive(true);
  line.object1->SetLocalPosition({0, 0});
  line.object2->SetLocalPosition({0, 100});
  Frames(1);
  ExpectLine(line, {0, 50}, 100, 90);
  // Two ends at one point give no direction, so the 90 degrees of the frame before must survive.
  line.object2->SetLocalPosition({0, 0});
  Frames(1);
  ExpectLine(line, {0, 0}, 0, 90);
}

}  // namespace
}  // namespace gorvik
