/*
 * Builds the research page and binds its widgets to TechTreeManager. From top to bottom the body
 * holds the bench, the scrolling tree and the selection panel, with the start button in the
 * corner. Several states are stacked on the same spots: a hidden running panel lies over the bench
 * and carries a cover for the start button. Changing state is therefore a matter of showing and
 * hiding nodes, not of moving them. The completion dialog lives in the popup layer, apart from the
 * page.
 */
#include "research/labo_icon.h"
#include "research/tech_tree_manager.h"
#include "scenes/builders.h"
#include "scenes/kit/kit.h"
#include "scenes/research/research_tree.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kTitleText = 1040043;
constexpr int kStartText = 1080101;
constexpr int kBusyText = 1080102;
constexpr int kJumpText = 1080103;
constexpr int kFinishText = 1080104;
constexpr int kCompleteText = 1080105;
constexpr int kConfirmText = 1080106;

constexpr float kBenchHeight = 250;
constexpr float kSelectionHeight = 300;
// In the page's body, over the selection panel.
const Place kStartPlace = Place::BottomRight(32, 32, 330, 104);

struct PriceFace {
  Image& icon;
  Text& value;
};

// A caption over an icon and a value.
PriceFace BuildPriceFace(Node& plate, int caption, const std::string& picture) {
  kit::Label(plate, Place::TopBar(7, 32, 14), Tr(caption), kit::kCaption.Sized(23));
  return {kit::Icon(plate, Place::Bottom(-68, 14, 46, 46), picture),
          kit::Label(plate, Place::Bottom(28, 14, 140, 46), "", kit::kBold)};
}

// Looks like a button, and keeps touches from the one beneath.
Node& BuildButtonCover(Node& parent, const Place& place, Tone tone = Tone::Gray) {
  Node& plate = kit::Plate(parent, place, kit::Finish::Glossy, tone, 26).node();
  kit::Cover(plate, 0);
  return plate;
}

// The price exists twice, once on the button and once on its cover. Whoever changes it has to
// write both labels, or the cover shows an old price.
struct PricedButton {
  Button& button;
  Text& price;
  Node& cover;
  Text& coverPrice;
};

// A button with its price, and a gray cover with the same price for when it cannot be paid.
PricedButton BuildPricedButton(Node& parent, const Place& place, Tone tone, int caption,
                               const std::string& picture) {
  const kit::ButtonView view = kit::BlankButton(parent, place, tone);
  Text& price = BuildPriceFace(kit::Group(view.face, Place::Fill(-4, -4, -4, -10)), caption, picture).value;
  Node& cover = BuildButtonCover(parent, place);
  return {view.button, price, cover, BuildPriceFace(cover, caption, picture).value};
}

// Stacks the green button, the gray button, the price face and the gold cover for the maximum, all
// at kStartPlace. The face is a sibling of the buttons rather than a child, so it stays when
// either of them is hidden.
void BuildStartButton(TechTreeManager& lab, Node& body) {
  BIND(lab, upgradeBtn, kit::BlankButton(body, kStartPlace, Tone::Green).button);
  BIND(lab, unableBtn, kit::BlankButton(body, kStartPlace, Tone::Gray).button);
  // One face serves both.
  Node& face = kit::Group(body, kStartPlace);
  const PriceFace price = BuildPriceFace(face, kStartText, "");
  BIND(lab, priceIcon, price.icon);
  BIND(lab, upgradeCount, price.value);
  // Despite its name, this field is the lock picture on the price; the page's close button is
  // bound to exitBtn.
  BIND(lab, closeBtn, kit::Icon(face, Place::Left(14, 2, 54, 54), "lock"));
  BIND(lab, btnNotice, kit::Dot(face));
  Node& maximum = BIND(lab, maxBtn, BuildButtonCover(body, kStartPlace, Tone::Gold));
  kit::Label(maximum, Place::Fill(16, 6, 16, 14), Tr(kMaximumText), kit::kTitle);
}

