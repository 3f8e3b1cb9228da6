/*
 * Builds small scenes on the canvas and checks the lines that FindOverlaps reports for them. The
 * helpers add labels, pictures, marks and buttons. Overlaps() then steps one frame and gathers the
 * report, so a test can change the scene and ask again. Siblings added later lie on top, and a
 * report names the upper of the two first. The expected strings therefore depend on the order in
 * which a test adds its nodes.
 */
#include <gmock/gmock.h>

#include "core/money_effect.h"
#include "core/reward_effects.h"
#include "dev/overlaps.h"
#include "engine/drawing/image.h"
#include "engine/drawing/particles.h"
#include "support/stage_test.h"

namespace gorvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class OverlapsTest : public StageTest {
 protected:
  // The node is named after its text, which is why reports show the words twice, as in: text Power
  // 13 "Power 13".
  Text& AddLabel(Node& parent, const Place& place, const std::string& text) {
    Node& node = parent.AddChild(place);
    node.name = text;
    auto& label = node.Add<Text>();
    label.SetStyle({.size = 30});
    label.SetText(text);
    return label;
  }

  // A plain fill unless it shows a picture.
  Image& AddPicture(Node& parent, const Place& place, const std::string& name,
                    TouchRule rule = TouchRule::Ignore, const std::string& picture = "") {
    Node& node = parent.AddChild(place);
    node.name = name;
    auto& image = node.Add<Image>();
    image.solid = picture.empty();
    image.SetPicture(picture);
    image.touchRule = rule;
    return image;
  }

  // The picture is what makes this a mark to the finder. A plain fill, such as the toast's plate,
  // serves as a backing instead.
  Image& AddMark(Node& parent, const Place& place, const std::string& name) {
    return AddPicture(parent, place, name, TouchRule::Ignore, "question");
  }

  // The button goes on the node that carries its face, so captions and badges added to that node
  // count as the button's own.
  Button& AddButton(Node& parent, const Place& place, const std::string& name) {
    Image& face = AddPicture(parent, place, name, TouchRule::Take);
    return face.node().Add<Button>();
  }

  // A window whose content zooms, as the street does.
  Node& AddStreet() {
    // The window spans x from -300 to 300 and y from -200 to 200. The returned child fills it and
    // scales about its centre, so a test multiplies the marks' coordinates by the scale to see
    // where they land.
    Node& window = canvas.AddChild(Place::Center(0, 0, 600, 400));
    window.masksChildren = true;
    return window.AddChild(Place::Fill());
  }

  std::vector<std::string> Overlaps() {
    Frames(1);
    return FindOverlaps(engine);
  }

  Node& canvas = engine.canvas();
};

TEST_F(OverlapsTest, NamesTextsAndControlsThatCross) {
  AddLabel(canvas, Place::Center(0, 0, 300, 60), "Power 13");
  // The label covers y from -30 to 30 and the button y from -60 to 0, so the button hides the
  // lower half of the label's box.
  AddButton(canvas, Place::Center(0, -30, 200, 60), "equip");
  EXPECT_THAT(Overlaps(), ElementsAre("overlap: control equip and text Power 13 \"Power 13\""));

  // A third node over both gives three pairs, and it comes first in the two that it takes part in.
  AddLabel(canvas, Place::Center(0, 0, 300, 60), "Sneaker");
  EXPECT_THAT(Overlaps(),
              UnorderedElementsAre(HasSubstr("control equip and text Power 13"),
                                   "overlap: text Sneaker \"Sneaker\" and text Power 13 \"Power 13\"",
                                   HasSubstr("text Sneaker \"Sneaker\" and control equip")));
}

TEST_F(OverlapsTest, LetsACaptionAndABadgeSitOnTheirButton) {
  Button& tab = AddButton(canvas, Place::Center(0, 0, 240, 90), "tab");
  AddLabel(tab.node(), Place::Fill(10, 40, 10, 4), "Artifacts");
  // On the corner, clear of the caption.
  AddMark(tab.node(), Place::TopRight(-10, -10, 36, 36), "dot");
  EXPECT_THAT(Overlaps(), IsEmpty());

  // A sign that sticks out of its box onto two buttons that are not its own.
  AddMark(canvas, Place::Center(130, 30, 50, 50), "arrow");
  // The arrow spans x from 105 to 155, the tab ends at 120 and this button starts at 140. The
  // arrow thus crosses both, while the two buttons stay 20 units apart.
  AddButton(canvas, Place::Center(170, 30, 60, 60), "close");
  EXPECT_THAT(Overlaps(), UnorderedElementsAre("overlap: mark arrow and control tab",
                                               "overlap: control close and mark arrow"));

  // A badge over a caption hides its letters, even on their own button.
  AddMark(tab.node(), Place::BottomLeft(90, 10, 40, 40), "hint");
  // The arrow's two overlaps are still in the scene, so the report is only searched for the new
  // line.
  EXPECT_THAT(Overlaps(), testing::Contains("overlap: mark hint and text Artifacts \"Artifacts\""));
}

