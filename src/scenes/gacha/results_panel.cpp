/*
 * Builds the page that shows the prizes of a draw: a stage with places for the cells, a level bar
 * above and the controls for drawing again below. The stage holds no cells yet, only sets of
 * anchors for three sizes of draw and the frames for each colour, all kept by the GatchaManager.
 * Most labels start empty.
 */
#include <vector>

#include "data/shared_texts.h"
#include "scenes/gacha/gacha_pieces.h"
#include "scenes/kit/grades.h"
#include "shop/gatcha_manager.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kPrizesText = 1090016;
constexpr int kAgainText = 1090008;
constexpr int kAutoText = 1090009;

constexpr float kCellPitch = 100;

// Centred rows of the given lengths.
std::vector<Node*> CellAnchors(Node& stage, float zoom, const std::vector<int>& rows) {
  Node& body = kit::Group(stage);
  body.SetScale(zoom);
  std::vector<Node*> anchors;
  // For rows {3, 4, 3} the heights are 100, 0 and -100, and the row of four stands at -150, -50,
  // 50 and 150. The zoom then applies to them all, so at 1.7 neighbours are 170 apart.
  float y = kCellPitch * static_cast<float>(rows.size() - 1) / 2;
  for (int length : rows) {
    for (int column = 0; column < length; ++column) {
      const float x = kCellPitch * (static_cast<float>(column) - static_cast<float>(length - 1) / 2);
      // Anchors have no size and are listed from left to right, top row first.
      anchors.push_back(&kit::Group(body, Place::Center(x, y, 0, 0)));
    }
    y -= kCellPitch;
  }
  return anchors;
}

void BuildStage(const kit::PageView& page, GatchaManager& manager) {
  kit::Rays(page.backdrop, Place::Center(0, -10, 1300, 1300), Color::Hex(0xb48cff, 0.35f));
  Node& stage = kit::Group(page.body, Place::Fill(0, 120, 0, 200));
  // The three layouts hold 1, 10 and 50 anchors, so slot11 has 10 and slot55 has 50. The fullest
  // one is not enlarged.
  manager.slot1 = CellAnchors(stage, 1.6f, {1});
  manager.slot11 = CellAnchors(stage, 1.7f, {3, 4, 3});
  manager.slot55 = CellAnchors(stage, 1, {5, 6, 7, 7, 7, 7, 6, 5});
  BIND(manager, itemParents, kit::Group(stage));
  // The list keeps addresses, so the frames have to live as long as it does; colour c is at index
  // c - 1.
  for (int color = 1; color <= kit::kGradeColors; ++color) manager.itemBoxs.push_back(&GachaCellFrame(color));
}

void BuildLevelBar(Node& parent, GatchaManager& manager) {
  Node& bar = kit::Plate(parent, Place::Top(0, 24, 672, 84), kit::Finish::Raised, Tone::Navy, 30).node();
  BIND(manager, gaugeBar, bar);
  BIND(manager, nowLevel, kit::Label(bar, Place::Left(14, 3, 130, 44), "", kit::kBold.Colored(kit::kYellow)));
  BIND(manager, nextLevel, kit::Label(bar, Place::Right(14, 3, 130, 44), "", kit::kBold));
  const kit::GaugeView gauge = kit::Gauge(bar, Place::Center(0, 3, 370, 42));
  BIND(manager, levelGaugeBackground, gauge.root);
  BIND(manager, levelGauge, gauge.fill);
  BIND(manager, levelCount, gauge.label);
}

void BuildControls(Node& parent, GatchaManager& manager) {
  const Place left = Place::Bottom(-196, 48, 264, 124);
  const kit::ButtonView repeat = kit::BlankButton(parent, left, Tone::Blue);
  BIND(manager, autoBtn, repeat.button);
  Node& box = kit::Plate(repeat.face, Place::Left(20, 0, 58, 58), kit::Finish::Flat, Tone::White, 14).node();
  BIND(manager, autoCheck, kit::Hidden(kit::Icon(box, Place::Center(4, 6, 66, 66), "check")));
  kit::Label(repeat.face, Place::Fill(88, 8, 12, 8), Tr(kAutoText), kit::kBold.Sized(34));
  // Takes the same place as the repeat button, so only one of the two can be usefully shown at a
  // time.
  BIND(manager, replayBtn_Free, kit::TextButton(parent, left, Tr(kOkText), Tone::Gold).button);

  // One node holds the whole button, so hiding buttonBlock takes its price, icon and gray cover
  // along.
  Node& block = kit::PopIn(kit::Group(parent, Place::Bottom(142, 48, 372, 124)));
  BIND(manager, buttonBlock, block);
  const kit::ButtonView again = kit::BlankButton(block, Place::Fill(), Tone::Green);
  BIND(manager, replayButton, again.button);
  BIND(manager, unactiveBtn, GrayOut(again));
  kit::Label(again.face, Place::TopBar(6, 44, 14), Tr(kAgainText), kit::kBold);
  BIND(manager, replayIcon, kit::Icon(again.face, Place::Bottom(-44, 6, 54, 54)));
  BIND(manager, replayButtonPrice,
       kit::Label(again.face, Place::Bottom(62, 8, 140, 48), "", kit::kBold.Sized(34).Left()));
}

}  // namespace

void BuildGachaResults(OnPlayScene& scene, GatchaManager& manager) {
  const kit::PageView page = kit::Page(scene.pages, Tr(kPrizesText), Tone::Night);
  BIND(manager, gachaPanel, page.root);
  BIND(manager, exitRewardBtn, page.close);
  scene.hub.AddCounter(Counter::Gems, kit::HeaderCounter(page, "gem"), "playerGemTextGachaResult");
  BuildStage(page, manager);
  // In front of the stage, whose bursts fly up behind it.
  BuildLevelBar(page.body, manager);
  BuildControls(page.body, manager);
}

}  // namespace gorvik
