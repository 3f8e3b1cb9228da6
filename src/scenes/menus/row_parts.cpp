/*
 * Assembles list rows out of shared pieces and stores what it makes in the ContentsBar that the
 * constructor adds to the row. The constructor lays down the card, the icon slot, a middle group
 * and an action group; the Add methods then fill those groups, the icon box or the whole row.
 * Children are stacked in the order they are added, so the order of calls decides what covers
 * what. Finish comes last, since its flash has to lie over the rest.
 */
#include "scenes/menus/row_parts.h"

#include "ui/hold_repeat.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

using kit::Finish;
using kit::Tone;

// Narrow enough to leave the value lines room for a weight and the next one at full width, such as
// "1016양 1215자t" beside "1024양 7327자t".
constexpr float kIconSize = 88;
constexpr float kActionWidth = 168;
constexpr float kActionRadius = 24;
constexpr float kLineHeight = 36;
constexpr float kArrowGap = 20;
constexpr float kFlashSeconds = 0.35f;
const TextStyle kValue = kit::kHeading.Sized(24).Left();

Text& PriceLabel(Node& face) {
  return kit::Label(face, ActionValuePlace(), "", kit::kBold.Sized(29));
}

}  // namespace

// The bottom inset is taken from the face's height, so the caption is 30 high whatever the face: y
// - 5 - (y - 35). It ends 35 below the top, just above ActionValuePlace, which starts at 36.
Text& ActionCaption(Node& face, const std::string& text) {
  // A little to the left, so that a caption as long as "Desbloquear" ends where the dot on the corner begins.
  return kit::Label(face, Place::Fill(4, 5, 16, face.size().y - 35), text, kit::kCaption);
}

Place ActionIconPlace() {
  return Place::BottomLeft(6, 9, 36, 36);
}

Place ActionValuePlace() {
  return Place::Fill(42, 36, 5, 5);
}

Node& CheckMark(Node& parent, const Place& place, const std::string& text) {
  Node& mark = kit::Group(parent, place);
  kit::Icon(mark, Place::Left(0, 0, 36, 36), "check");
  kit::Label(mark, Place::Fill(42, 0, 0, 0), text, kValue.Colored(kit::kDeepGreen));
  return mark;
}

RowParts::RowParts(Node& row, Tone frameTone) : bar(row.Add<ContentsBar>()) {
  kit::Card(row, Place::Fill());
  // Added between the card and the icon slot, so graying the card leaves the icon and the texts at
  // full strength.
  BIND(bar, closePanel, kit::Hidden(kit::Rounded(row, Place::Fill(4), kit::kSoftInk.WithAlpha(0.16f), 18)));
  const kit::SlotView slot = kit::Slot(row, Place::Left(16, 7, kIconSize, kIconSize), "", "", frameTone);
  BIND(bar, box, slot.frame);
  BIND(bar, icon, slot.icon);
  middle_ = &kit::Group(row, Place::Fill(kIconSize + 22, 10, kActionWidth + 16, 14));
  BIND(bar, _name, kit::Label(*middle_, Place::TopBar(0, 38), "", kit::kHeading.Sized(27).Left()));
  BIND(bar, options, kit::Group(*middle_));
  action_ = &kit::Group(row, Place::Right(14, 3, kActionWidth, 102));
}

Node& RowParts::Line(int line, const std::string& picture) const {
  Node& node =
      kit::Group(*bar.options, Place::TopBar(40 + kLineHeight * static_cast<float>(line), kLineHeight));
  if (picture.empty()) return node;
  kit::Icon(node, Place::Left(0, 0, 22, 22), picture);
  return kit::Group(node, Place::Fill(25, 0, 0, 0));
}

Text& RowParts::NextValue(Node& line) {
  Text& next = kit::Label(line, Place::Column(1, 2, kArrowGap), "", kValue.Colored(kit::kDeepGreen));
  // A child of the text, so hiding the text hides the arrow too. At 1 - 20 = -19 and 18 wide, it
  // sits in the gap between the columns with 1 to spare on both sides.
  kit::Icon(next.node(), Place::Left(1 - kArrowGap, 0, 18, 18), "arrow_right").color = kit::kMint;
  return next;
}

RowParts::Change RowParts::ChangeLine(int line, const std::string& picture) const {
  Node& node = Line(line, picture);
  return {kit::Label(node, Place::Column(0, 2, kArrowGap), "", kValue), NextValue(node)};
}

Text& RowParts::IconBadge(Tone tone) const {
  // Wider than the icon, and clear of the lines beside it.
  return kit::Badge(bar.box->node(), Place::Bottom(-6, -12, kIconSize + 16, 34), "", tone);
}

void RowParts::AddLevel() const {
  BIND(bar, levelBadge, *BIND(bar, level, IconBadge(Tone::Navy)).node().parent());
}