TEST_F(OverlapsTest, LeavesWhatACoverOrAPanelHides) {
  AddButton(canvas, Place::Center(0, 300, 200, 90), "boost");
  // A toast stands on its own plate.
  Node& toast = AddPicture(canvas, Place::Center(0, 300, 500, 100), "toast").node();
  AddLabel(toast, Place::Fill(10), "Reach level 5");
  // A popup stands on its dim.
  Node& popup = canvas.AddChild(Place::Fill());
  // The dim is partly transparent, yet it still parts the popup's button from the boost button and
  // the toast's text in the same place.
  AddPicture(popup, Place::Fill(), "dim", TouchRule::Block).color.a = 0.7f;
  AddButton(popup, Place::Center(0, 300, 200, 90), "ok");
  EXPECT_THAT(Overlaps(), IsEmpty());

  // A banner that a card hides in part.
  popup.SetActive(false);
  Node& banner = canvas.AddChild(Place::Center(0, -150, 300, 100));
  AddLabel(banner, Place::Fill(), "CRITICAL!");
  // The card's upper edge is at y -150, the middle of the banner, which spans -200 to -100. Unlike
  // the toast, it leaves half of the letters showing.
  AddButton(canvas, Place::Center(0, -200, 200, 100), "card");
  EXPECT_THAT(Overlaps(), ElementsAre("overlap: control card and text CRITICAL! \"CRITICAL!\""));
}

TEST_F(OverlapsTest, NamesAZoomedViewsMarksUnderAControlOutsideIt) {
  Node& street = AddStreet();
  AddMark(street, Place::Center(-40, 20, 60, 24), "gauge");
  AddMark(street, Place::Center(22, 25, 10, 6), "hidden gauge");
  AddButton(canvas, Place::Center(-220, 150, 100, 96), "boost");
  AddButton(canvas, Place::Center(100, 100, 140, 96), "rewards");
  EXPECT_THAT(Overlaps(), IsEmpty());

  // The gauge grows to x from -280 to -40 and y from 32 to 128, under boost, whose lower edge is
  // at 102. The hidden gauge grows to x from 68 to 108 and y from 88 to 112, wholly inside
  // rewards, and is still reported. At scale 1 it ended at x 27, 3 units short of that button.
  street.SetScale(4);
  EXPECT_THAT(Overlaps(), UnorderedElementsAre("overlap: control boost and mark gauge",
                                               "overlap: control rewards and mark hidden gauge"));
}

TEST_F(OverlapsTest, NamesAZoomedViewsMarksCutAtItsTopOrBottom) {
  Node& street = AddStreet();
  AddMark(street, Place::Center(-40, 45, 60, 24), "top gauge");
  AddMark(street, Place::Center(70, 0, 60, 24), "side gauge");
  AddMark(street, Place::Center(-20, -45, 40, 24), "low gauge");
  EXPECT_THAT(Overlaps(), IsEmpty());

  // Marks that pass out at the sides, as the street is dragged, are only out of view.
  street.SetScale(4.5f);
  EXPECT_THAT(Overlaps(), UnorderedElementsAre("cut: mark top gauge by the top or the bottom of its window",
                                               "cut: mark low gauge by the top or the bottom of its window"));

  // A list scrolls its rows out of view at either end.
  street.SetScale(1);
  // The top gauge now spans y from 193 to 217, across the window's edge at 200. At scale 1 that
  // counts as scrolling, not as a cut.
  street.SetAnchoredPosition({0, 160});
  EXPECT_THAT(Overlaps(), IsEmpty());
}

