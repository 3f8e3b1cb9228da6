/*
 * Builds the rows of the menu lists by calling RowParts in turn and hanging a few extra pieces on
 * the result. The rows share the fields of ContentsBar, and a field's meaning changes with the
 * row: `unlockBtn` unlocks in the trash row, starts a challenge in the bin row and passes on in
 * the artifact row. Steps that read a bound field, such as `bar.priceType_Coin`, have to follow
 * the call that binds it. Guardian and foot rows end in a shared helper, which calls Finish
 * itself.
 */
#include "scenes/menus/row_templates.h"

#include "scenes/kit/grades.h"
#include "scenes/menus/row_parts.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kUnlockText = 1040021;
constexpr int kBuyText = 1040022;
constexpr int kUseText = 1040023;
constexpr int kInUseText = 1040024;
constexpr int kEquipText = 1040025;
constexpr int kEquippedText = 1040026;
constexpr int kOwnedText = 1040027;
constexpr int kMergeText = 1040028;
constexpr int kEnhanceText = 1040029;
constexpr int kPassOnText = 1040030;
constexpr int kWinPreviousText = 1040032;
constexpr int kMasterSkillsText = 1040033;
constexpr int kDrawOrMergeText = 1040034;
constexpr int kDrawText = 1040035;

const TextStyle kDetail = kit::kNote.Sized(23).Left();

// A button with one word on it.
Text& WordOn(Node& face, const std::string& word) {
  return kit::Label(face, Place::Fill(10, 4, 10, 4), word, kit::kBold.Sized(28).Wrapped());
}

// What guardians and press feet share: the grade, the pieces towards a merge and the equip button.
ContentsBar& FinishEquipmentRow(const RowParts& parts) {
  ContentsBar& bar = parts.bar;
  bar.itemBoxs = kit::GradeFrames(bar.box->node().size().y);
  BIND(bar, upgradeOption, kit::Badge(bar.box->node(), Place::Bottom(0, -12, 72, 34), "", Tone::Navy));

  const RowParts::Action merge = parts.AddUpgradeAction(Tone::Purple);
  ActionCaption(merge.face, Tr(kMergeText));
  kit::Icon(merge.face, ActionIconPlace(), "menu_piece");
  // `level` sits on the merge button here, not in a badge on the icon. It is right-aligned and
  // ends 56 from the right edge, about where the left-aligned `countText` begins (6 + 52 = 58), so
  // the two read as one figure.
  BIND(bar, level, kit::Label(merge.face, Place::Fill(50, 36, 56, 5), "", kit::kBold.Sized(29).Right()));
  BIND(bar, countText,
       kit::Label(merge.face, Place::BottomRight(6, 5, 52, 42), "", kit::kBold.Sized(24).Left()));

  parts.AddEquipButton(Tr(kEquipText), Tr(kEquippedText));
  parts.AddLock(Tr(kDrawOrMergeText));
  // Binds `noticeIcon`, so it has to run before the dot can be moved to the equip button.
  parts.Finish();
  // Here the dot asks for equipping, not for merging.
  bar.noticeIcon->SetParent(bar.setEquipBtn->node().child(0));
  return bar;
}

}  // namespace

ContentsBar& BuildTrashRow(Node& row) {
  const RowParts parts(row, Tone::Blue);
  ContentsBar& bar = parts.bar;
  const RowParts::Change weight = parts.ChangeLine(0, "weight");
  BIND(bar, nowOption, weight.now);
  BIND(bar, upgradeOption, weight.next);
  // A second next value on the weight line, in the same column as `upgradeOption`; the two
  // overlap, so they are alternatives.
  BIND(bar, questText, RowParts::NextValue(*weight.now.node().parent()));
  const RowParts::Change interval = parts.ChangeLine(1, "clock");
  BIND(bar, nowOptionOther, interval.now);
  BIND(bar, upgradeOptionOther, interval.next);
  parts.AddLevel();
  parts.AddUpgradeButton("coin");
  parts.AddUnlockButton(Tr(kUnlockText), "coin");
  // The row says which of the two it waits for.
  BIND(bar, questOpenText, parts.AddLock(""));
  return parts.Finish();
}

ContentsBar& BuildBinRow(Node& row) {
  const RowParts parts(row, Tone::Teal);
  ContentsBar& bar = parts.bar;
  const RowParts::Change height = parts.ChangeLine(0, "menu_height");
  // A little higher, above the use button.
  Node& line = *height.now.node().parent()->parent();
  line.SetAnchoredPosition(line.anchoredPosition() + Vec2{0, 5});
  BIND(bar, nowOption, height.now);
  BIND(bar, upgradeOptionOther, height.next);
  // A bin that is not won yet shows what it takes in place of its height, and a lock in place of a button.
  BIND(bar, upgradeOption,
       kit::Label(*bar.closePanel, Place::Fill(128, 46, 200, 20), "",
                  kDetail.Colored(kit::kDeepRed).Wrapped()));
  // Being a child of `closePanel`, which starts hidden, the lock shows only while the row is
  // grayed.
  kit::Icon(*bar.closePanel, Place::Right(68, 3, 64, 64), "lock");
  parts.AddLevel();
  parts.AddUpgradeButton("coin");

  const RowParts::Action challenge = parts.AddAction(Tone::Orange);
  BIND(bar, unlockBtn, challenge.button);
  BIND(bar, unActiveBuy, challenge.cover);
  BIND(bar, buyPrice_Locked, WordOn(challenge.face, ""));
  parts.AddEquipButton(Tr(kUseText), Tr(kInUseText));
  parts.AddLock(Tr(kWinPreviousText));
  return parts.Finish();
}

