/*
 * Runs the last tutorial steps as coroutines that pause at each co_await for a tap, a delay or a
 * cue. Each step mixes dialogue and spotlight with real changes to the game, such as unlocking a
 * bin, recording a vehicle or starting boosts. Steps nine and eleven pass a part of their work to
 * a helper and wait for it. The order matters throughout: a control is exposed before it is
 * highlighted, and the record is changed before the views that show it are refreshed.
 */
#include "core/auto_btn.h"
#include "core/reward_effects.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "events/challenge_mode_manager.h"
#include "platform/platform.h"
#include "progression/buff_manager.h"
#include "progression/mission_manager.h"
#include "services/firebase_manager.h"
#include "services/reward_button.h"
#include "services/reward_video_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/burger_menu.h"
#include "ui/challenge_button.h"
#include "ui/clips.h"
#include "ui/contents_bar.h"
#include "ui/menu_support.h"

// The tutorial's steps nine to eleven, for a bigger bin, a bigger vehicle and auto mode, and its farewell.
namespace gorvik {
namespace {

constexpr int kOutgrownPailText = 830055;
constexpr int kBuyABinText = 830056;
constexpr int kBinsAreWonText = 830057;
constexpr int kChallengeRulesText = 830058;
constexpr int kWatchStoppedText = 830059;

constexpr int kWagonComplainsText = 830060;
constexpr int kCapacityLimitText = 830061;
constexpr int kFreeVehicleText = 830062;
constexpr int kCapacityAddsUpText = 830063;

constexpr int kTakingANapText = 830064;
constexpr int kNapAtWorkText = 830065;
constexpr int kThereIsAButtonText = 830066;
constexpr int kTapAutoText = 830067;
constexpr int kRunsByItselfText = 830068;
constexpr int kISuperviseTooText = 830069;

constexpr int kTrainingOverText = 830076;
constexpr int kFollowMissionsText = 830077;
constexpr int kFarewellText = 830078;

constexpr int kSecondBin = 2002;
// Serves both as the row's index on the vehicle page and as the value put into unlocked_Vehicle.
constexpr int kSecondVehicleRow = 1;
// In the order of the buttons on the video page: entry 0 belongs to rvBtns[0]. The page needs at
// least as many buttons as there are entries.
constexpr int kFreeBoosts[] = {slot::kAuto, slot::kChargeSpeed};

}  // namespace

Sequence TutorialManager::Tutorial_09() {
  ChallengeModeManager& challenge = *Hub().challengeMode;
  co_await Say(kChun, kOutgrownPailText);
  co_await Say(kChun, kBuyABinText);
  ActiveExposureUI(exposure::kChallenge);
  // The lock has to come off before the player is sent to the challenge.
  Menu().challengeBtn->locked->SetActive(false);
  CallDescriptBox(kDuk, kBinsAreWonText, kMiddle, true);
  HighlightChanger(spot::kDim, spot::kControl, tryChallengeBtn);
  co_await TapOn(*tryChallengeBtn);
  HideHighlights();
  HideBox();
  PlayClick();
  // Set before the challenge is prepared. ClaimChallenge later waits for this flag to fall, which
  // ends the step.
  challenge.onTutorial = true;
  challenge.ChallengeSet(kSecondBin);
  co_await WaitUntil(Heard(Cue::ChallengeReady));

  co_await SayHeld(kDuk, kChallengeRulesText, kMiddle, Pop::Quiet);
  HideBox();
  challenge.StartPlay();
  // Either cue ends the wait, the win or the sign that it is taking long.
  co_await PlayUntil(
      [this] { return cues_.contains(Cue::ChallengeWon) || cues_.contains(Cue::ChallengeLate); });
  // Being late is no failure. The line below is shown only if the win has not come yet, and both
  // ways reach the claim with ChallengeWon.
  if (!cues_.contains(Cue::ChallengeWon)) {
    // The bin goes on filling behind this line.
    CallDescriptBox(kDuk, kWatchStoppedText, kMiddle, false);
    co_await Click(*touchBtn, Heard(Cue::ChallengeWon));
    HideBox();
    co_await PlayUntil(Heard(Cue::ChallengeWon));
  }
  TouchCooldown(1);
  co_await Wait(1);
  co_await ClaimChallenge();
}

Sequence TutorialManager::ClaimChallenge() {
  GameManager& hub = Hub();
  ChallengeModeManager& challenge = *hub.challengeMode;
  hub.PopSound(clip::kSale);
  challenge.UnlockBin();
  CallHighLight(challenge.rewardButton->node());
  co_await TapOn(challenge.rewardButton->node());
  // The new bin's popup opens at once, where the spotlight would still be fading.
  HideHighlights();
  PlayClick();
  // The amount comes from the bin's own table row, which has to exist because the result is used
  // without a null test.
  hub.gemEffect->OnEffect(Data().bin.ReturnToId(kSecondBin)->open_reward_dia, challenge.rewardMoney->node());
  hub.missionManager->AddTutorialCount(1);
  challenge.GetNewBin();

  // The mission is then claimed from its panel, which needs no finger.
  SetFinger(challenge.equipBtn->node());
  co_await PlayUntil([&challenge] { return !challenge.onTutorial; });
}

Sequence TutorialManager::Tutorial_10() {
  co_await Say(kDuk, kWagonComplainsText);
  co_await SayHeld(kDuk, kCapacityLimitText);
  co_await SayHeld(kDuk, kFreeVehicleText);
  // Switched on only while the tab opens and settles, and off again before the row is offered.
  enableBtnCloser = true;
  co_await OpenTab(BottomMenuManager::kVehiclePage, spot::kDim);
  co_await Wait(0.5);

  enableBtnCloser = false;
  ContentsBar& row = *Menu().ReturnRow(BottomMenuManager::kVehiclePage, kSecondVehicleRow);
  co_await TapFreeRow(row, row.node(), row.unlockBtn->node());
  Menu().NoticeCheck();
  // The vehicle enters the record first, so that the status, the head text and the list below are
  // worked out with it.
  AddOnce(Record().unlocked_Vehicle, kSecondVehicleRow);
  Data().SetPlayerStatus();
  Menu().SetVehicleHeadText();
  Menu().RefreshList(BottomMenuManager::kVehiclePage);
  FirebaseManager::EventLog("vehicle", "id", row.id);
  Hub().PopSound(clip::kUpgrade);
  Hub().missionManager->AddTutorialCount(1);

  HighlightChanger(spot::kControl, spot::kControl, Menu().vehicleHeadText->node().parent());
  co_await SayHeld(kDuk, kCapacityAddsUpText, kHigh, Pop::Quiet);
  CloseHighlight();
  HideBox();
  SetQuestFinger();
}

Sequence TutorialManager::Tutorial_11() {
  Node& autoButton = Hub().autoSellBtn->node();
  co_await Say(kChun, kTakingANapText);
  co_await Say(kDukAlarmed, kNapAtWorkText);
  co_await Say(kDuk, kThereIsAButtonText);
  ActiveExposureUI(exposure::kAutoSell);
  CallDescriptBox(kDuk, kTapAutoText, kRaised, true);
  HighlightChanger(spot::kDim, spot::kControl, autoButton.parent());
  co_await TapOn(autoButton);
  // The box has to go before the video page opens, and the spotlight moves on to that page's own
  // buttons.
  HideBox();
  PlayClick();
  co_await TakeFreeBoosts();
  co_await Wait(1);

  CallHighLight(*autoButton.parent());
  co_await SayHeld(kDuk, kRunsByItselfText, kRaised);
  co_await Say(kChun, kISuperviseTooText, kRaised);
  CloseHighlight();
  HideBox();
  CompleteStep();
}

Sequence TutorialManager::TakeFreeBoosts() {
  RewardVideoManager& page = *Hub().AutoSellVideoManager;
  page.OpenPage();
  co_await Wait(0.2);
  Hub().SetVolume(true);
  // All the offers are marked free before the first tap, and each loses its sign when it is taken.
  for (size_t index = 0; index < std::size(kFreeBoosts); ++index)
    page.rvBtns[index]->freeSign->SetActive(true);
  for (size_t index = 0; index < std::size(kFreeBoosts); ++index) {
    const RewardButton& offer = *page.rvBtns[index];
    HighlightChanger(spot::kDim, spot::kControl, &offer.node());
    co_await TapOn(offer.myBtn->node());
    offer.freeSign->SetActive(false);
    offer.activatePanel->SetActive(true);
    // The boost is started directly from here, as the tap on the free offer is all the player
    // gives for it.
    Hub().buffManager->ActivateBuff(kFreeBoosts[index], kNone);
    PlayClick();
  }
  // Leaving is a guided tap too, so the step goes on only after the player has used the exit
  // button.
  HighlightChanger(spot::kDim, spot::kControl, &page.exitBtn->node());
  co_await TapOn(page.exitBtn->node());
  CloseHighlight();
  page.ExitPage();
}

Sequence TutorialManager::Tutorial_13() {
  GameManager& hub = Hub();
  co_await Say(kDuk, kTrainingOverText);
  co_await Say(kDuk, kFollowMissionsText);
  co_await Say(kDuk, kFarewellText);
  HideBox();

  Menu().burgerMenu->CallNotice();
  ActiveExposureUI(exposure::kEverything);
  LockTopBar(false);
  // The tutorial's locks are lifted and its completion is recorded before CompleteStep and the
  // redraw, so both meet the finished state.
  hub.onTutorial = false;
  hub.backBtnLock = false;
  Record().otherData.tutorialCompleate = 1;
  CompleteStep();
  Menu().UpdateAllContent(false);
  GameManager::AdjustTrackEvent(Platform::current().settings.Text("attribution.tutorialDone"),
                                "튜토리얼완료");
  // Set at the very end, when the menu has been redrawn and the completion event has been sent.
  hub.isStartComplete = true;
}

}  // namespace gorvik
