/*
 * Keeps a clock that starts from the server's time and afterwards moves by its own ticks. Once
 * OnStart has read a time, Tick adds the seconds, while Update notes the latest device time of the
 * running frames. When focus returns, ComeBack measures the gap from that note, moves the clock on
 * and passes the gap to the offline reward, the buffs and the tongs. The latest moments of both
 * clocks go to the preferences, from which the next OnStart takes them up.
 */
#include "services/time_watcher.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "platform/platform.h"
#include "progression/buff_manager.h"
#include "progression/collect_recharger.h"
#include "progression/offline_reward_manager.h"
#include "services/database_manager.h"

namespace gorvik {
namespace {

constexpr int kCalendarHoursAhead = 9;
constexpr double kResynchroniseAfterSeconds = 3600;
constexpr double kReplySeconds = 1;
// The latest moments that the game has seen on the server's clock and on the device's. Time away counts from
// them, so that a clock set back and then forward again pays nothing twice.
constexpr const char* kLatestTimeKey = "WatcherLatestTime";
constexpr const char* kLatestDeviceTimeKey = "WatcherLatestDeviceTime";

// The later of the two wins: a stored 12:00 against a present 11:30 gives 12:00. A stored text
// that cannot be read gives the present.
DateTime Latest(const char* key, DateTime now) {
  const auto stored = DateTime::TryParse(Platform::current().preferences.GetString(key));
  return stored ? std::max(*stored, now) : now;
}

void StoreDeviceTime() {
  Platform& platform = Platform::current();
  platform.preferences.SetString("WatcherLastDeviceTime", platform.device.LocalNow().ToText());
}

void HandOutTimeAway(float seconds) {
  GameManager& game = Hub();
  game.offlineRewardManager->CheckBackgroundReward(seconds);
  game.buffManager->RemoveBuffTimer(seconds);
  game.tongRecharger->GetBackgroundBonus(seconds);
}

}  // namespace

TimeWatcher::~TimeWatcher() {
  if (inst == this) inst = nullptr;
}

void TimeWatcher::OnStart(const std::string& time) {
  const std::optional<DateTime> serverTime = DateTime::TryParse(time);
  if (!serverTime) return;
  nowNetworkTime = Latest(kLatestTimeKey, *serverTime);
  isOn = true;
  lastSeen_ = Latest(kLatestDeviceTimeKey, Platform::current().device.UtcNow());
  StoreLatest();
  if (Record().joinDate.empty()) Record().joinDate = ReturnNow().ToText();
  // The old tick ends first, so that a restarted clock is not advanced by two sequences at once.
  tick_.Stop();
  tick_ = StartSequence(Tick());
}

DateTime TimeWatcher::ReturnNow() const {
  // At 20:00 on the server this gives 05:00 of the next day.
  return isOn ? nowNetworkTime.AddHours(kCalendarHoursAhead) : Platform::current().device.LocalNow();
}

void TimeWatcher::SetCheatTime() {
  nowNetworkTime = nowNetworkTime.Date().AddHours(23).AddMinutes(59).AddSeconds(45);
}

Sequence TimeWatcher::Tick() {
  while (true) {
    co_await Wait(1);
    nowNetworkTime = nowNetworkTime.AddSeconds(1);
    StoreDeviceTime();
    StoreLatest();
  }
}

void TimeWatcher::StoreLatest() const {
  Preferences& preferences = Platform::current().preferences;
  preferences.SetString(kLatestTimeKey, nowNetworkTime.ToText());
  preferences.SetString(kLatestDeviceTimeKey, lastSeen_.ToText());
}

void TimeWatcher::Update() {
  // Taking the maximum keeps a device clock that is set back from lowering the mark.
  lastSeen_ = std::max(lastSeen_, Platform::current().device.UtcNow());
}

void TimeWatcher::OnApplicationFocus(bool focused) {
  if (!focused) {
    Platform::current().preferences.SetString("WatcherLastTime", ReturnNow().ToText());
    StoreDeviceTime();
  } else if (isOn) {
    ComeBack();
  }
}

void TimeWatcher::ComeBack() {
  const DateTime now = Platform::current().device.UtcNow();
  // Measured before the mark moves on, or the gap would be lost. With the mark at 10:00, a return
  // at 10:05 gives 300 seconds and one at 09:00 gives 0.
  const double secondsAway = std::max(now - lastSeen_, 0.0);
  lastSeen_ = std::max(lastSeen_, now);

  // While the game is restarting there is nobody to tell: the start-up works the absence out for itself.
  const bool playing = DatabaseManager::inst && DatabaseManager::inst->gameStarted;
  // From an hour on, the server is asked for its time; a shorter gap is simply added.
  if (playing && secondsAway >= kResynchroniseAfterSeconds) {
    StartSequence(Resynchronise(secondsAway));
  } else {
    nowNetworkTime = nowNetworkTime.AddSeconds(secondsAway);
  }
  StoreLatest();
  // The gap measured on the device is paid out at once, without waiting for the server's answer.
  if (playing) HandOutTimeAway(static_cast<float>(secondsAway));
}

Sequence TimeWatcher::Resynchronise(double secondsAway) {
  const Ref<DatabaseManager> client = DatabaseManager::inst;
  // Emptied so that the time of an earlier handshake is not taken for the answer to this one.
  client->handshakeResult.servertime.clear();
  client->PostDataBaseHandshake();
  co_await Wait(kReplySeconds);
  // The client is tested again, as it may have gone during the wait.
  const auto serverTime = client ? DateTime::TryParse(client->handshakeResult.servertime) : std::nullopt;
  const DateTime left = nowNetworkTime;
  // Without a readable answer the measured gap is added instead. Either way the clock does not
  // fall behind where it stands after the wait.
  nowNetworkTime = std::max(serverTime.value_or(left.AddSeconds(secondsAway)), left);
  StoreLatest();
}

}  // namespace gorvik
