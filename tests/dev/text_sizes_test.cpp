/*
 * Checks two reports on the sizes at which texts are really drawn: FindSmallTexts for texts below
 * the least size, and FindUnevenLabels for neighbouring buttons whose labels of one style differ.
 * Buttons go into a shared row node, and each query steps one frame before it looks.
 */
#include <gmock/gmock.h>

#include "dev/gallery/text_sizes.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "support/stage_test.h"

namespace gorvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TextSizesTest : public StageTest {
 protected:
  Text& AddLabel(Node& parent, const Place& place, const std::string& text, float size = 30) {
    Node& node = parent.AddChild(place);
    node.name = text;
    auto& label = node.Add<Text>();
    label.SetStyle({.size = size});
    label.SetText(text);
    return label;
  }

  Node& AddButton(const Place& place, const std::string& name) {
    Node& node = row.AddChild(place);
    node.name = name;
    node.Add<Button>();
    return node;
  }

  std::vector<std::string> Small() {
    Frames(1);
    return FindSmallTexts(engine);
  }

  std::vector<std::string> Uneven() {
    Frames(1);
    return FindUnevenLabels(engine);
  }

  Node& canvas = engine.canvas();
  Node& row = canvas.AddChild(Place::Center(0, 0, 700, 100));
};

TEST_F(TextSizesTest, NamesATextDrawnBelowTheLeastSizeHoweverItGotSo) {
  AddLabel(canvas, Place::Center(0, 300, 400, 60), "Fits");
  // Four below the least size is reported as 17, so the limit is about 21.
  AddLabel(canvas, Place::Center(0, 200, 400, 60), "Styled small", kLeastTextSize - 4);
  Node& shrunk = canvas.AddChild(Place::Center(0, -200, 400, 60));
  // The style asks for 30, well above the limit, but the parent's scale draws it at 30 * 0.45 =
  // 13.5.
  shrunk.SetScale({0.45f, 0.45f});
  AddLabel(shrunk, Place::Fill(), "Scaled");
  EXPECT_THAT(Small(), ElementsAre(HasSubstr("small text Styled small \"Styled small\" at 17"),
                                   "small text Scaled \"Scaled\" at 13.5"));
}

TEST_F(TextSizesTest, NamesARowOfButtonsWhoseLabelsOfOneStyleDiffer) {
  Node& claim = AddButton(Place::Left(0, 0, 300, 90), "claim");
  AddLabel(claim, Place::Fill(), "Claim");
  Node& more = AddButton(Place::Right(0, 0, 300, 90), "more");
  // Beside its icon the label has less room, and shrinks.
  AddLabel(more, Place::Fill(200, 0, 0, 0), "Claim x2");
  // The icon's 200 units leave the second label 100 of its button's 300. Its shrunken size depends
  // on the font, so the match stops before it.
  EXPECT_THAT(Uneven(), ElementsAre(HasSubstr("uneven labels in a row: Claim \"Claim\" at 30 and Claim x2")));
}

TEST_F(TextSizesTest, LetsLabelsDifferAcrossStylesRowsAndLooseTexts) {
  // A title and a price on one button, and its neighbour's price at the size of its own style.
  Node& first = AddButton(Place::Left(0, 0, 300, 90), "first");
  AddLabel(first, Place::TopBar(0, 40), "x10", 30);
  AddLabel(first, Place::BottomBar(0, 40), "450", 24);
  Node& second = AddButton(Place::Right(0, 0, 300, 90), "second");
  // It matches the 450 at size 24. The x10 at 30 has another style and is not compared with it.
  AddLabel(second, Place::BottomBar(0, 40), "900", 24);
  // Lower down, so in a row of its own.
  Node& below = AddButton(Place::Bottom(0, -60, 80, 40), "below");
  // The caption has the style of x10 but must shrink to fit 80 units. In the same row it would be
  // reported.
  AddLabel(below, Place::Fill(), "A long caption");
  // Not on a button.
  AddLabel(row, Place::Center(0, 0, 60, 40), "Loose text");
  EXPECT_THAT(Uneven(), IsEmpty());
}

}  // namespace
}  // namespace gorvik
