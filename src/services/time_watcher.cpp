#include "services/time_watcher.h"

#include <algorithm>
#include <utility>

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
  nowNetworkTime = *serverTime;
  isOn = true;
  lastSeen_ = Platform::current().device.UtcNow();
  if (Record().joinDate.empty()) Record().joinDate = ReturnNow().ToText();
  tick_.Stop();
  tick_ = StartSequence(Tick());
}

DateTime TimeWatcher::ReturnNow() const {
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
  }
}

void TimeWatcher::Update() {
  lastSeen_ = Platform::current().device.UtcNow();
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
  const double secondsAway = std::max(now - std::exchange(lastSeen_, now), 0.0);

  // While the game is restarting there is nobody to tell: the start-up works the absence out for itself.
  const bool playing = DatabaseManager::inst && DatabaseManager::inst->gameStarted;
  if (playing && secondsAway >= kResynchroniseAfterSeconds) {
    StartSequence(Resynchronise(secondsAway));
  } else {
    nowNetworkTime = nowNetworkTime.AddSeconds(secondsAway);
  }
  if (playing) HandOutTimeAway(static_cast<float>(secondsAway));
}

Sequence TimeWatcher::Resynchronise(double secondsAway) {
  const Ref<DatabaseManager> client = DatabaseManager::inst;
  client->handshakeResult.servertime.clear();
  client->PostDataBaseHandshake();
  co_await Wait(kReplySeconds);
  const auto serverTime = client ? DateTime::TryParse(client->handshakeResult.servertime) : std::nullopt;
  nowNetworkTime = serverTime.value_or(nowNetworkTime.AddSeconds(secondsAway));
}

}  // namespace gorvik
