/*
 * Limits the video draws by a daily count and a cooldown, both kept per machine in the player's
 * record. OfferAdDraw checks them and asks for the video, TakeAdDraw makes the draw and starts the
 * cooldown, and CountCooldowns ticks it down once a second until IsAdDrawReady agrees again. A
 * running event, dated by remote config, replaces the daily limit of guardians and press feet.
 */
#include <algorithm>
#include <optional>

#include "data/data_manager.h"
#include "data/text.h"
#include "services/firebase_manager.h"
#include "services/time_watcher.h"
#include "shop/gatcha_manager.h"
#include "ui/menu_support.h"
#include "ui/time_text.h"

namespace gorvik {
namespace {

constexpr int kEventEndsText = 260014;

constexpr int kAdDrawsDuringEvent = 9;
constexpr float kCooldownSeconds = 600;
constexpr float kLongestCooldown = 9999;

// Of the event that gives extra video draws; not above 0 when there is none.
double EventSecondsLeft() {
  const std::optional<DateTime> end =
      DateTime::TryParse(FirebaseManager::GetRemoteConfigStr("is_adgacha_event"));
  // A config text that does not parse as a date counts as no event.
  return end ? *end - TimeWatcher::inst->ReturnNow() : 0;
}

}  // namespace

void GatchaManager::GetEventRemote() {
  eventMode = EventSecondsLeft() > 0;
  SetGachaTimer();
}

void GatchaManager::SetGachaTimer() const {
  const double seconds = EventSecondsLeft();
  eventText->SetActive(seconds > 0);
  if (seconds > 0) eventText->SetText(Tr(kEventEndsText) + HoursMinutesSeconds(seconds));
}

int GatchaManager::ReturnAdsGachaCount(int machine) const {
  const Commons& common = Data().common;
  // Asked before eventMode, so artifacts keep their own limit during the event.
  if (machine == gacha::kArtifact) return common.daily_ads_gacha_artifact;
  if (eventMode) return kAdDrawsDuringEvent;
  return machine == gacha::kGuardian ? common.daily_ads_gacha_guardian : common.daily_ads_gacha_foot;
}

bool GatchaManager::IsAdDrawReady(int machine) const {
  const OtherData& other = Record().otherData;
  return other.FreeGacha[machine] < ReturnAdsGachaCount(machine) && !other.onTimer[machine] &&
         other.timers[machine] <= 0;
}

void GatchaManager::OfferAdDraw(int machine) {
  PlayClick();
  // Both are checked before the video, so that none is started for a machine that cannot draw.
  if (!IsAdDrawReady(machine) || RefuseIfExhausted(machine)) return;
  Hub().RewardEvent([this, machine] { TakeAdDraw(machine); }, gacha::Name(machine));
}

void GatchaManager::TakeAdDraw(int machine) {
  // A refused draw leaves the daily count and the cooldown untouched.
  if (!PlayGacha(machine, gacha::kTenDraws, true)) return;
  OtherData& other = Record().otherData;
  // With a limit of 3, the third draw gives 3 < 3, so the timer is 0; CountCooldowns then clears
  // onTimer at its next tick.
  const bool moreToday = ++other.FreeGacha[machine] < ReturnAdsGachaCount(machine);
  other.onTimer[machine] = true;
  other.timers[machine] = moreToday ? kCooldownSeconds : 0;
  SetContentsBox();
}

Sequence GatchaManager::CountCooldowns() {
  while (true) {
    co_await Wait(1);
    if (!Data().onNow || !Hub().onPlay || onTutorial) continue;
    OtherData& other = Record().otherData;
    for (int machine : {gacha::kGuardian, gacha::kFoot, gacha::kArtifact}) {
      const bool counting = other.onTimer[machine] && other.FreeGacha[machine] < ReturnAdsGachaCount(machine);
      // A timer of 600 reaches 0 after as many ticks, and onTimer drops with it. A machine at its
      // daily limit goes straight to 0.
      other.timers[machine] = counting ? std::clamp(other.timers[machine] - 1, 0.0f, kLongestCooldown) : 0;
      other.onTimer[machine] = other.timers[machine] > 0;
    }
    SetContentsBox();
  }
}

}  // namespace gorvik
