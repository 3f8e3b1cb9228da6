/*
 * Takes a won challenge from the victory cheer to the equipping of the new bin. Win fills the
 * result card and starts ClearPage, which uncovers it after the cheer. A tap on a reward button
 * goes through OnRewardTapped to Claim, directly or by way of a video, and Claim unlocks the bin,
 * saves, sends off the diamonds and leads to OfferNewBin. rewardOwed_ is raised in Win and lowered
 * in Claim, so one win pays once, while onBtn and tutorialLock hold taps back until they are
 * lowered.
 */
#include <utility>

#include "core/game_manager.h"
#include "core/reward_effects.h"
#include "core/trash_can_changer.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "events/challenge_mode_manager.h"
#include "services/firebase_manager.h"
#include "services/leader_board_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/clips.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr int kBinWonText = 320008;
constexpr int kChallengeButtonExposure = 3007;

constexpr double kCheerSeconds = 2.2;
constexpr double kFanfareDelay = 0.1;
constexpr double kDiamondFlightSeconds = 2;

}  // namespace

void ChallengeModeManager::Win() {
  StopPlay();
  Hub().PopSound(clip::kSuccess);
  Menu().SetGuardianAnimation(GuardianAnimType::victory);
  rewardName->SetText(Tr(kBinWonText, Tr(Target().bin_name)));
  newBinName->SetText(Tr(Target().bin_name));
  rewardMoney->SetText(Currency::ToCurrencyString(RoundHalfToEven(Target().open_reward_dia)));
  // Bound at every win, because the tutorial takes these buttons over.
  rewardButton->onClick.SetListener([this] { OnRewardTapped(false); });
  rewardVideoButton->onClick.SetListener([this] { OnRewardTapped(true); });
  SetRewardButtonsLive(true);
  rewardOwed_ = true;
  giveupButton->SetInteractable(false);
  clearParticle->SetActive(true);
  StartSequence(ClearPage());
}

Sequence ChallengeModeManager::ClearPage() {
  co_await Wait(kCheerSeconds);
  topStatusUI->alpha = 1;
  HideControls();
  clearUI->SetActive(true);
  clearShade->SetActive(true);
  if (onTutorial) {
    // OnRewardTapped drops taps while this is up. OfferNewBin lowers it too, but runs only after a
    // claim, so it cannot be what lets the first tap through.
    tutorialLock = true;
    Hub().tutorialManager->CallChallengeClear();
  }
  FirebaseManager::EventLog("challenge_win", "id", missionBinID);
  co_await Wait(kFanfareDelay);
  Hub().PopSound(clip::kResult);
}

void ChallengeModeManager::OnRewardTapped(bool withVideo) {
  if (onBtn || tutorialLock || !rewardOwed_) return;
  onBtn = true;
  if (!withVideo) return Claim(false);
  PlayClick();
  Hub().RewardEvent([this] { Claim(true); }, "도전모드");
}

void ChallengeModeManager::Claim(bool doubled) {
  // Reads and lowers the flag in one step, so a second call returns before it can unlock or pay
  // anything.
  if (!std::exchange(rewardOwed_, false)) return;
  // The card stays while the diamonds fly, and comes back from behind a video: its buttons show they are
  // spent.
  SetRewardButtonsLive(false);
  Hub().PopSound(clip::kSale);
  // The unlock comes first because the leaderboard value is the length of this list, and the save
  // follows so that it includes the new bin.
  UnlockBin();
  LeaderBoardManager::SetLeaderBoard(Count(Record().unlocked_Bin));
  Data().SaveData();
  UpdateMission();
  // A reward of 50 is sent as 50, or as 100 after a video.
  Hub().gemEffect->OnEffect(Target().open_reward_dia * (doubled ? 2 : 1), rewardMoney->node());
  FirebaseManager::EventLog("dia_get", "id", doubled ? "도전_광고2배" : "도전성공");
  GetNewBin();
  FirebaseManager::EventLog("bin", "id", missionBinID);
}

void ChallengeModeManager::SetRewardButtonsLive(bool live) const {
  for (Button* button : {rewardButton, rewardVideoButton}) button->SetInteractable(live);
}

void ChallengeModeManager::UnlockBin() const {
  // The list holds table indexes, not bin ids, hence the conversion.
  AddOnce(Record().unlocked_Bin, Data().bin.ReturnIndex(missionBinID));
}

void ChallengeModeManager::GetNewBin() {
  if (onTutorial) return OfferNewBin();
  // Leaves the card up while the diamonds fly; the tutorial skips this wait.
  After(kDiamondFlightSeconds, [this] { OfferNewBin(); });
}

void ChallengeModeManager::OfferNewBin() {
  GameManager& hub = Hub();
  ShowMainScreen();
  RestoreOriginalCan();
  if (onTutorial) hub.tutorialManager->ActiveExposureUI(kChallengeButtonExposure);
  tutorialLock = false;
  onBtn = false;
  // A saved mode is only switched back on; a saved false leaves the hub's flag as it is.
  if (autoModeSave_) hub.onAutoMode = true;
  if (autoPressModeSave_) hub.onAutoPressMode = true;
  Menu().UpdateAllContent(false);
  popup->SetActive(true);
}

void ChallengeModeManager::Equip() {
  GameManager& hub = Hub();
  PlayClick();
  hub.trashCanChanger->TrashCanChange(missionBinID);
  popup->SetActive(false);
  if (onTutorial) hub.tutorialManager->UnSetFinger();
  Finish();
}

}  // namespace gorvik
