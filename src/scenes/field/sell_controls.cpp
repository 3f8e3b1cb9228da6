/*
 * Builds what the player sells the load with: the best-sale badge, the sell button with its weight
 * and price, the dialog for a load that is too heavy, and a short notice. The texts and buttons
 * are bound to the hub and the managers, which can then reach them to fill or show them. The
 * selling manager and the bottom menu manager must be in the hub beforehand, while the badge's and
 * the dialog's own components are created here.
 */
#include "core/bonus_record_checker.h"
#include "core/trash_object_selling_manager.h"
#include "scenes/field/field.h"
#include "scenes/kit/kit.h"
#include "ui/bottom_menu_manager.h"
#include "ui/clips.h"
#include "ui/menu_support.h"
#include "ui/sound_players.h"

namespace gorvik::field {
namespace {

using kit::Tone;

constexpr int kSellText = 1021001;
constexpr int kBestSaleText = 1021002;
constexpr int kNewBestText = 1021003;
constexpr int kTooHeavyTitle = 1021006;
constexpr int kSellAnywayText = 1021007;
constexpr int kKeepText = 1021008;
constexpr int kBuyVehiclesText = 1120106;

void BuildSellButton(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  const kit::ButtonView sell = kit::BlankButton(scene.hud.sellButton, Place::Fill(), Tone::Green, 32);
  // The listener keeps the hub and reads the selling manager from it at the click, not while the
  // button is being built.
  BIND(*hub.bottomMenuManager, sellingBtn, sell.button).onClick.AddListener([&hub] {
    hub.sellingManager->SellingTrash(true);
  });
  // Short enough to leave the caption below it clear, in the tallest scripts too.
  kit::Icon(sell.face, Place::TopLeft(14, 6, 90, 50), "moving_van");
  kit::Label(sell.face, Place::BottomLeft(6, 2, 124, 40), Tr(kSellText), kit::kBold);

  // Up to the van, to hold a late Korean weight such as "1555양 7567자t".
  Node& scale =
      kit::Plate(sell.face, Place::TopRight(12, 7, 250, 44), kit::Finish::Flat, Tone::White, kit::kPill)
          .node();
  kit::Icon(scale, Place::Left(8, 1, 30, 30), "weight");
  // Loads and prices grow without bound: at the far end they shrink as a balance does, rather than be cut.
  BIND(hub, sellBtnWeightText,
       kit::Label(scale, Place::Fill(40, 2, 10, 2), "0g",
                  kit::kHeading.Sized(28).ShrinkingTo(kit::kCounterShrink)));
  Node& price = kit::Group(sell.face, Place::BottomRight(12, 1, 232, 52));
  kit::Icon(price, Place::Left(4, 0, 44, 44), "coin");
  BIND(hub, sellBtnPriceText,
       kit::Label(price, Place::Fill(50, 0, 10, 0), "0",
                  kit::kTitle.Sized(38).Colored(kit::kYellow).ShrinkingTo(kit::kCounterShrink)));
}

// One of the badge's two looks. Yields its question button.
Button& AddBadgePlate(Node& parent, Tone tone, int caption) {
  // The right part of the plate is left free for the record, which is not part of either look.
  Node& plate = kit::Plate(parent, Place::Fill(0, 7, 0, 7), kit::Finish::Flat, tone, kit::kPill).node();
  kit::Icon(plate, Place::Left(-4, 2, 52, 52), "best_sale");
  kit::Label(plate, Place::Left(50, 0, 162, 34), Tr(caption), kit::kCaption.Left());
  return kit::IconButton(plate, Place::Right(-4, 0, 50, 54), "question").button;
}

void BuildBestSale(OnPlayScene& scene) {
  constexpr float kBeat = 0.8f;
  Node& root = kit::Group(scene.hud.bestSale, Place::Fill(-18, 0, -18, 0));
  auto& badge = *(scene.hub.bonusRecord = &root.Add<BonusRecordChecker>());
  root.HeldBy(scene.hub, "bonusRecord");
  badge.myAlpha = &root.Add<CanvasGroup>();
  Node& usual = kit::Group(root);
  Node& beaten = kit::Group(root);
  BIND(badge, normalQuestionBtn, AddBadgePlate(usual, Tone::Night, kBestSaleText));
  BIND(badge, newRecordQuestionBtn, AddBadgePlate(beaten, Tone::Orange, kNewBestText));
  // One label serves both looks. It belongs to the root, so it stays when the plates are swapped,
  // and it is added after them so as to be drawn over whichever is active.
  BIND(badge, recordText,
       kit::Label(root, Place::Right(62, 0, 164, 40), "0",
                  kit::kBold.Sized(26).Colored(kit::kYellow).Right().ShrinkingTo(kit::kCounterShrink)));

  // Sets everything that the two looks differ in on each call, so neither clip depends on what the
  // other left behind. Going back to the usual look in mid-pulse also puts the scale back to 1.
  const auto look = [&root, &usual, &beaten](bool isBeaten, float scale) {
    usual.SetActive(!isBeaten);
    beaten.SetActive(isBeaten);
    root.SetScale(scale);
  };
  // Swells to 1.04 at 0.4 seconds and is back at 1 by 0.8, where the loop starts over without a
  // jump.
  const Curve pulse{{0, 1}, {kBeat / 2, 1.04f}, {kBeat, 1}};
  badge.myAnim = &root.Add<Animator>();
  badge.myAnim->AddDefaultClip("usual", 0, [look](float) { look(false, 1); });
  badge.myAnim->AddClip("beaten", kBeat, [look, pulse](float t) { look(true, pulse(t)); }).Loop();
  // While "show" is set the beaten look plays, otherwise the usual one.
  badge.myAnim->AddBool("show", "beaten", "usual");
}

void BuildOverWeightPopup(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  TrashObjectSellingManager& seller = *hub.sellingManager;
  Node& holder = kit::Group(scene.popups);
  // Set before the rest is built, because the bindings and listeners below go through this
  // pointer.
  seller.popUp = &holder.Add<OverWeightPopUp>();
  const kit::PopupView view = kit::Dialog(holder, Tr(kTooHeavyTitle), {620, 700}, Tone::Orange);
  view.root.HeldBy(seller, "popUp");
  view.root.Add<EnableSoundPopup>(clip::kPopup);
  Node& van = kit::Icon(view.body, Place::Top(0, 44, 208, 130), "moving_van").node();
  kit::Wiggle(kit::Icon(van, Place::Top(-30, -56, 84, 84), "weight").node());
  // The margins follow from the neighbours: the van ends 44 + 130 = 174 from the top and the
  // vehicle button reaches 108 + 92 = 200 from the bottom, so 184 and 210 leave 10 units clear of
  // each. Moving either one means changing its margin here.
  BIND(*seller.popUp, document, kit::Label(view.body, Place::Fill(0, 184, 0, 210), "", kit::kBody));

  // Every way of keeping the load goes through this, so that the dialog is hidden and the seller's
  // popup flag cleared together.
  const auto keepLoad = [&seller] {
    seller.popUp->Hide();
    seller.SetOnPopupBoolean(false);
    PlayClick();
  };
  Button& vehicles = kit::PriceButton(view.body, Place::Bottom(0, 108, 440, 92), "menu_vehicle",
                                      Tr(kBuyVehiclesText), Tone::Gold)
                         .button;
  vehicles.HeldBy(*seller.popUp, "vehicleBtn");
  // Closes the dialog first, even when the tutorial then refuses the vehicle page, so the page
  // never opens with the dialog still up. The listener holds its own copy of `keepLoad`, which is
  // a local.
  vehicles.onClick.AddListener([keepLoad] {
    keepLoad();
    if (!RefusedByTutorial()) Menu().OnVehiclePage();
  });

  Button& keep =
      kit::TextButton(view.body, kit::PopupButtonPlace(view.body, 0, 2), Tr(kKeepText), Tone::Blue).button;
  keep.HeldBy(*seller.popUp, "keepBtn");
  keep.onClick.AddListener(keepLoad);
  // The back key acts as the keep button, so backing out does not sell anything.
  view.backKey.button = &keep;
  Button& sell =
      kit::TextButton(view.body, kit::PopupButtonPlace(view.body, 1, 2), Tr(kSellAnywayText)).button;
  BIND(hub, popupSellingButton, sell);
}

}  // namespace

void BuildSellControls(OnPlayScene& scene) {
  BuildBestSale(scene);
  BuildSellButton(scene);
  BuildOverWeightPopup(scene);
  // Narrow enough to stay between the buttons at the sides.
  Text& notice = BIND(scene.hub, overWeightText, kit::Toast(scene.notices, "", 345));
  // The hub gets both the text and the plate around it. The plate is found as the label's parent,
  // so the label has to remain its direct child.
  BIND(scene.hub, overWeightPopup, *notice.node().parent()).SetSize({470, 112});
}

}  // namespace gorvik::field