// Further calls stack another full-size button in the same action group, so the row's code has to
// show one and hide the others. The cover goes into the face's parent, and the face is then moved
// in front of it, which keeps caption and price readable while the button is gray.
RowParts::Action RowParts::AddAction(Tone tone) const {
  const kit::ButtonView view = kit::BlankButton(*action_, Place::Fill(), tone, kActionRadius);
  view.button.node().Add<HoldRepeat>();
  Image& cover =
      kit::Hidden(kit::Plate(*view.face.parent(), Place::Fill(), Finish::Glossy, Tone::Gray, kActionRadius));
  cover.touchRule = TouchRule::Block;
  view.face.SetAsLastSibling();
  return {view.button, view.face, cover.node()};
}

RowParts::Action RowParts::AddUpgradeAction(Tone tone) const {
  const Action upgrade = AddAction(tone);
  BIND(bar, upgradeBtn, upgrade.button).node().HeldBy(bar, "upgradeTrigger");
  BIND(bar, unActivePanel, upgrade.cover);
  return upgrade;
}

void RowParts::AddUpgradeButton(const std::string& currency) const {
  const Action upgrade = AddUpgradeAction(Tone::Green);
  BIND(bar, countText, ActionCaption(upgrade.face, ""));
  BIND(bar, priceType_Coin, kit::Icon(upgrade.face, ActionIconPlace(), currency));
  BIND(bar, buyPrice_Activity, PriceLabel(upgrade.face));

  Node& plate = BIND(
      bar, maxLevel,
      kit::Hidden(
          kit::Plate(*action_, Place::Fill(0, 12, 0, 12), Finish::Flat, Tone::Gold, kActionRadius).node()));
  // The sparkles keep to the corners, and the word between them.
  kit::Label(plate, Place::Fill(34, 4, 34, 4), Tr(kMaximumText), kit::kBold.Sized(34));
  kit::Icon(plate, Place::TopLeft(6, 6, 28, 28), "sparkle");
  kit::Icon(plate, Place::BottomRight(8, 6, 24, 24), "sparkle");
}

void RowParts::AddUnlockButton(const std::string& caption, const std::string& currency) const {
  const Action unlock = AddAction(Tone::Orange);
  BIND(bar, unlockBtn, unlock.button);
  BIND(bar, unActiveBuy, unlock.cover);
  ActionCaption(unlock.face, caption);
  kit::Icon(unlock.face, ActionIconPlace(), currency);
  BIND(bar, buyPrice_Locked, PriceLabel(unlock.face));
}

void RowParts::AddEquipButton(const std::string& caption, const std::string& equipped) const {
  // Low enough to clear the value line above it.
  const Place place = Place::BottomLeft(0, -13, 168, 44);
  BIND(bar, setEquipBtn, kit::TextButton(*middle_, place, caption, Tone::Blue).button);
  BIND(bar, equippedMark, CheckMark(*middle_, Place::BottomLeft(0, 2, 300, 42), equipped));
}

// Covers what the row holds so far, so pieces added after this call lie over the dimming. The
// place is a copy: growing it from 102 to 118 leaves the action group as it is.
Text& RowParts::AddLock(const std::string& hint) const {
  Node& lock = BIND(bar, questOpenPanel, kit::RoundCover(bar.node(), Place::Fill(), 22, 0.24f).node());
  // A little taller than the button that it stands for, to hold three lines of a hint.
  Place place = action_->place();
  place.sizeDelta.y += 16;
  Node& plate = kit::Plate(lock, place, Finish::Flat, Tone::Night, kActionRadius).node();
  kit::Icon(plate, Place::Top(0, -8, 40, 40), "lock");
  return kit::Label(plate, Place::Fill(6, 31, 6, 5), hint, kit::kLight.Sized(kLeastTextSize).Wrapped());
}

ContentsBar& RowParts::Finish() const {
  Node& row = bar.node();
  // Out at the corner, clear of a long caption.
  BIND(bar, noticeIcon, kit::Dot(*action_, {6, -2}));
  Image& flash = kit::Rounded(row, Place::Fill(4), kit::kYellow.WithAlpha(0), 18);
  Node& frame = bar.box->node();
  Particles& sparkles = kit::Sparkles(row, frame.place());
  // Over the card, and under everything on it.
  sparkles.node().SetSiblingIndex(1);

  const Curve swell{{0, 1}, {0.07f, 1.16f, Ease::OutQuad}, {kFlashSeconds, 1, Ease::OutBack}};
  // `flash` and `frame` name parts of the row and not locals, so the clips may keep them after
  // Finish returns; `swell` is a local and is copied. At t = 0.07 the flash has faded from 0.45 to
  // 0.36 and the frame peaks at 1.16; at 0.35 they are back at 0 and 1.
  const auto pose = [&flash, &frame, swell](float t) {
    flash.color.a = 0.45f * (1 - t / kFlashSeconds);
    frame.SetScale(swell(t));
  };
  auto& animator = BIND(bar, myAnim, row.Add<Animator>());
  // A clip of no length that holds the end pose, so a row at rest shows no flash and an unscaled
  // icon.
  animator.AddDefaultClip("rest", 0, [pose](float) { pose(kFlashSeconds); });
  animator.AddClip("show", kFlashSeconds, pose).At(0, [&sparkles] { sparkles.Play(); });
  return bar;
}

}  // namespace gorvik
