/*
 * Carries a challenge from its opening to its outcome and back to the main screen. ChallengeSet
 * notes the auto modes and swaps the screen, Opening swaps the bin behind the ready banner, and
 * StartPlay sets the flags that let FixedUpdate run the timer and test the goal until it calls Win
 * or Lose. StopPlay freezes play but leaves onMission set; RestoreOriginalCan and Finish then undo
 * the rest. A challenge can also be given up while Opening still runs, before the bins have been
 * swapped.
 */
#include "events/challenge_mode_manager.h"

#include <algorithm>
#include <utility>

#include "core/bubble_event.h"
#include "core/game_manager.h"
#include "core/object_drop_controller.h"
#include "core/trash_can.h"
#include "core/trash_object_selling_manager.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "data/text.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "progression/skill_manager.h"
#include "services/ad_manager.h"
#include "shop/gatcha_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/clips.h"
#include "ui/menu_support.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

constexpr int kReadyText = 320003;
constexpr int kGoalText = 320004;

// Research adds to this, and the time gauge stays full until the extra is used up.
constexpr float kBaseSeconds = 30;
constexpr float kHurrySeconds = 5;
constexpr double kReadySeconds = 2;
constexpr double kBreathSeconds = 0.5;

}  // namespace

void ChallengeModeManager::Start() {
  giveupButton->onClick.AddListener([this] {
    // The goal may have been reached since the last FixedUpdate, and a tap in that gap must not
    // turn the win into a loss.
    if (!IsGoalReached()) Lose();
  });
  giveupSureBtn->onClick.AddListener([this] {
    Hub().PopBackStack();
    giveupPage->SetActive(false);
    Lose();
  });
  giveupCancleBtn->onClick.AddListener([] { Hub().CloseChallengeClosePopup(); });
  missionFailButton->onClick.AddListener([this] { CloseFailUI(); });
  missionGachaButton->onClick.AddListener([this] { GameClose([] { Hub().gachaManager->OnPage(); }); });
  trashCanPageBtn->onClick.AddListener([this] { OpenCanPage(); });
  equipBtn->onClick.AddListener([this] { Equip(); });
}

const Bins::Bin& ChallengeModeManager::Target() const {
  // The id must be in the table, for the result of the lookup is dereferenced directly.
  return *Data().bin.ReturnToId(missionBinID);
}

double ChallengeModeManager::ReturnLoad() const {
  // There is no mission can until BringMissionCan, yet ShowChallengeScreen already draws the
  // progress; the load then counts as 0.
  return missionCan_ != nullptr ? missionCan_->EffectiveWeight() : 0;
}

void ChallengeModeManager::ChallengeSet(int binID) {
  // A second finger can still reach a button of the page that is sliding away.
  if (backUI->activeSelf()) return;
  GameManager& hub = Hub();
  hub.backBtnLock = true;
  hub.challengeBtn = true;
  hub.ClearBackStack();
  missionBinID = binID;
  Menu().lastChallengeID = binID;
  // A challengeModeTime of 1000 adds 10 seconds, for 40 in all.
  timer = kBaseSeconds + static_cast<float>(Data().techBonus.challengeModeTime / 100);
  autoModeSave_ = hub.onAutoMode;
  autoPressModeSave_ = hub.onAutoPressMode;

  hub.objectDrop->DropStop();
  ShowChallengeScreen();
  BGMManager::instance->PlaySoundEffect(clip::kFeverMusic, true);
  // The handle is kept so that StopPlay can end the opening if the player gives up during it.
  opening_ = StartSequence(Opening());
}

void ChallengeModeManager::BringMissionCan() {
  GameManager& hub = Hub();
  hub.objectDrop->DropStop();
  hub.objectDrop->ResetDropCooldown();
  // Sets the trash now in the field aside and leaves an empty list for the challenge.
  // RestoreOriginalCan puts it back.
  hub.objectDrop->enableTrashsSave = std::exchange(hub.objectDrop->nowEnableTrashs, {});
  originalCan_ = hub.nowUsedTrashCan;
  originalCan_->SetActive(false);
  missionCan_ = &TrashCan::Take(Record().nowUsedBin);
  hub.nowUsedTrashCan = missionCan_;
  missionCan_->PlaceUnder(*hub.trashCanParents);
  hub.skillManager->FullCharge();
}

void ChallengeModeManager::RestoreOriginalCan() {
  // A challenge given up before BringMissionCan has swapped nothing, so there is nothing to put
  // back.
  if (missionCan_ == nullptr) return;
  GameManager& hub = Hub();
  hub.objectDrop->ResetEnableTrashs();
  PoolManager::inst->ReturnPoolObject(TrashCan::kPoolKey, std::exchange(missionCan_, nullptr)->node());
  hub.nowUsedTrashCan = originalCan_;
  hub.objectDrop->nowEnableTrashs = std::exchange(hub.objectDrop->enableTrashsSave, {});
  originalCan_->SetActive(true);
}

