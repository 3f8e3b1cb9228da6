/*
 * Builds the dialog that explains the sale records with three tips and two buttons, a question
 * button for it in the menu, and a hidden pointer with a finger and a remark, all bound to one
 * TutorialRecord. The menu's price button must exist beforehand, because the question button goes
 * into its parent.
 */
#include "data/text.h"
#include "scenes/kit/kit.h"
#include "scenes/main/alias.h"
#include "scenes/tutorial/tutorial_pieces.h"
#include "tutorial/tutorial_record.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kTitleText = 1110020;
constexpr int kBadgeTipText = 1110021;
constexpr int kHeavierTipText = 1110022;
constexpr int kRewardTipText = 1110023;
constexpr int kGotItText = 1110024;
constexpr int kStopText = 1110025;
constexpr int kRecordsAreHereText = 1110026;

void AddTip(Node& list, const char* picture, int text) {
  // The card takes its width from the list, so the list must have its size before a tip is added.
  Node& card = kit::Card(list, Place::Sized(list.size().x, 140)).node();
  kit::Icon(kit::Well(card, Place::Left(14, 3, 108, 108)).node(), Place::Fill(10), picture);
  kit::Label(card, Place::Fill(140, 10, 16, 16), Tr(text), kit::kBody.Sized(26).Left());
}

}  // namespace

void BuildBestSaleGuide(OnPlayScene& scene) {
  auto& guide = AddManager<TutorialRecord>(scene);
  const kit::PopupView view = kit::Dialog(scene.popups, Tr(kTitleText), {660, 690}, Tone::Orange);
  BIND(guide, popup, view.root);
  // Takes the dialog's first child, and so depends on the order in which kit::Dialog adds its
  // children.
  Alias(guide, "background", view.root.child(0));
  Node& vehicleHeader = *Menu().sellPriceBtn->node().parent();
  BIND(guide, guideBtn, kit::IconButton(vehicleHeader, Place::Left(334, 0, 66, 72), "question").button);
  Node& list = kit::Column(view.body, kit::AbovePopupButtons(), 12).node();
  AddTip(list, "best_sale", kBadgeTipText);
  AddTip(list, "weight", kHeavierTipText);
  AddTip(list, "gem", kRewardTipText);
  Node& buttons = kit::Row(view.body, Place::BottomBar(0, 96), 16).node();
  BIND(guide, stopViewBtn, kit::TextButton(buttons, Place::Sized(320, 96), Tr(kStopText), Tone::Blue).button);
  BIND(guide, nextBtn, kit::TextButton(buttons, Place::Sized(260, 96), Tr(kGotItText)).button);

  Node& pointer = BIND(guide, guidePointer, kit::Hidden(scene.tutorial.AddChild()));
  Remark(pointer, Place::Center(-60, 220, 480, 116), Tr(kRecordsAreHereText));
  // Finger returns a hidden node. It is switched on here because the pointer above it is hidden,
  // so that showing the pointer brings up finger and remark together.
  Finger(pointer, {}).SetActive(true);
}

}  // namespace gorvik
