/*
 * Builds the card of one gacha machine: its bobbing picture, title, blurb, question button and
 * draw buttons. The talisman machine differs: it has no ticket counter, leaves out the first draw
 * buttons and lies under a lock. Parts are bound to the card's GachaContentsBox, and the order
 * matters, since the notice dots look up a button stored there earlier and the lock has to cover
 * the finished card.
 */
#include <algorithm>
#include <array>

#include "scenes/gacha/gacha_pieces.h"
#include "shop/gatcha_manager.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kArtifactsText = 1090002;
constexpr int kTalismansText = 1090003;

// This and kPictures are indexed by machine number, so a new machine needs an entry in both.
constexpr std::array kTones{Tone::Orange, Tone::Blue, Tone::Purple, Tone::Teal};
constexpr std::array kPictures{"machine_guardian", "machine_foot", "machine_artifact", "machine_talisman"};
// Narrow enough to leave the four draw buttons room for "Miễn phí" at their labels' size.
constexpr float kShowcaseWidth = 156;
constexpr float kButtonGap = 4;
constexpr Vec2 kQuestionSize{58, 62};

void BuildShowcase(Node& card, int machine) {
  Node& well = kit::Well(card, Place::Left(12, 3, kShowcaseWidth, 238), kTones[machine]).node();
  kit::Rays(well, Place::Center(0, 26, kShowcaseWidth, kShowcaseWidth), kit::kWhite.WithAlpha(0.7f));
  Image& picture = kit::Icon(well, Place::Fill(4, 2, 4, 8), kPictures[machine]);
  // The last value differs by machine (2, 2.3, 2.6, 2.9), so that the pictures do not bob in step.
  kit::Bob(picture.node(), {0, 3}, 2 + 0.3f * static_cast<float>(machine));
}

// One layout serves both kinds. A video button binds its icon and amount as rvIcon and rvCount and
// gains a timer; a gem button binds them as icon and price. The fields of the other kind are left
// unbound here.
GachaButton& AddDrawButton(GachaContentsBox& card, Node& row, const Place& place, int count, bool isVideo) {
  const kit::ButtonView view = kit::BlankButton(row, place, isVideo ? Tone::Blue : Tone::Green);
  auto& button = BIND_NEXT(card, buttons, view.button.node().Add<GachaButton>());
  BIND(button, myBtn, view.button);
  BIND(button, unActiveBtn, GrayOut(view));
  BIND(button, title,
       kit::Label(view.face, Place::TopBar(2, 38), Format(GameManager::format_MultiCount, count),
                  kit::kBold.Sized(28)));
  Image& icon = kit::Icon(view.face, Place::Center(0, -1, 52, 44), isVideo ? "video" : "gem");
  // The whole width of the face, for the longest word that stands for a price.
  Text& amount = kit::Label(view.face, Place::BottomBar(2, 34), "", kit::kBold.Sized(25));
  if (isVideo) {
    BIND(button, rvIcon, icon);
    BIND(button, rvCount, amount);
    BIND(
        button, timer,
        kit::Label(view.face, Place::Center(0, -1, 104, 36), "", kit::kBold.Sized(26).Colored(kit::kYellow)));
  } else {
    BIND(button, icon, icon);
    BIND(button, price, amount);
  }
  return button;
}

void BuildDrawButtons(GachaContentsBox& card, Node& details, bool onlyMany) {
  constexpr std::array kCounts{gacha::kTenDraws, 1, gacha::kTenDraws, gacha::kFiftyDraws};
  const int skipped = onlyMany ? GachaContentsBox::kTenButton : 0;
  const int shown = static_cast<int>(kCounts.size()) - skipped;
  Node& row = kit::Group(details, Place::BottomBar(0, 136));
  // All four are built even when some are skipped, so that an index into buttons means the same on
  // every card. Skipped ones are inactive and the rest move up: with two skipped, button 2 takes
  // the first of two places.
  for (int index = 0; index < std::ssize(kCounts); ++index) {
    const Place place = Place::Column(std::max(0, index - skipped), shown, kButtonGap);
    AddDrawButton(card, row, place, kCounts[index], index == GachaContentsBox::kAdButton)
        .SetActive(index >= skipped);
  }
  // Both dots go on the first button that shows.
  Node& freeDraw = card.buttons[skipped]->node();
  BIND(card, notice, kit::Dot(freeDraw, {-6, 0}));
  if (skipped == GachaContentsBox::kAdButton) {
    // The video button shows its own sign, so its dot is a plain one.
    BIND(card, rvNotice, kit::Dot(freeDraw, {-6, 0}));
  } else {
    // On the outer corner, clear of the next button.
    BIND(card, rvNotice, kit::VideoDot(freeDraw)).SetPlace(Place::TopLeft(-16, -16, 46, 46));
  }
}

// Spans the whole card, so it has to be built after everything it should cover.
void BuildLock(GachaContentsBox& card) {
  const kit::LockView lock = kit::Lock(card.node(), Place::Fill(), 26, Place::Fill(30), true);
  // Darker, since the card beneath is busy with words.
  lock.shade.color.a = 0.92f;
  BIND(card, levelCover, lock.shade);
  BIND(card, levelCoverText, lock.condition).SetActive(true);
}

}  // namespace

Node& GrayOut(const kit::ButtonView& button) {
  // The cover is added beside the face, and the face is then moved to the end, which leaves the
  // cover beneath it. The caller keeps the returned node to show or hide the gray.
  Node& cover = kit::Plate(*button.face.parent(), Place::Fill(), kit::Finish::Glossy, Tone::Gray, 26).node();
  button.face.SetAsLastSibling();
  return kit::Hidden(cover);
}

void BuildMachineCard(Node& parent, GatchaManager& manager, int machine) {
  const bool isTalisman = machine == gacha::kTalisman;
  Node& root = kit::Card(parent, Place::Sized(700, 266), Tone::Cream, 26).node();
  auto& card = BIND_NEXT(manager, contentsBoxs, root.Add<GachaContentsBox>());
  BuildShowcase(root, machine);

  Node& details = kit::Group(root, Place::Fill(kShowcaseWidth + 22, 12, 12, 17));
  BIND(card, title,
       kit::Label(details, Place::TopLeft(2, 2, 260, 46), Tr(isTalisman ? kTalismansText : kArtifactsText),
                  kit::kHeading.Sized(31).Left()));
  // The blurb runs up to where a touch would reach the question button, which is wider than it looks.
  const float questionReach = 2 + (kQuestionSize.x + std::max(kQuestionSize.x, kit::kTouchSize)) / 2;
  // With a touch size of 58 or less the reach is 2 + 58 = 60, and each further unit adds half a
  // unit. The details are 700 - 178 - 12 = 510 wide, which would then leave the blurb 510 - 60 - 6
  // = 444.
  BIND(card, blurb,
       kit::Label(details, Place::TopLeft(2, 48, details.size().x - questionReach - 6, 52), "",
                  kit::kNote.Sized(24).Left().Wrapped()));
  BIND(card, questionBtn,
       kit::IconButton(details, Place::TopRight(2, 2, kQuestionSize.x, kQuestionSize.y), "question").button);
  if (!isTalisman) {
    const kit::PriceView tickets =
        kit::Counter(details, Place::TopRight(72, 6, 140, 42), gacha::TicketPicture(machine));
    BIND(card, ticketIcon, tickets.icon);
    BIND(card, ticketText, tickets.label);
  }
  BuildDrawButtons(card, details, isTalisman);
  if (isTalisman) BuildLock(card);
}

}  // namespace gorvik
