/*
 * Runs the timed boosts, one slot each, and apart from them the building boost. A slot's state is
 * its timer, its isBuffActive flag and the start time in the save record, from which ReadSlot
 * works out what is left after a restart. Run switches a slot on, FixedUpdate and RemoveBuffTimer
 * count it down, and EndBuff switches it off and refreshes the offer pages. The building boost
 * follows the same course with a timer and saved fields of its own.
 */
#include "progression/buff_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/shared_texts.h"
#include "data/text.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "progression/auto_power_icon.h"
#include "research/building_game_manager.h"
#include "services/reward_button.h"
#include "services/reward_video_manager.h"
#include "services/time_watcher.h"

namespace gorvik {
namespace {

constexpr int kEndedText = 229002;
constexpr double kBuildingBoostSeconds = 3600;

// In the order of their slots.
std::array<RewardVideoManager*, 3> OfferPages() {
  const GameManager& game = Hub();
  return {game.rewardVideoManager, game.AutoSellVideoManager, game.metalCollectVideoManager};
}

// Empty unless the slot is running.
std::string& StartText(int id) {
  return Record().otherData.buffStartTimeKey[id];
}

void SaveBuffStartTime(int id) {
  StartText(id) = TimeWatcher::inst->nowNetworkTime.ToText();
}

void ClearBuffStartTime(int id) {
  StartText(id).clear();
}

double RewardTime(int row) {
  return Data().ads.listadsRow[row].reward_time;
}

}  // namespace

void BuffManager::OnStart() {
  // Slots below kPressPower have no button here. Their null entries keep each button's index equal
  // to its slot id, with the pages' buttons following in page order. UpdateBuff goes by the length
  // of this list, so it must come after.
  rvBtns.assign(slot::kPressPower, nullptr);
  for (const RewardVideoManager* page : OfferPages()) {
    rvBtns.insert(rvBtns.end(), page->rvBtns.begin(), page->rvBtns.end());
  }
  UpdateBuff();
  ResumeBuildingBoost();
}

void BuffManager::UpdateBuff() {
  for (int id = slot::kPressPower; id < std::ssize(rvBtns); ++id) ReadSlot(id);
  PowerUpIconUpdate();
}

void BuffManager::ReadSlot(int id) {
  // An owned slot does not depend on a start time, so the stored one is cleared and the slot runs
  // on kOwnedTimer.
  if (CheckPlayerAuto(id)) {
    ClearBuffStartTime(id);
    return Run(id, kOwnedTimer);
  }
  if (StartText(id).empty()) return;
  // Unreadable text falls back to the calendar's first day, so such a slot counts as long run out.
  const DateTime started = DateTime::TryParse(StartText(id)).value_or(DateTime());
  // A start that lies ahead of the clock counts as no time passed, so a slot cannot resume with
  // more than its full duration. With 600 seconds, a start 200 seconds ago leaves 400, and one 50
  // seconds ahead leaves 600.
  const double left = ReturnDuration(id) - std::max(0.0, TimeWatcher::inst->nowNetworkTime - started);
  if (left > 0) return Run(id, left);
  // One that ran out while the game was closed has nothing to switch off.
  isBuffActive[id] ? EndBuff(id) : ClearBuffStartTime(id);
}

bool BuffManager::CheckPlayerAuto(int id) {
  const OtherData& other = Record().otherData;
  switch (id) {
    case slot::kPressPower: return other.playerBuff_Power == 1;
    case slot::kCoins: return other.playerBuff_Bonus == 1;
    case slot::kGuardian: return other.playerBuff_Guardian == 1;
    case slot::kAuto: return other.playerAuto_Sell == 1;
    case slot::kChargeSpeed: return other.playerBuff_ChargeSpeed == 1;
    case slot::kSpawnSpeed: return other.playerAuto_Speed == 1;
    default: return false;
  }
}

// A slot's id is also its row in the ads table, except for the tongs and magnet offers, which have
// rows of their own.
double BuffManager::ReturnDuration(int id) {
  if (id == slot::kTongsOffer) return RewardTime(RewardVideoManager::kTongsRow);
  return RewardTime(id == slot::kMagnetOffer ? RewardVideoManager::kMagnetRow : id);
}

void BuffManager::ActivateBuff(int id, int indexNum) {
  // A running slot is left alone, so activating it again neither extends its time nor moves its
  // saved start.
  if (isBuffActive[id]) return;
  Run(id, RewardTime(indexNum == kNone ? id : indexNum));
  SaveBuffStartTime(id);
  PowerUpIconUpdate();
}

void BuffManager::Run(int id, double seconds) {
  timer[id] = seconds;
  // The countdown panel is for timed boosts, so an owned slot runs without it.
  rvBtns[id]->activatePanel->SetActive(!CheckPlayerAuto(id));
  // The effect is applied when the slot goes from off to on. A further Run, as from UpdateBuff,
  // just sets the timer anew.
  if (!std::exchange(isBuffActive[id], true)) ApplyBuff(id);
}

void BuffManager::ApplyBuff(int id) {
  if (id == slot::kAuto) Hub().OnAutoSellMode();
  if (id == slot::kChargeSpeed) Hub().autoPowerBtn->SetIcon(true);
}

void BuffManager::UnActivateBuff(int id) {
  // Cleared first because the test at the end reads it: when kAuto itself ends, its flag must
  // already be off for auto mode to stop, even if the charge boost is still running.
  isBuffActive[id] = false;
  timer[id] = 0;
  ClearBuffStartTime(id);
  GameManager& game = Hub();
  if (id == slot::kChargeSpeed) game.autoPowerBtn->SetIcon(false);
  // Auto mode that is owned, or still running, goes on when the charge boost ends.
  const bool autoEnds = id == slot::kAuto || id == slot::kChargeSpeed;
  if (autoEnds && !isBuffActive[slot::kAuto]) game.onAutoMode = game.onAutoPressMode = false;
}

void BuffManager::EndBuff(int id) {
  rvBtns[id]->activatePanel->SetActive(false);
  rvBtns[id]->countDown->SetText(Tr(kEndedText));
  // The slot has to be off before the pages and the icon are refreshed, since PowerUpIconUpdate
  // counts the flags that are set.
  UnActivateBuff(id);
  for (RewardVideoManager* page : OfferPages()) page->UpdateContent();
  PowerUpIconUpdate();
}

void BuffManager::FixedUpdate() {
  for (int id = 0; id < slot::kCount; ++id) {
    if (!IsRunning(id)) continue;
    timer[id] -= kFixedTime;
    if (timer[id] <= 0) {
      // The timer runs whether or not its button can be seen; the text and gauge are updated just
      // for a visible one. With 150 of 600 seconds left the gauge stands at 0.25.
      EndBuff(id);
    } else if (const RewardButton& offer = *rvBtns[id]; offer.activeInHierarchy()) {
      offer.countDown->SetText(ConvertToMinutesAndSeconds(timer[id]));
      offer.timeGauge->fillAmount = static_cast<float>(timer[id] / ReturnDuration(id));
    }
  }
  if (onBuildingBoost) StepBuildingBoost();
}

// Takes a stretch of time off every running boost in one step. Removing 30 seconds ends a slot
// that had 20 left, while one that had 50 goes on with 20.
void BuffManager::RemoveBuffTimer(double seconds) {
  for (int id = 0; id < slot::kCount; ++id) {
    if (!IsRunning(id)) continue;
    timer[id] -= seconds;
    if (timer[id] <= 0) EndBuff(id);
  }
  if (!onBuildingBoost) return;
  buildingBoostTimer -= seconds;
  if (buildingBoostTimer <= 0) EndBuildingBoost();
}

void BuffManager::PowerUpIconUpdate() {
  // Counts the running slots from kPressPower up to, but not including, kAuto. These must stay
  // next to each other, and rvIconSprites needs a picture for each count from none to all of them.
  const auto active = std::count(&isBuffActive[slot::kPressPower], &isBuffActive[slot::kAuto], true);
  onPageBtn->SetPicture(rvIconSprites[active]);
}

std::string BuffManager::ConvertToMinutesAndSeconds(double totalSeconds) {
  const int minutes = ToInt(totalSeconds / DateTime::kSecondsPerMinute);
  const double seconds = std::fmod(totalSeconds, DateTime::kSecondsPerMinute);
  // Below a minute the text has seconds alone: 45 gives 45 seconds, while 125 gives 2 minutes and
  // 5 seconds.
  if (minutes <= 0) return Tr(kSecondsLeftText, ToFixedText(seconds, 0));
  return Tr(kMinutesAndSecondsText, minutes, ToInt(seconds));
}

// Adds an hour to what is left, so 1200 seconds become 4800. The length varies, unlike a slot's,
// so the remaining time is saved along with the moment it was true.
void BuffManager::AddBoosterTimer() {
  RunBuildingBoost(buildingBoostTimer + kBuildingBoostSeconds);
  OtherData& other = Record().otherData;
  other.BuildingBoostTime = TimeWatcher::inst->ReturnNow().ToText();
  other.BuildingBoostTimer = ToText(static_cast<float>(buildingBoostTimer));
}

void BuffManager::ResumeBuildingBoost() {
  const OtherData& other = Record().otherData;
  const auto extended = DateTime::TryParse(other.BuildingBoostTime);
  if (!extended) return;
  // A boost saved with 4800 seconds left and resumed 1000 seconds later goes on with 3800.
  const double left = ParseDouble(other.BuildingBoostTimer) - (TimeWatcher::inst->ReturnNow() - *extended);
  // The real-estate page is not set up yet.
  if (left > 0) After(1, [this, left] { RunBuildingBoost(left); });
}

void BuffManager::RunBuildingBoost(double seconds) {
  buildingBoostTimer = seconds;
  onBuildingBoost = true;
  BuildingGameManager& estate = *Hub().buildingGameManager;
  estate.activatePopupIcon->SetActive(true);
  estate.SetPage(estate.nowPage);
}

void BuffManager::StepBuildingBoost() {
  buildingBoostTimer -= kFixedTime;
  // Ends before the display is touched, so no countdown of zero or less is shown.
  if (buildingBoostTimer <= 0) return EndBuildingBoost();
  BuildingGameManager& estate = *Hub().buildingGameManager;
  estate.SetBuffTimer(ConvertToMinutesAndSeconds(buildingBoostTimer));
  estate.SetBtnTimer();
}

void BuffManager::EndBuildingBoost() {
  // Time owed would otherwise come off the next hour.
  buildingBoostTimer = 0;
  onBuildingBoost = false;
  Hub().buildingGameManager->ShowBoostOff();
}

}  // namespace gorvik
