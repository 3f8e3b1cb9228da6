/*
 * Checks how circle and hexagon icons show two states: whether the outline is on and whether the
 * maximum is reached. Frame wires an Icon up by hand with distinct colours, and the test calls
 * SetOutLine and SetColor and reads back what changed on the box, the line and the mark.
 */
#include "research/labo_icon.h"

#include "engine/drawing/image.h"
#include "support/stage_test.h"

namespace gorvik {
namespace {

constexpr Color kPlain = Color::Hex(0x3366ff);
constexpr Color kMaximum = Color::Hex(0xffcc00);
constexpr Color kDull = Color::Hex(0x777777);
constexpr Color kWhite{1, 1, 1, 1};

class IconTest : public StageTest {
 protected:
  // The outline starts white, the same colour that a circle gets for an outline that is on, so a
  // test has to switch it off first to see a change. The mark starts hidden because SetColor(true)
  // on a hexagon has to show it.
  Icon& Frame(Icon::Type type) {
    Node& root = engine.canvas().AddChild();
    auto& frame = root.Add<Icon>();
    frame.type = type;
    frame.defaultBox = &root.AddChild().Add<Image>();
    frame.defaultBox->color = kWhite;
    frame.boxLine = &root.AddChild().Add<Image>();
    frame.boxLine->color = kWhite;
    frame.max = &root.AddChild();
    frame.max->SetActive(false);
    frame.colors = {kPlain, kMaximum};
    frame.lineUnalbeColor = kDull;
    return frame;
  }
};

TEST_F(IconTest, ACircleShowsItsStateByColourAndAHexagonByItsMark) {
  const Icon& circle = Frame(Icon::Type::circle);
  circle.SetOutLine(false);
  EXPECT_EQ(circle.boxLine->color, kDull);
  circle.SetOutLine(true);
  EXPECT_EQ(circle.boxLine->color, kWhite);
  circle.SetColor(true);
  EXPECT_EQ(circle.defaultBox->color, kMaximum);
  EXPECT_FALSE(circle.max->activeSelf());
  circle.SetColor(false);
  EXPECT_EQ(circle.defaultBox->color, kPlain);

  const Icon& hexagon = Frame(Icon::Type::hexagon);
  hexagon.SetOutLine(false);
  EXPECT_EQ(hexagon.boxLine->color, kWhite);
  hexagon.SetColor(true);
  EXPECT_TRUE(hexagon.max->activeSelf());
  EXPECT_EQ(hexagon.defaultBox->color, kWhite);
  hexagon.SetColor(false);
  EXPECT_FALSE(hexagon.max->activeSelf());
}

}  // namespace
}  // namespace gorvik
