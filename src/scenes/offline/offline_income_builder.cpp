/*
 * Builds the dialog that greets a returning player with the time away and the income it brought,
 * and offers to take it plain or multiplied for a video. The two managers are made first and left
 * in the hub, then the dialog gets an OfflineRewardPopup on its root, and the helpers bind the
 * changing labels and the buttons into that component.
 */
#include "engine/date_time.h"
#include "progression/collect_recharger.h"
#include "progression/offline_reward_manager.h"
#include "scenes/builders.h"
#include "scenes/kit/kit.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kWelcomeBackText = 1070020;
constexpr int kWhileAwayText = 1070021;
constexpr int kLimitText = 1070022;
constexpr int kTakeText = 1070023;
constexpr int kTakeMoreText = 1070024;

void BuildPicture(OfflineRewardPopup& popup, Node& body) {
  Node& night = kit::Plate(body, Place::TopBar(0, 330), kit::Finish::Flat, Tone::Navy, 28).node();
  kit::Rays(night, Place::Center(0, 4, 316, 316));
  kit::Icon(night, Place::Fill(10, 8, 10, 22), "offline_hoard");
  // Hangs over the lower edge of the plate: of its 56 units 26 reach below, to 356 from the top of
  // the body, which leaves 12 before the text at 368.
  BIND(popup, totalTime, kit::Counter(night, Place::Bottom(0, -26, 300, 56), "clock").label);
}

void BuildAmount(OfflineRewardPopup& popup, Node& body) {
  kit::Label(body, Place::TopBar(368, 44), Tr(kWhileAwayText), kit::kHeading.Sized(28));
  Node& well = kit::Well(body, Place::TopBar(418, 104, 30), Tone::Sand, 28).node();
  kit::Pulse(kit::Icon(well, Place::Left(18, 0, 80, 80), "coin").node());
  BIND(popup, totalReward,
       kit::Label(well, Place::Fill(104, 6, 40, 6), "", kit::kHuge.Colored(kit::kYellow)));
  // Whole hours, rounded down: a limit of 9000 seconds would read as 2. The text follows the
  // manager's constant, so a new limit needs no change here.
  const int hours = OfflineRewardManager::kLongestPaidSeconds / DateTime::kSecondsPerHour;
  kit::Label(body, Place::TopBar(528, 36), Tr(kLimitText, hours), kit::kNote);
}

}  // namespace

void BuildOfflineIncome(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.tongRecharger = &AddManager<CollectRecharger>(scene);
  hub.offlineRewardManager = &AddManager<OfflineRewardManager>(scene);

  const kit::PopupView dialog = kit::Dialog(scene.popups, Tr(kWelcomeBackText), {620, 786}, Tone::Orange);
  auto& popup = BIND(*hub.offlineRewardManager, rewardPoup, dialog.root.Add<OfflineRewardPopup>());
  BIND(popup, popup, dialog.root);
  Node& body = dialog.body;
  BuildPicture(popup, body);
  BuildAmount(popup, body);
  BIND(popup, getReward, kit::TextButton(body, kit::PopupButtonPlace(body, 0, 2), Tr(kTakeText)).button);
  // The factor in the caption comes from the manager's constant, so the words follow when it
  // changes.
  BIND(popup, getBonusReward,
       kit::PriceButton(body, kit::PopupButtonPlace(body, 1, 2), "video",
                        Tr(kTakeMoreText, OfflineRewardManager::kVideoFactor), Tone::Blue)
           .button);
}

}  // namespace gorvik