TEST_F(OverlapsTest, NamesConfettiOverAText) {
  AddLabel(canvas, Place::Center(0, 0, 400, 80), "Well played!");
  Node& confetti = canvas.AddChild(Place::Center(0, 0, 300, 40));
  confetti.name = "burst";
  confetti.Add<Particles>(ParticleStyle{.picture = "confetti", .burst = 30, .playsOnEnable = true});
  EXPECT_THAT(Overlaps(), ElementsAre("overlap: confetti burst and text Well played! \"Well played!\""));

  // As the first sibling the burst is drawn before the text, and so lies behind it.
  confetti.SetSiblingIndex(0);
  EXPECT_THAT(Overlaps(), IsEmpty());
}

TEST_F(OverlapsTest, NamesAnIconThatFliesOverATextButNotBehindIt) {
  AddLabel(canvas, Place::Center(0, 0, 400, 80), "Well played!");
  Node& icon = canvas.AddChild(Place::Center(0, 0, 60, 60));
  // The name on the parent makes this a flying icon to the finder, while the report gives the name
  // of the picture inside.
  icon.name = kFlyingIconName;
  AddPicture(icon, Place::Fill(), "coin", TouchRule::Ignore, "question");
  AddButton(canvas, Place::Center(0, -200, 200, 80), "ok");
  // This icon lies on top of the ok button, but the expected report has no line for it: over a
  // control an icon is only passing.
  Node& past = canvas.AddChild(Place::Center(0, -200, 60, 60));
  past.name = kFlyingIconName;
  AddPicture(past, Place::Fill(), "coin", TouchRule::Ignore, "question");
  EXPECT_THAT(Overlaps(), ElementsAre("overlap: flying icon coin and text Well played! \"Well played!\""));

  icon.SetSiblingIndex(0);
  EXPECT_THAT(Overlaps(), IsEmpty());
}

TEST_F(OverlapsTest, NamesAmountsThatFloatAcrossEachOther) {
  // The return type is written out because a lambda with plain auto deduction would return the
  // node by value.
  const auto floating = [&](float x) -> Node& {
    Node& root = canvas.AddChild(Place::Center(x, 0, 200, 60));
    root.Add<MoneyEffect>();
    AddLabel(root, Place::Fill(), "110");
    return root;
  };
  floating(0);
  Node& second = floating(20);
  // Over a control and a text that stand still, an amount is only passing.
  AddButton(canvas, Place::Center(300, 0, 200, 80), "sell");
  // This label is no child of the button but lies wholly inside it, and the pair is not reported.
  AddLabel(canvas, Place::Center(300, 0, 150, 60), "Sell");
  floating(300);
  EXPECT_THAT(Overlaps(), ElementsAre("overlap: text 110 \"110\" and text 110 \"110\""));

  // At -300 the second amount is clear of those at 0 and 300.
  second.SetAnchoredPosition({-300, 0});
  EXPECT_THAT(Overlaps(), IsEmpty());

  // One right above another, with no room between their lines.
  second.SetAnchoredPosition({0, 22});
  EXPECT_THAT(Overlaps(), ElementsAre("touch: text 110 \"110\" and text 110 \"110\""));
  // The boxes are 60 units high, so at this offset they only meet edge to edge and the digits are
  // well apart.
  second.SetAnchoredPosition({0, 60});
  EXPECT_THAT(Overlaps(), IsEmpty());
}

TEST_F(OverlapsTest, NamesAnAmountOverATitleAndAnIconOverAnAmount) {
  AddLabel(canvas, Place::Center(0, 200, 300, 80), "FEVER!");
  // The amount is 10 units off the title's centre. This title stands on no button, unlike the Sell
  // label in the test before, and here the crossing is reported.
  Node& amount = canvas.AddChild(Place::Center(0, 210, 200, 60));
  amount.Add<MoneyEffect>();
  AddLabel(amount, Place::Fill(), "110");
  EXPECT_THAT(Overlaps(), ElementsAre("overlap: text 110 \"110\" and text FEVER! \"FEVER!\""));

  amount.SetAnchoredPosition({0, -100});
  Node& icon = canvas.AddChild(Place::Center(0, -100, 60, 60));
  icon.name = kFlyingIconName;
  AddPicture(icon, Place::Fill(), "coin", TouchRule::Ignore, "question");
  EXPECT_THAT(Overlaps(), ElementsAre("overlap: flying icon coin and text 110 \"110\""));

  icon.SetSiblingIndex(0);
  EXPECT_THAT(Overlaps(), IsEmpty());
}

}  // namespace
}  // namespace gorvik
