/*
 * Scripts the opening of the game, in which the player fills the bin, sells, raises the fill line
 * and uses the press. Trash is stopped for most of the talking and started again when the player
 * has to act, so the DropStart and DropStop calls must stay balanced along each script. The first
 * two steps learn that the bin is full through WatchFillLine, whose callback leaves a cue that the
 * script waits for. Tutorial_01 claims its mission itself, while the later steps end by pointing
 * at theirs.
 */
#include "core/bin_triggers.h"
#include "core/object_drop_controller.h"
#include "core/trash_can.h"
#include "core/trash_object_selling_manager.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "engine/camera.h"
#include "engine/random.h"
#include "platform/platform.h"
#include "progression/mission_manager.h"
#include "progression/skill_manager.h"
#include "services/firebase_manager.h"
#include "tutorial/mask_highlight.h"
#include "tutorial/tutorial_manager.h"
#include "ui/clips.h"
#include "ui/contents_bar.h"
#include "ui/menu_support.h"

// The tutorial's first four steps: filling the bin, selling, a deeper bin and the press.
namespace gorvik {
namespace {

constexpr int kNextMorningText = 820101;
constexpr int kWhatIsCreakingText = 830001;
constexpr int kRainingTrashText = 830002;
constexpr int kAtticBurstText = 830003;
constexpr int kTalkingDuckText = 830004;
constexpr int kTalkingBoyText = 830005;
constexpr int kIntroductionText = 830006;
constexpr int kWillYouTidyText = 830007;
constexpr int kIOnlySuperviseText = 830008;
constexpr int kWhyShouldIText = 830009;
constexpr int kTrashPaysText = 830010;
constexpr int kFallsByItselfText = 830011;
constexpr int kTapToHurryText = 830012;
constexpr int kBinIsFullText = 830013;
constexpr int kTapSellText = 830014;
constexpr int kRealCoinsText = 830015;
constexpr int kHeavierPaysText = 830016;
constexpr int kClaimMissionText = 830017;

constexpr int kSmallPrintText = 830018;
constexpr int kOnlyBelowLineText = 830019;
constexpr int kFillToLineText = 830020;
constexpr int kLineReachedText = 830021;

constexpr int kBinTooSmallText = 830022;
constexpr int kLineCanRiseText = 830023;
constexpr int kFreeUpgradeText = 830024;

constexpr int kMostlyAirText = 830025;
constexpr int kProfessionalToolText = 830026;
constexpr int kBeholdPressText = 830027;
constexpr int kThatIsMySockText = 830028;
constexpr int kWhatDoesItDoText = 830029;
constexpr int kSquashesText = 830030;
constexpr int kLetMeStompText = 830031;
constexpr int kTapPressText = 830032;
constexpr int kSameWeightText = 830033;
constexpr int kAgainText = 830034;
constexpr int kRechargesText = 830035;
constexpr int kWhoseFootText = 830036;
constexpr int kRatherNotKnowText = 830037;

// A hint lives longer than the gap to the next, so two overlap for about 0.1 seconds: one shown at
// 0 goes at 0.3, and the next appears at 0.2.
constexpr double kHintInterval = 0.2;
constexpr double kHintSeconds = 0.3;
constexpr float kHintSpread = 300;

ObjectDropController& Drop() {
  return *Hub().objectDrop;
}

}  // namespace

Sequence TutorialManager::Tutorial_01() {
  MissionManager& missions = *Hub().missionManager;
  Drop().useTouch = false;
  co_await MeetDuk();
  co_await FillFirstBin();
  co_await SayHeld(kChun, kBinIsFullText);
  co_await Wait(0.5);

  ActiveExposureUI(exposure::kSelling);
  CallDescriptBox(kDuk, kTapSellText, kMiddle, true);
  HighlightChanger(spot::kDim, spot::kSellButton);
  popSound();
  co_await TapOn(Menu().sellingBtn->node(), spot::kSellButton);
  CloseHighlight(spot::kSellButton);
  HideBox();
  Hub().sellingManager->SellingTrash(true);
  co_await Wait(3);

  // Counted directly and not through CompleteStep, because the finger on the mission should wait
  // until the two lines below have been read.
  missions.AddTutorialCount(1);
  co_await Say(kChun, kRealCoinsText);
  co_await Say(kDuk, kHeavierPaysText);
  CallDescriptBox(kDuk, kClaimMissionText, kMiddle, true);
  HighlightChanger(spot::kDim, spot::kControl, &missions.myBtn->node());
  SetQuestFinger();
  // Waits on the spotlight's own button. The claim itself is made by TutorialClear at the end of
  // the script.
  co_await Click(*highlights.at(spot::kControl)->myBtn);
  CloseHighlight();
  popSound();
  HideBox();
  Drop().DropStart();
  Drop().useTouch = true;
  GameManager::AdjustTrackEvent(Platform::current().settings.Text("attribution.firstMission"),
                                "가이드미션1_완료");
  // Has to stay last. It begins the second step, and Run stops the current script before starting
  // another, so lines placed after it might not run.
  missions.TutorialClear();
}

Sequence TutorialManager::MeetDuk() {
  Dim();
  co_await SayHeld(kNarrator, kNextMorningText);
  co_await SayHeld(kChun, kWhatIsCreakingText);
  HideBox();
  // The first count starts from zero for this drop. An empty list has no first element to write
  // to, hence the check.
  if (!Drop().dropCount.empty()) Drop().dropCount.front() = 0;
  Drop().DropStart();
  FirebaseManager::EventLog("tuto_id", "id", "쓰레기낙하대기");
  co_await Wait(5);

  Drop().DropStop();
  co_await Say(kChun, kRainingTrashText);
  co_await Say(kDuk, kAtticBurstText);
  co_await Say(kChunAstonished, kTalkingDuckText);
  co_await Say(kDuk, kTalkingBoyText);
  co_await Say(kForemanDuk, kIntroductionText);
  co_await Say(kChun, kWillYouTidyText);
  co_await Say(kDukLaughing, kIOnlySuperviseText);
  co_await Say(kChun, kWhyShouldIText);
  co_await Say(kDuk, kTrashPaysText);
  co_await Say(kDuk, kFallsByItselfText);
  co_await SayHeld(kDuk, kTapToHurryText);
  HideBox();
}

Sequence TutorialManager::FillFirstBin() {
  HighlightChanger(spot::kDim, spot::kBin);
  co_await Wait(0.8);
  Drop().onTutorial = true;
  Drop().DropStart();
  // Started as a sequence of its own because TouchEffect loops forever, and awaiting it would
  // never return. The handle is kept so that the hints can be stopped once the line is reached.
  SequenceHandle hints = StartSequence(TouchEffect());
  co_await Wait(1);

  Drop().useTouch = Drop().tutorial1 = true;
  // The watch is set before the wait, as nothing else shown to this script would leave the cue.
  WatchFillLine();
  co_await WaitUntil(Heard(Cue::LineReached));
  Drop().DropStop();
  Drop().useTouch = Drop().onTutorial = false;
  hints.Stop();
  HighlightChanger(spot::kBin, spot::kDim);
  co_await Wait(0.5);
  Drop().tutorial1 = false;
  Hub().nowUsedTrashCan->tutorialLine->SetActive(false);
}

Sequence TutorialManager::TouchEffect() {
  for (;;) {
    Node& hint = PoolManager::inst->GetPoolItem(kTouchHintKey);
    hint.SetParent(*touchEffectParent);
    hint.SetLocalPosition(
        {CosmeticRng().Range(-kHintSpread, kHintSpread), CosmeticRng().Range(-kHintSpread, kHintSpread)});
    hint.SetActive(true);
    // The loop does not wait for this return: it moves on to the next hint after 0.2 seconds while
    // this one is still showing.
    After(kHintSeconds, [&hint] { PoolManager::inst->ReturnPoolObject(kTouchHintKey, hint); });
    co_await Wait(kHintInterval);
  }
}

// Cues are kept in a set, so reaching the line repeatedly leaves a single one. Run clears them
// when a step starts, which keeps the cue of the first step from ending the wait in the second.
void TutorialManager::WatchFillLine() {
  MaxtimumLine& line = *Hub().nowUsedTrashCan->tutorialLine;
  line.SetActive(true);
  line.OnTutorial([this] { cues_.insert(Cue::LineReached); });
}

// The bin stands in the world and the spotlight on the screen, so the line's position is converted
// on each call. The place comes from `maxtimumLine`, while `tutorialLine` is the one that does the
// watching.
void TutorialManager::HighlightFillLine(int from) {
  const Vec2 line = Camera::main().WorldToScreenPoint(Hub().nowUsedTrashCan->maxtimumLine->position());
  highlights.at(spot::kFillLine)->node().SetPosition(line);
  HighlightChanger(from, spot::kFillLine);
}

Sequence TutorialManager::Tutorial_02() {
  Drop().DropStop();
  Dim();
  co_await Say(kDuk, kSmallPrintText);
  HighlightFillLine(spot::kDim);
  co_await SayHeld(kDuk, kOnlyBelowLineText, kHigh);
  co_await SayHeld(kDuk, kFillToLineText, kHigh);
  HideBox();
  CloseHighlight(spot::kFillLine);

  // Covers selling until the line is reached, so that the bin cannot be emptied early and the
  // lesson missed.
  unableSellBtn->SetActive(true);
  Drop().DropStart();
  Drop().useTouch = true;
  WatchFillLine();
  co_await PlayUntil(Heard(Cue::LineReached));
  Drop().DropStop();
  unableSellBtn->SetActive(false);
  Hub().nowUsedTrashCan->tutorialLine->SetActive(false);
  HighlightFillLine(spot::kControl);
  CallDescriptBox(kDuk, kLineReachedText, kHigh, true);
  co_await Wait(1);
  co_await TapAnywhere();
  HideBox();
  CloseHighlight(spot::kFillLine);

  Drop().DropStart();
  SetFinger(Menu().sellingBtn->node());
  const TrashObjectSellingManager& seller = *Hub().sellingManager;
  // Here the player uses the real sell button and the script sells nothing itself. A popup from
  // the seller ends the wait as well as a sale does, or the step could hang when no sale begins at
  // once.
  co_await PlayUntil([&seller] { return seller.nowSelling || seller.onPopup; });
  UnSetFinger();
  CompleteStep();
}

Sequence TutorialManager::Tutorial_03() {
  Drop().DropStop();
  co_await Say(kDuk, kBinTooSmallText, kHigh);
  enableBtnCloser = true;
  HighlightFillLine(spot::kDim);
  co_await SayHeld(kDuk, kLineCanRiseText, kHigh);
  co_await SayHeld(kDuk, kFreeUpgradeText, kHigh);
  // The tabs must be on the screen before OpenTab lights one and waits for a tap on it.
  ActiveExposureUI(exposure::kTabs);
  co_await OpenTab(BottomMenuManager::kBinPage, spot::kFillLine);
  Drop().DropStart();
  co_await Wait(0.5);

  ContentsBar& row = *Menu().ReturnRow(BottomMenuManager::kBinPage, 0);
  co_await TapFreeRow(row, row.upgradeBtn->node(), row.upgradeBtn->node());
  CloseHighlight();
  enableBtnCloser = false;
  const int maximum = Data().bin.listbinRow.front().u_max_level;
  // One tap takes the first bin straight to its highest level, whatever it had before. The record
  // is written first, so the bin and the list are redrawn with the new level in place.
  Record().upgrade_Bin.front() = maximum;
  Hub().PopSound(clip::kUpgrade);
  Hub().nowUsedTrashCan->UpdataTrashCan();
  Menu().RefreshList(BottomMenuManager::kBinPage);
  // The mission counts levels here, not taps: with a highest level of 5 the tap adds 5.
  // CompleteStep would add 1, so the finger is set separately.
  Hub().missionManager->AddTutorialCount(maximum);
  SetQuestFinger();
}

Sequence TutorialManager::Tutorial_04() {
  Node& pressButton = Menu().skillBtn->node();
  co_await Say(kDuk, kMostlyAirText);
  co_await SayHeld(kDuk, kProfessionalToolText);
  // The press has to be shown before its spotlight opens on it. The next group, shown further
  // down, keeps it on the screen.
  ActiveExposureUI(exposure::kPress);
  HighlightChanger(spot::kDim, spot::kPress);
  co_await SayHeld(kDuk, kBeholdPressText);
  HighlightChanger(spot::kPress, spot::kDim);
  co_await Say(kChunAstonished, kThatIsMySockText);
  co_await Say(kChun, kWhatDoesItDoText);
  co_await Say(kDuk, kSquashesText);
  co_await Say(kChunCheering, kLetMeStompText);

  ActiveExposureUI(exposure::kThemeName);
  CallDescriptBox(kDuk, kTapPressText, kMiddle, true);
  HighlightChanger(spot::kDim, spot::kControl, &pressButton);
  co_await TapOn(pressButton);
  HideBox();
  CloseHighlight();
  // The tap on the window never reaches the button, so the script sets the press off itself and
  // then gives it two seconds before the talk resumes.
  Hub().skillManager->UseSkill();
  co_await Wait(2);

  co_await Say(kDuk, kSameWeightText);
  co_await Say(kChun, kAgainText);
  co_await Say(kDuk, kRechargesText);
  co_await Say(kChun, kWhoseFootText);
  co_await Say(kChunWorried, kRatherNotKnowText);
  HideBox();
  CompleteStep();
}

}  // namespace gorvik
