/*
 * Builds the metal collecting page and its rules popup and binds them into the
 * MetalCollectManager, which is added first because the rest needs it: the board's size comes from
 * its `row` and `col`. The pooled board pieces are registered before the board is made. A stage of
 * fixed size holds the counters, the board, the guardian with the speech box, and the bar with
 * tongs and magnets. Last come the reward flights, which need the icons made before them.
 */
#include "events/metal_collect/collect_game_board.h"
#include "events/metal_collect/metal_collect_effext.h"
#include "events/metal_collect/speech_box.h"
#include "events/metal_collect_manager.h"
#include "scenes/builders.h"
#include "scenes/kit/guardian.h"
#include "scenes/kit/kit.h"
#include "scenes/metal_collect/board_templates.h"
#include "ui/guardian_view.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kTitleText = 1040041;
constexpr int kMagnetHintText = 1080001;
constexpr int kCancelText = 1080002;
constexpr int kRulesTitleText = 1080003;
constexpr int kUnderstoodText = 1080004;

struct Rule {
  const char* picture;
  int text;
};

constexpr Rule kRules[] = {
    {"metal_rule_chain", 1080010}, {"tongs", 1080011}, {"magnet", 1080012}, {"junk", 1080013}};

// The scrapyard stands on the ground behind the board, however tall or wide the screen is.
void BuildYard(Node& backdrop) {
  kit::Backdrop(backdrop, Place::Fill(), Color::Hex(0x62bdf7), Color::Hex(0xffe9c4));
  // Anchored to the lower half of the screen and made 200 taller, with the centre raised by 100:
  // the bottom edge stays put and the top one rises to 200 above the middle.
  const Place ground{
      .anchorMin = {0, 0}, .anchorMax = {1, 0.5f}, .anchoredPosition = {0, 100}, .sizeDelta = {0, 200}};
  kit::Backdrop(backdrop, ground, Color::Hex(0xc98f5a), Color::Hex(0x8a5a3c));
  kit::Wallpaper(backdrop, Place::Center(0, 360, 0, 0), "metal_yard", {1080, 380}, kit::Repeat::InItsRoom);
}

void BuildSpeechBox(MetalCollectManager& page, Node& stage) {
  auto& box = BIND(page, speechBox, kit::Group(stage, Place::TopLeft(232, 118, 460, 116)).Add<SpeechBox>());
  // The pivot is on the left edge, where the tail is, so the bubble grows out of that side as it
  // opens.
  Node& body = BIND(box, body, kit::Hidden(kit::Group(box.node(), Place::Fill().WithPivot({0, 0.4f}))));
  kit::Plate(body, Place::Fill(), kit::Finish::Flat, Tone::White, 34);
  kit::Icon(body, Place::Left(-27, -8, 36, 40), "metal_speech_tail");
  BIND(box, myText, kit::Label(body, Place::Fill(22, 10, 22, 10), "", kit::kBody));
  Animator& animator = *(box.myAnim = &body.Add<Animator>());
  // Rests at scale 0, so that the bubble does not appear at full size before "open" runs. "hide"
  // ends by switching the body off, so it has to be made active again before the next opening.
  animator.AddDefaultClip("closed", 0, [&body](float) { body.SetScale(0); });
  animator.AddClip("open", 0.2f, [&body](float t) { body.SetScale(Eased(Ease::OutBack, t / 0.2f)); });
  animator.AddClip("hide", 0.12f, [&body](float t) { body.SetScale(1 - t / 0.12f); }).AtEnd([&body] {
    body.SetActive(false);
  });
}

void BuildBoard(MetalCollectManager& page, Node& stage) {
  // `row` counts the tiles across and `col` those one over another. The crate adds 48 and 54, and
  // the pit's insets take back 32 and 38, which leaves a margin of 8 round the tiles.
  const Vec2 size{kTilePitch * static_cast<float>(page.row), kTilePitch * static_cast<float>(page.col)};
  Node& crate = kit::Panel(stage, Place::Bottom(0, 146, size.x + 48, size.y + 54), Tone::Navy).node();
  auto& board = BIND(page, board, crate.Add<CollectGameBoard>());
  Node& pit = kit::Well(crate, Place::Fill(16, 16, 16, 22), Tone::Night, 24).node();
  pit.masksChildren = true;
  board.itemParents = &kit::Group(pit, Place::Sized(size.x, size.y));
  // The lines hang on the crate and not in the pit, so the pit's mask does not cut them, and they
  // are drawn over the tiles.
  board.lineParents = &kit::Group(crate);
  page.lineColors = {Color::Hex(0xffd0d0), Color::Hex(0xfff6b0), Color::Hex(0xd2ffc2), Color::Hex(0xcdefff)};
}

