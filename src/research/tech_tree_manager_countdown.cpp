/*
 * Starts a research, counts it down and ends it. The record holds the start time, the running
 * research and the flag NowUsedUpgradeCheck, while timer is a working copy that Update lowers.
 * ResumeCountdown rebuilds timer from the saved start, so whatever shortens the wait must change
 * both. When the time is up ShowCompletion opens the panel, and ExitCompleate then raises the
 * level and frees the lab.
 */
#include <algorithm>
#include <cmath>

#include "data/currency.h"
#include "data/data_manager.h"
#include "data/goods_ids.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "research/building_game_manager.h"
#include "research/tech_tree_manager.h"
#include "services/firebase_manager.h"
#include "services/time_watcher.h"
#include "ui/clips.h"
#include "ui/menu_support.h"
#include "ui/time_text.h"

namespace gorvik {
namespace {

constexpr int kResearchingText = 529004;
constexpr int kJumpsPerDay = 4;
constexpr double kJumpSeconds = 1800;
constexpr double kFinishBasePrice = 10;
constexpr double kFinishPricePerMinute = 10;
// After a long absence the clock asks the server for the time, and is right only this much later.
constexpr double kClockCatchUpSeconds = 1.5;

const research::Research& Running() {
  return Data().research.ReturnToId(Record().otherData.NowResearch);
}

DateTime Now() {
  return TimeWatcher::inst->nowNetworkTime;
}

// A start that cannot be read was long ago.
DateTime SavedStart() {
  return DateTime::TryParse(Record().otherData.useUpgradeTime).value_or(DateTime());
}

// A restart works the time left out from the saved start, so that is where skipped time is recorded.
void MoveSavedStartBack(double seconds) {
  Record().otherData.useUpgradeTime = SavedStart().AddSeconds(-seconds).ToText();
}

}  // namespace

void TechTreeManager::StartResearch(const Research& row) {
  if (!research::CanStart(row)) return;
  if (row.price_type == goods::kJunk) {
    Hub().RemovePlayerJunk(row.ReturnPrice());
  } else {
    Hub().RemovePlayerGum(row.ReturnPrice());
  }
  OtherData& saved = Record().otherData;
  saved.useUpgradeTime = Now().ToText();
  // RunCountdown finds the research through NowResearch, so the record is filled in before the
  // call.
  saved.NowResearch = row.id;
  saved.NowUsedUpgradeCheck = 1;
  RunCountdown(RoundHalfToEven(research::Duration(row)));
  Hub().PopSound(clip::kUpgrade);
  SetNowSelectedOption(row, true);
}

void TechTreeManager::OnApplicationFocus(bool focused) {
  Data().SetPlayerTechBonus();
  if (!focused || !isOn_) return;
  Resume();
  // The second pass corrects the countdown but leaves the player's selection alone.
  After(kClockCatchUpSeconds, [this] { ResumeCountdown(); });
}

void TechTreeManager::Resume() {
  OtherData& saved = Record().otherData;
  const bool running = saved.NowUsedUpgradeCheck == 1;
  // A leftover id would make CanStart refuse every research.
  if (!running) saved.NowResearch = 0;
  ResumeCountdown();
  SetNowSelectedOption(running ? Running() : Data().research.ReturnToId(saved.lastSelectItemId), true);
}

void TechTreeManager::ResumeCountdown() {
  // An open completion panel already stands for this research and must not be set up twice.
  if (Record().otherData.NowUsedUpgradeCheck != 1 || compleatePanel->activeSelf()) return;
  // A research of 3600 seconds begun 1000 seconds ago has 2600 left, and 800 after a jump of 1800.
  // The duration is worked out afresh, so a changed speed counts here too.
  const double secondsLeft = research::Duration(Running()) - (Now() - SavedStart());
  if (secondsLeft < 0) return ShowCompletion();
  RunCountdown(secondsLeft);
}

void TechTreeManager::RunCountdown(double secondsLeft) {
  const Research& row = Running();
  timer = secondsLeft;
  nowUpgradeCheck = true;
  upgradeName->SetText(Tr(kResearchingText, "<color=#d8ff00>" + Tr(row.research_name) + "</color>"));
  DataManager::LoadSpriteAsync(row.img, *upgradeIcon);
  nowUpgradePanel->SetActive(true);
  DrawCountdown();
  NoticeSetting(false);
}

void TechTreeManager::Update() {
  if (!nowUpgradeCheck) return;
  timer -= kFrameTime;
  // ShowCompletion clears nowUpgradeCheck, so the next frame stops at the first test. Time runs on
  // while the page is closed; only the drawing is left out.
  if (timer <= 0) return ShowCompletion();
  if (popup->activeSelf()) DrawCountdown();
}

void TechTreeManager::DrawCountdown() const {
  leftTime->SetText(HoursMinutesSeconds(timer));
  // With 900 of 3600 seconds left the bar stands at 0.75. The divisor is at least 1 and the share
  // is clamped, so a tiny duration or a timer longer than the duration stays in range.
  progress->fillAmount =
      static_cast<float>(std::clamp(1 - timer / std::max(research::Duration(Running()), 1.0), 0.0, 1.0));

  const int jumps = Record().otherData.dailyMinuteJump;
  for (Text* text : {munitejumpText, munitejumpUnableText}) {
    text->SetText(Format(GameManager::format_EventTokens, jumps, kJumpsPerDay));
  }
  unableJumpBtn->SetActive(jumps <= 0);

  for (Text* text : {nowEndedCountText, nowEndedCountText_Unable}) {
    text->SetText(Currency::ToPriceString(nowPrice()));
  }
  unableNowEndedBtn->SetActive(!Hub().ReturnPlayerMoneyCheck(nowPrice(), true));
}

// Rounded up, as the wallet will take it.
double TechTreeManager::nowPrice() const {
  // 90 seconds cost 1.5 * 10 + 10 = 25, and 91 seconds cost 26. The price falls with timer towards
  // the base of 10.
  return std::ceil(timer / DateTime::kSecondsPerMinute * kFinishPricePerMinute + kFinishBasePrice);
}

void TechTreeManager::JumpByVideo() {
  if (Record().otherData.dailyMinuteJump <= 0) return;
  const auto jump = [this] {
    // The research may have ended during the video.
    if (!nowUpgradeCheck) return;
    --Record().otherData.dailyMinuteJump;
    // Timer and saved start move together, or the next resume would bring the skipped time back.
    // With 600 seconds left, timer becomes -1200 and the next Update completes the research.
    timer -= kJumpSeconds;
    MoveSavedStartBack(kJumpSeconds);
  };
  Hub().RewardEvent(jump, "연구시간30분단축");
}

void TechTreeManager::FinishWithDiamonds() {
  Hub().PopSound(clip::kSuccess);
  if (!nowUpgradeCheck || Record().gem < nowPrice()) return;
  FirebaseManager::EventLog("dia_use", "id", "연구시간단축");
  // The price and the shift below both depend on timer, so it is zeroed last. nowUpgradeCheck
  // stays true, which lets the next Update open the completion panel.
  Hub().RemovePlayerGem(nowPrice());
  // The spare day outweighs any drift between this clock and the server's.
  MoveSavedStartBack(timer + DateTime::kSecondsPerDay);
  nowUpgradePanel->SetActive(false);
  timer = 0;
}

void TechTreeManager::ShowCompletion() {
  const Research& row = Running();
  // Only the countdown stops here. The record keeps the research as running until the panel is
  // closed, so a later session that resumes from it opens the panel again.
  nowUpgradeCheck = false;
  timer = 0;
  nowUpgradePanel->SetActive(false);
  DataManager::LoadSpriteAsync(row.img, *compleateTechIcon);
  compleateTechName->SetText(Tr(row.research_name));
  compleateTechOption->SetText(Tr(row.research_description, research::ValueNumber(row, true)));
  // The level has not risen yet, so the value gained is that of the next level.
  compleateTechCount->SetText(research::ValueNumber(row, true) + Tr(row.symbol));
  compleatePanel->SetAsLastSibling();
  compleatePanel->SetActive(true);
  NoticeSetting(true);
  Hub().SetUIBoolean([this] { ExitCompleate(); });
}

void TechTreeManager::ExitCompleate() {
  Hub().PopBackStack();
  // The button and the back handler both lead here, and a call with the panel closed must not
  // raise the level again.
  if (!compleatePanel->activeSelf()) return;
  compleatePanel->SetActive(false);

  // Taken before NowResearch is cleared, since Running reads it.
  const Research& row = Running();
  OtherData& saved = Record().otherData;
  // Makes the icon play "fin" in the redraw below.
  saved.SetCompleateTechSign(row.id, 1);
  Platform::current().preferences.SetInt(kLastResearchKey, row.id);
  saved.NowResearch = 0;
  saved.NowUsedUpgradeCheck = 0;
  ++Record().upgrade_Techtree.at(row.ReturnThisIndex());
  Data().SaveData();

  Data().SetPlayerTechBonus();
  SetNowSelectedOption(row, true);
  NoticeSetting(false);
  Hub().buildingGameManager->UpdateCount();
}

}  // namespace gorvik
