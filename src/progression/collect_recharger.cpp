/*
 * Turns elapsed seconds into tongs. Start-up, a return from the background and the running tick
 * all feed the same step, which pays out whole intervals and keeps the remainder. The tick stores
 * that remainder with a time stamp, so that the next start-up can carry on from both.
 */
#include "progression/collect_recharger.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/text.h"
#include "engine/drawing/text.h"
#include "engine/numbers.h"
#include "events/metal_collect_manager.h"
#include "platform/platform.h"
#include "progression/time_stamp.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr const char* kLeftAtKey = "ExitTimeT";
constexpr const char* kProgressKey = "LastTimeT";
constexpr double kTickSeconds = 0.1;

}  // namespace

void CollectRecharger::OnStart() {
  isOn = true;
  const int progress = std::max(Platform::current().preferences.GetInt(kProgressKey), 0);
  // With 20 seconds stored and 70.6 passed since the stamp, 90 are collected. At 60 seconds a
  // tong, that pays one and leaves 30.
  Collect(std::floor(SecondsSinceStamp(kLeftAtKey)) + progress);
  StoreProgress();
  StartSequence(Tick());
}

void CollectRecharger::GetBackgroundBonus(float sec) {
  // Until OnStart has run, the stamp still covers this absence.
  if (isOn) Collect(sec);
}

void CollectRecharger::OnApplicationFocus(bool focused) {
  // Before OnStart a new stamp would wipe out the absence that is still to be counted.
  if (!isOn || focused) return;
  StoreProgress();
  Platform::current().preferences.Flush();
}

int CollectRecharger::ReturnChargeTime() const {
  // At least 1, because Collect divides by it.
  return std::max(ToInt(Hub().ReturnBonusTongChargeTimer() * Data().common.SG_initial_try_charge_time), 1);
}

Sequence CollectRecharger::Tick() {
  for (;;) {
    co_await Wait(kTickSeconds);
    if (Record().tongs >= Hub().ReturnMaxTongs()) {
      // No time is banked at the maximum, so the next tong takes a full interval once one is
      // spent.
      timeSinceLastIncrease = 0;
      Hub().metalCollectManager->rechargerTimer->SetText(Tr(kMaximumText));
    } else {
      Collect(kTickSeconds);
      SetLeftTimer();
    }
    StoreProgress();
  }
}

void CollectRecharger::Collect(double seconds) {
  const double total = timeSinceLastIncrease + seconds;
  const double interval = ReturnChargeTime();
  timeSinceLastIncrease = std::fmod(total, interval);
  if (total >= interval) Hub().AddPlayerTongs(std::floor(total / interval), false);
}

// Always together, so that the time played before a crash does not count again as time away.
void CollectRecharger::StoreProgress() const {
  Platform::current().preferences.SetInt(kProgressKey, ToInt(timeSinceLastIncrease));
  StampTime(kLeftAtKey);
}

void CollectRecharger::SetLeftTimer() const {
  // With 125 seconds left the text reads 02:05.
  const int left = ReturnChargeTime() - ToInt(timeSinceLastIncrease);
  Hub().metalCollectManager->rechargerTimer->SetText(
      Format("{0:D2}:{1:D2}", left % DateTime::kSecondsPerHour / DateTime::kSecondsPerMinute,
             left % DateTime::kSecondsPerMinute));
}

}  // namespace gorvik