// Yields the icon that collected tongs fly to.
Node& BuildTongs(MetalCollectManager& page, Node& bar) {
  Node& card = kit::Card(bar, Place::Left(0, 0, 400, 116), Tone::Cream, 30).node();
  Node& icon = kit::Icon(card, Place::Left(14, 3, 84, 84), "tongs").node();
  Text& count = BIND(page, moveCount,
                     kit::Label(card, Place::Center(0, 20, 180, 52), "",
                                kit::kHeading.Sized(40).ShrinkingTo(kit::kCounterShrink)));
  Hub().AddCounter(Counter::TongsOfCap, count);
  kit::Icon(card, Place::Center(-52, -23, 30, 30), "clock");
  BIND(page, rechargerTimer,
       kit::Label(card, Place::Center(30, -23, 120, 32), "", kit::kNote.Sized(24).Left()));
  BIND(page, buyPageOpenBtn, kit::IconButton(card, Place::Right(14, 3, 88, 88), "plus", Tone::Green).button);
  return icon;
}

// The panel lies over the magnet button and leaves the board free.
void BuildMagnetMode(MetalCollectManager& page, Node& bar) {
  Node& panel = BIND(page, magnetModePanel, kit::Hidden(kit::Group(*bar.parent())));
  // Reuses the bar's place, which fits because the panel fills the bar's own parent. Built after
  // the bar, it lies over it.
  Node& strip = kit::Card(panel, bar.place(), Tone::Purple, 30).node();
  kit::PopIn(strip);
  kit::Wiggle(kit::Icon(strip, Place::Left(14, 3, 84, 84), "magnet").node());
  Hub().AddCounter(Counter::Magnets, BIND(page, magnetCountOn,
                                          kit::Label(strip, Place::Left(60, -24, 60, 40), "", kit::kBold)));
  kit::Label(strip, Place::Fill(124, 8, 204, 14), Tr(kMagnetHintText), kit::kBold.Sized(26).Wrapped());
  BIND(page, magnetCancleBtn,
       kit::TextButton(strip, Place::Right(14, 3, 180, 88), Tr(kCancelText), Tone::Red).button);
}

void BuildRules(MetalCollectManager& page, Node& popups) {
  const kit::PopupView view = kit::Dialog(popups, Tr(kRulesTitleText), {650, 820}, Tone::Orange);
  BIND(page, popup, view.root);
  Node& list = kit::Column(view.body, kit::AbovePopupButtons(), 12).node();
  // Four cards of 140 with three gaps of 12 take 596 of the dialog's 820; the title and the button
  // need their share of the rest.
  for (const Rule& rule : kRules) {
    Node& card = kit::Card(list, Place::Sized(594, 140)).node();
    kit::Icon(card, Place::Left(16, 3, 108, 108), rule.picture);
    kit::Label(card, Place::Fill(140, 8, 16, 14), Tr(rule.text), kit::kBody.Sized(25).Left());
  }
  BIND(page, popupCloseBtn,
       kit::TextButton(view.body, kit::PopupButtonPlace(view.body), Tr(kUnderstoodText)).button);
}

}  // namespace

void BuildMetalCollect(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  auto& page = AddManager<MetalCollectManager>(scene);
  hub.metalCollectManager = &page;
  RegisterBoardTemplates();

  const kit::PageView view = kit::Page(scene.pages, Tr(kTitleText));
  BIND(page, page, view.root);
  BIND(page, exitBtn, view.close);
  BIND(page, infoBtn, kit::IconButton(view.header, Place::Right(114, 0, 88, 88), "question").button);
  BuildYard(view.backdrop);

  Node& stage = kit::Group(view.body, Place::Sized(720, 1168));
  const kit::PriceView metal = kit::Counter(stage, Place::TopRight(254, 22, 220, 60), "junk");
  const kit::PriceView gems = kit::Counter(stage, Place::TopRight(16, 22, 220, 60), "gem");
  hub.AddCounter(Counter::Junk, metal.label, "playerJunk_Collect");
  hub.AddCounter(Counter::Gems, gems.label, "playerGemTextCollect");
  BuildBoard(page, stage);
  page.guardian = &page.node().Add<GuardianView>(kit::Guardian(stage, Place::TopLeft(20, 94, 200, 236)));
  BuildSpeechBox(page, stage);

  // The bar's 696 holds the tongs card of 400 and the magnet button of 280, with 16 between them.
  Node& bar = kit::Group(stage, Place::Bottom(0, 18, 696, 116));
  Node& tongs = BuildTongs(page, bar);
  const kit::ButtonView magnet =
      kit::PriceButton(bar, Place::Right(0, 0, 280, 116), "magnet", "", Tone::Purple);
  BIND(page, magnetOpenBtn, magnet.button);
  hub.AddCounter(Counter::Magnets, BIND(page, magnetCount, *magnet.label));
  BuildMagnetMode(page, bar);
  BuildRules(page, scene.popups);

  for (Node* icon : {&metal.icon.node(), &magnet.icon->node(), &tongs, &gems.icon.node()}) {
    // The count so far becomes the type, so the list's order has to follow SlotCollect::ItemType:
    // junk is 0, magnet 1, tongs 2, gem 3. A flight's index then equals its type; changing one
    // order without the other sends rewards to the wrong icon.
    const auto type = static_cast<SlotCollect::ItemType>(page.flights.size());
    page.flights.push_back(&page.node().Add<TileRewardFlight>(type, *icon));
  }
}

}  // namespace gorvik
