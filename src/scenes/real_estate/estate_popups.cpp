/*
 * Builds the popup for the first visit, the boost popup and the short notice, and binds their
 * parts into the BuildingGameManager that the hub already holds. The popups are plain layouts:
 * showing them, filling the gauge and reacting to the buttons is left to that manager.
 */
#include "research/building_game_manager.h"
#include "scenes/builders.h"
#include "scenes/kit/kit.h"
#include "scenes/real_estate/estate_builders.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kTooEarlyText = 1081010;
constexpr int kFirstTitleText = 1081011;
constexpr int kFirstStoryText = 1081012;
constexpr int kFirstButtonText = 1081013;
constexpr int kBoostTitleText = 1081020;
constexpr int kBoostStoryText = 1081021;
constexpr int kBoostButtonText = 1081022;
constexpr int kBoostFullText = 1081023;

void BuildFirstPopup(BuildingGameManager& estate, Node& layer) {
  const kit::PopupView popup = kit::Dialog(layer, Tr(kFirstTitleText), {620, 700}, Tone::Green);
  BIND(estate, firstPopup, popup.root);
  Node& art = kit::Well(popup.body, Place::TopBar(0, 300), Tone::Blue, 26).node();
  // The rays are 420 across in a well 300 tall, so without the mask they would stick out by 60
  // above and below.
  art.masksChildren = true;
  kit::Rays(art, Place::Sized(420, 420));
  kit::Icon(art, Place::Sized(250, 250), "Icon_building_backyard_1");
  kit::Bob(kit::Icon(art, Place::Center(-190, 40, 90, 90), "gum").node());
  kit::Bob(kit::Icon(art, Place::Center(190, -20, 110, 110), "gum").node(), {0, 10}, 2.3f);
  // Fits between the art, which ends at 300, and the button, which takes the lowest 96, with gaps
  // of 10 and 12.
  kit::Label(popup.body, Place::Fill(8, 310, 8, 108), Tr(kFirstStoryText), kit::kBody);
  const kit::ButtonView take =
      kit::TextButton(popup.body, Place::Bottom(0, 0, 400, 96), Tr(kFirstButtonText));
  BIND(estate, firstBtn, take.button);
}

void BuildBoostPopup(BuildingGameManager& estate, Node& layer) {
  const kit::PopupView popup = kit::Popup(layer, Tr(kBoostTitleText), {620, 690}, Tone::Orange);
  BIND(estate, buffPopup, popup.root);
  BIND(estate, feverBuffPopupCloseBtn, *popup.close);
  Node& art = kit::Well(popup.body, Place::TopBar(0, 240), Tone::Night, 26).node();
  art.masksChildren = true;
  // Hidden at first and bound, so the manager can switch the rays on. At 480 across they too rely
  // on the well's mask.
  BIND(estate, activatePopupIcon, kit::Hidden(kit::Rays(art, Place::Sized(480, 480))));
  kit::Icon(art, Place::Center(-150, 0, 190, 190), "Icon_building_village_2");
  kit::Bob(kit::Icon(art, Place::Center(20, 0, 130, 130), "boost_gum_power").node());
  // The factor is written out as plain text, so it has to be changed by hand if the boost changes.
  kit::Label(art, Place::Center(170, 0, 150, 110), "x2", kit::kHuge.Sized(84).Colored(kit::kYellow));
  kit::Label(popup.body, Place::TopBar(250, 140, 8), Tr(kBoostStoryText), kit::kBody);

  const kit::GaugeView left = kit::Gauge(popup.body, Place::BottomBar(124, 56, 20), Tone::Orange);
  BIND(estate, buffGauge, left.fill);
  BIND(estate, buffCountdown, left.label);
  kit::Icon(left.root, Place::Left(-24, 0, 68, 68), "clock");
  // Shared by the video button and its cover. The cover is added later and starts hidden, so the
  // button shows first and disappears behind the cover once that is switched on.
  const Place place = Place::Bottom(0, 0, 400, 96);
  BIND(estate, rewardVideoBtn,
       kit::PriceButton(popup.body, place, "video", Tr(kBoostButtonText), Tone::Blue).button);
  BIND(estate, unalbeRVBtn,
       kit::Hidden(kit::PriceCover(popup.body, place, "video", Tr(kBoostFullText)).root));
}

}  // namespace

void BuildEstatePopups(OnPlayScene& scene) {
  // The manager must be in the hub before this runs, as the pointer is followed without a check.
  BuildingGameManager& estate = *scene.hub.buildingGameManager;
  BuildFirstPopup(estate, scene.popups);
  BuildBoostPopup(estate, scene.popups);
  // Toast returns an inner part, so its parent is bound instead; switching that node takes the
  // whole notice with it.
  BIND(estate, errorPopup, *kit::Toast(scene.popups, Tr(kTooEarlyText)).node().parent());
}

}  // namespace gorvik