void BuildSelection(TechTreeManager& lab, Node& body) {
  Node& panel = kit::Panel(body, Place::BottomBar(8, kSelectionHeight - 8, 10)).node();
  BIND(lab, nowSelectedIcon, BuildResearchIcon(panel, Place::TopLeft(24, 18, 124, 124)));
  BIND(lab, nowSelectedTitle,
       kit::Label(panel, Place::TopLeft(168, 14, 510, 48), "", kit::kHeading.Sized(35).Left()));
  BIND(lab, nowSelectedSubTitle,
       kit::Label(panel, Place::TopLeft(168, 60, 510, 36), "", kit::kNote.Sized(26).Left()));

  // Within the well of 510 the values span -240 to -30 and 30 to 240. The arrow, from -18 to 18,
  // fits between them with 12 to spare on each side.
  Node& change = kit::Well(panel, Place::TopLeft(168, 102, 510, 50), Tone::Sand, kit::kPill).node();
  BIND(lab, nowOption, kit::Label(change, Place::Center(-135, 0, 210, 44), "", kit::kHeading));
  kit::Icon(change, Place::Sized(36, 36), "arrow_right");
  BIND(lab, nextOption,
       kit::Label(change, Place::Center(135, 0, 210, 44), "", kit::kHeading.Colored(kit::kDeepGreen)));

  BIND(lab, nowSelectedTimer, kit::Counter(panel, Place::BottomLeft(40, 44, 270, 64), "clock").label);
  BuildStartButton(lab, body);
}

// One hidden root holds both the panel over the bench and the busy cover over the start button, so
// a single switch brings both. The cover lands on the button because the root spans the body; with
// another place for the root, kStartPlace would point elsewhere.
void BuildRunningPanel(TechTreeManager& lab, Node& body) {
  Node& root = BIND(lab, nowUpgradePanel, kit::Hidden(kit::Group(body)));
  kit::Label(BuildButtonCover(root, kStartPlace), Place::Fill(18, 6, 18, 14), Tr(kBusyText),
             kit::kBold.Sized(27).Wrapped());

  Node& panel = kit::PopIn(kit::Panel(root, Place::TopBar(8, kBenchHeight - 14, 10), Tone::Navy).node());
  Node& art = kit::Group(panel, Place::TopLeft(18, 8, 104, 104));
  kit::Rays(art, Place::Fill(-10), kit::kSky);
  kit::Bob(BIND(lab, upgradeIcon, kit::Icon(art, Place::Sized(92, 92))).node(), {0, 3});
  BIND(lab, upgradeName, kit::Label(panel, Place::TopLeft(136, 12, 540, 44), "", kit::kBold.Left()));
  const kit::GaugeView gauge = kit::Gauge(panel, Place::TopLeft(136, 60, 542, 46), Tone::Teal);
  BIND(lab, progress, gauge.fill);
  BIND(lab, leftTime, gauge.label);

  const PricedButton jump =
      BuildPricedButton(panel, Place::BottomLeft(20, 20, 322, 100), Tone::Blue, kJumpText, "video");
  BIND(lab, minuteJumpBtn, jump.button);
  BIND(lab, munitejumpText, jump.price);
  BIND(lab, unableJumpBtn, jump.cover);
  BIND(lab, munitejumpUnableText, jump.coverPrice);

  const PricedButton finish =
      BuildPricedButton(panel, Place::BottomRight(20, 20, 322, 100), Tone::Green, kFinishText, "gem");
  BIND(lab, nowEndedBtn, finish.button);
  BIND(lab, nowEndedCountText, finish.price);
  BIND(lab, unableNowEndedBtn, finish.cover);
  BIND(lab, nowEndedCountText_Unable, finish.coverPrice);
}