void ChallengeModeManager::ShowMainHud(bool shown) {
  for (CanvasGroup* part : {topStatusUI, topLeft, topRight, bottomUI, sellBtn, bonusWeight, feverUI}) {
    part->alpha = shown ? 1 : 0;
  }
}

void ChallengeModeManager::ShowChallengeScreen() {
  Menu().SlideAwayBinPage();
  ShowMainHud(false);
  gameUI->SetActive(true);
  backUI->SetActive(true);
  giveupButton->SetActive(!onTutorial);
  giveupButton->SetInteractable(true);

  const std::string goal = Currency::ConvertToWeight(Target().open_weight);
  readyPageTitle->SetText(Tr(kReadyText, "<color=#00D5FF>" + goal + "</color>"));
  bannerText->SetText(Tr(kGoalText, "<color=#0046d3>" + goal + "</color>"));
  for (Image* icon : binIcon) DataManager::LoadSpriteAsync(Target().img_name + "_icon", *icon);
  DrawProgress();
}

void ChallengeModeManager::HideControls() {
  gameUI->SetActive(false);
  pressUI->alpha = 0;
}

void ChallengeModeManager::ShowMainScreen() {
  ShowMainHud(true);
  pressUI->alpha = 1;
  for (Node* part : {backUI, goSign, failUI, clearUI, clearShade, clearParticle}) {
    part->SetActive(false);
  }
  Menu().SetGuardian();
  BGMManager::instance->PlayStageBGM();
}

Sequence ChallengeModeManager::Opening() {
  AdManager::inst->ShowIS();
  Hub().bubbleEvent->CloseBubble();
  co_await WaitUntil([] { return !AdManager::inst->IsShowingIS(); });
  readyUI->SetActive(true);
  // The deadline is set before the wait for the sale, so that wait comes out of the banner's time:
  // a sale of 0.5 seconds leaves 1.5.
  const double readyUntil = Engine::current().time() + kReadySeconds;
  // A sale that is under way must take the load it came for. It is over before the banner is.
  co_await WaitUntil([] { return !Hub().sellingManager->nowSelling; });
  BringMissionCan();
  co_await Wait(readyUntil - Engine::current().time());
  readyUI->SetActive(false);
  if (onTutorial) co_return Hub().tutorialManager->CallChallengeTutorial();
  co_await Wait(kBreathSeconds);
  // Play must not start, nor the timer run, behind an open give-up page.
  co_await WaitUntil([this] { return !giveupPage->activeSelf(); });
  StartPlay();
}

void ChallengeModeManager::StartPlay() {
  Hub().objectDrop->DropStart();
  Hub().objectDrop->ChallengeRandomDrop();
  onMission = true;
  onTimer = true;
  goSign->SetActive(true);
}

void ChallengeModeManager::FixedUpdate() {
  if (!onMission || !onTimer) return;
  // Tested before the clock moves: the step that brings the timer to 0 still tests the goal and
  // can win, and the loss comes one step later.
  if (timer <= 0 && !tutorialChallenge) {
    if (!onTutorial) return Lose();
    // Keeps this branch from running again; the timer stays at 0 and the goal is still tested.
    tutorialChallenge = true;
    Hub().tutorialManager->CallChallengeFail();
  }
  timer = std::max(0.0f, timer - kFixedTime);
  DrawProgress();
  if (IsGoalReached()) Win();
}

void ChallengeModeManager::DrawProgress() {
  timeCount->SetText(ToFixedText(timer, 1) + Tr(kSecondsText));
  timeGauge->fillAmount = std::min(1.0f, timer / kBaseSeconds);
  myAnim->SetBool("timeover", timer <= kHurrySeconds);

  const double load = ReturnLoad();
  // The exchange stores the load even when it has not grown, so each draw compares with the one
  // before.
  if (load > std::exchange(shownLoad_, load)) weightAnim->SetTrigger("show");
  nowWeight->SetText(Currency::ConvertToWeight(load));
  weightPercent->SetText(nowWeight->text());
  // Testing the goal first caps the gauge at 1 and keeps an opening weight of 0 out of the
  // division. A load of 30 towards 120 fills it to 0.25.
  weightGauge->fillAmount = IsGoalReached() ? 1 : static_cast<float>(load / Target().open_weight);
}

void ChallengeModeManager::StopPlay() {
  // Otherwise an opening cut short by a loss would go on to swap the bin and start play after the
  // outcome.
  opening_.Stop();
  readyUI->SetActive(false);
  onTimer = false;
  // The outcome stands: the back key must not pause the challenge now, and so resume it.
  Hub().challengeBtn = false;
  Hub().objectDrop->DropStop();
  BGMManager::instance->StopBGM();
  myAnim->SetBool("timeover", false);
}

void ChallengeModeManager::Finish() {
  onMission = false;
  // Cleared here so that the next challenge can be lost again.
  onTutorial = false;
  tutorialChallenge = false;
  Hub().backBtnLock = false;
}

}  // namespace gorvik