ContentsBar& BuildSkillRow(Node& row) {
  const RowParts parts(row, Tone::Orange);
  ContentsBar& bar = parts.bar;
  // y grows upwards, so the single line drops by 16 and the name by 12, towards the middle of the
  // row.
  bar.options->SetAnchoredPosition({0, -16});
  bar._name->node().SetAnchoredPosition(bar._name->node().anchoredPosition() - Vec2{0, 12});
  const RowParts::Change effect = parts.ChangeLine(0, "");
  BIND(bar, nowOption, effect.now);
  BIND(bar, upgradeOption, effect.next);
  parts.AddLevel();
  parts.AddUpgradeButton("coin");
  // Shares the coin's place, so one of the two has to be hidden. The coin is looked up for its
  // parent, the button's face, which is why AddUpgradeButton comes first.
  BIND(bar, priceType_Gem, kit::Icon(*bar.priceType_Coin->parent(), ActionIconPlace(), "gem"));
  parts.AddLock(Tr(kMasterSkillsText));
  return parts.Finish();
}

ContentsBar& BuildVehicleRow(Node& row) {
  const RowParts parts(row, Tone::Gold);
  ContentsBar& bar = parts.bar;
  bar.icon->node().SetPlace(Place::Fill(4));
  // The capacity is written in a bright green, which needs a dark ground.
  const kit::PriceView capacity = kit::Counter(*bar.options, Place::BottomLeft(8, 18, 240, 46), "weight");
  BIND(bar, nowOption, capacity.label);
  kit::Icon(*bar.closePanel, Place::Right(68, 3, 64, 64), "lock");
  // In the action group and not beside the name, since the mark stands where the buy button would
  // be. The insets leave 102 - 60 = 42 of height.
  BIND(bar, equippedMark, CheckMark(parts.action(), Place::Fill(0, 30, 0, 30), Tr(kOwnedText)));
  parts.AddUnlockButton(Tr(kBuyText), "coin");
  return parts.Finish();
}

ContentsBar& BuildGuardianRow(Node& row) {
  const RowParts parts(row, Tone::Gray);
  Text& name = *parts.bar._name;
  name.node().SetPlace(Place::TopBar(0, 70));
  name.SetStyle(name.style().Wrapped());
  return FinishEquipmentRow(parts);
}

ContentsBar& BuildFootRow(Node& row) {
  const RowParts parts(row, Tone::Gray);
  Node& line = parts.Line(0);
  line.SetAnchoredPosition(line.anchoredPosition() + Vec2{0, 5});
  // Three parts measured from the right edge: the time takes 0 to 84, the clock 90 to 118, and
  // this text ends at 126.
  BIND(parts.bar, nowOption, kit::Label(line, Place::Fill(0, 0, 126, 0), "", kDetail));
  kit::Icon(line, Place::Right(90, 0, 28, 28), "clock");
  BIND(parts.bar, upgradeOptionOther, kit::Label(line, Place::Right(0, 0, 84, 36), "", kDetail));
  return FinishEquipmentRow(parts);
}

ContentsBar& BuildArtifactRow(Node& row) {
  const RowParts parts(row, Tone::Purple);
  ContentsBar& bar = parts.bar;
  const RowParts::Change effect = parts.ChangeLine(0, "");
  BIND(bar, nowOptionOther, effect.now);
  BIND(bar, upgradeOptionOther, effect.next);
  Node& pieces = parts.Line(1, "menu_piece");
  BIND(bar, nowOption, kit::Label(pieces, Place::Left(0, 0, 100, 36), "", kDetail.Colored(kit::kInk)));
  BIND(bar, upgradeOption, kit::Label(pieces, Place::Fill(122, 0, 0, 0), "", kDetail));
  parts.AddLevel();

  WordOn(parts.AddUpgradeAction(Tone::Green).face, Tr(kEnhanceText));
  const RowParts::Action passOn = parts.AddAction(Tone::Gold);
  BIND(bar, unlockBtn, passOn.button).node().HeldBy(bar, "otherTrigger");
  BIND(bar, unActiveBuy, passOn.cover);
  WordOn(passOn.face, Tr(kPassOnText));
  parts.AddLock(Tr(kDrawText));
  return parts.Finish();
}

}  // namespace gorvik