// The pieces sit at fixed offsets: the art down to 270, the name from 276 to 330, the effect from
// 338 to 460. Making one taller means moving those below it.
void BuildCompletion(TechTreeManager& lab, Node& popups) {
  const kit::PopupView view = kit::Dialog(popups, Tr(kCompleteText), {600, 700}, Tone::Gold);
  BIND(lab, compleatePanel, view.root);
  Node& art = kit::Group(view.body, Place::Top(0, 0, 270, 270));
  kit::Rays(art, Place::Fill(-30));
  kit::Pulse(BIND(lab, compleateTechIcon, kit::Icon(art, Place::Sized(210, 210))).node());
  BIND(lab, compleateTechName, kit::Label(view.body, Place::TopBar(276, 54), "", kit::kHeading.Sized(40)));
  Node& effect = kit::Well(view.body, Place::TopBar(338, 122)).node();
  BIND(lab, compleateTechOption, kit::Label(effect, Place::TopBar(8, 42, 16), "", kit::kHeading.Sized(28)));
  BIND(lab, compleateTechCount,
       kit::Label(effect, Place::BottomBar(6, 66, 16), "", kit::kHeading.Sized(50).Colored(kit::kDeepGreen)));
  BIND(lab, compleateBtn,
       kit::TextButton(view.body, kit::PopupButtonPlace(view.body), Tr(kConfirmText)).button);
  kit::Confetti(view.body, Place::Center(0, 160, 200, 40));
}

// The bench gives way to the running panel.
void BuildBench(const kit::PageView& view) {
  // The wall starts at the top of the page, behind the header, which is why the header's height is
  // added; its lower 250 are what shows in the body.
  Node& wall = kit::Backdrop(view.backdrop, Place::TopBar(0, kit::kPageHeaderHeight + kBenchHeight),
                             Color::Hex(0x8fe3dc), Color::Hex(0xd8fbf1))
                   .node();
  kit::Icon(wall, Place::Bottom(0, 0, 1080, kBenchHeight), "research_bench");
  // Four rings a second, each living 1 to 1.6 seconds, keep about five in the air, and their
  // angles stray up to 25 degrees to either side of 90.
  kit::Group(wall, Place::Bottom(0, 170, 30, 10))
      .Add<Particles>(ParticleStyle{.picture = "ring",
                                    .colors = {kit::kWhite, Color::Hex(0x4cc55f)},
                                    .seconds = {1, 1.6f},
                                    .size = {12, 26},
                                    .speed = {40, 70},
                                    .degrees = {65, 115},
                                    .endScale = 1.3f,
                                    .burst = 1,
                                    .perSecond = 4,
                                    .playsOnEnable = true});
}

}  // namespace

void BuildResearch(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  auto& lab = AddManager<TechTreeManager>(scene);
  hub.techTreeManager = &lab;

  const kit::PageView view = kit::Page(scene.pages, Tr(kTitleText), Tone::Navy);
  BIND(lab, popup, view.root);
  BIND(lab, exitBtn, view.close);
  hub.AddCounter(Counter::Junk, kit::Counter(view.header, Place::Right(116, 24, 200, 42), "junk").label,
                 "playerJunk_Tech");
  hub.AddCounter(Counter::Gum, kit::Counter(view.header, Place::Right(116, -24, 200, 42), "gum").label,
                 "playerBoneText");
  BuildBench(view);

  // Leaves 258 at the top and 308 at the bottom, which is 8 clear of the bench and of the
  // selection panel.
  const Place treePlace = Place::Fill(10, kBenchHeight + 8, 10, kSelectionHeight + 8);
  BIND(lab, scroll, kit::ScrollList(view.body, treePlace, 1, 0, Tone::Night));
  BIND(lab, contentsParents, lab.scroll->content());
  // Has to run before the first row or strip is taken from the pool.
  RegisterTreePieces();
  // The selection comes before the running panel, so that the busy cover is added after the start
  // button and lies over it.
  BuildSelection(lab, view.body);
  BuildRunningPanel(lab, view.body);
  BuildCompletion(lab, scene.popups);
}

}  // namespace gorvik
