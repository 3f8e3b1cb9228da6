/*
 * Stands between a reward and its video, and sends the attribution events. RewardEvent pays at
 * once for players without ads, stops with a popup when offline, and otherwise hands the reward to
 * a coroutine that waits for a video and passes it on to the ads service.
 */
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/shared_texts.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "events/challenge_mode_manager.h"
#include "platform/platform.h"
#include "platform/services.h"
#include "services/ad_manager.h"
#include "services/firebase_manager.h"

namespace gorvik {
namespace {

constexpr int kNoVideoText = 900040;
constexpr int kVideoPolls = 20;
constexpr double kVideoPollSeconds = 0.5;

}  // namespace

void GameManager::RewardEvent(Action method, const std::string& eventType) {
  Action reward = [method = std::move(method), eventType] {
    method();
    // Logged after the reward has been given, so a video that pays nothing leaves no entry.
    if (eventType != "0") FirebaseManager::EventLog("ad_", "id", eventType);
  };
  // This comes before the network check, so these players get the reward offline too, before
  // RewardEvent returns.
  if (Record().otherData.playerNoAds == 1 && Record().noAdsCheck) return reward();
  if (!Platform::current().device.internetReachable) {
    challengeMode->onBtn = false;
    return CallPopup(Tr(kNoInternetText));
  }
  AdManager::inst->LoadRewardedAd();
  // The ads service outlives the scene that the reward refers to.
  StartSequence(ShowVideoWhenReady(Guard(std::move(reward))));
}

Sequence GameManager::ShowVideoWhenReady(Action reward) {
  SetLoading(true);
  bool ready = false;
  // Twenty polls of half a second give up after 10 seconds. Each poll waits first, so even a ready
  // video shows the loading screen for half a second.
  for (int poll = 0; poll < kVideoPolls && !ready; ++poll) {
    co_await Wait(kVideoPollSeconds);
    ready = AdManager::inst->CanShowRewardedAd();
  }
  SetLoading(false);
  if (ready) co_return AdManager::inst->ShowAd(std::move(reward));
  challengeMode->onBtn = false;
  ErrorPopup(Tr(kNoVideoText));
}

void GameManager::AdjustTrackEvent(const std::string& token, const std::string& type, double cnt) {
  Platform::current().services.attribution.TrackEvent(
      token, {{"count", ToText(RoundHalfToEven(cnt))}, {"contents", type}});
}

void GameManager::ThemeClearCheck(int clearThemeID) {
  // The first theme is never cleared into, so the tokens begin with the second.
  const int index = Data().theme.ReturnIndex(clearThemeID);
  // A theme at index 1 looks up "attribution.themeCleared.0", while its label keeps the index
  // itself.
  const std::string token =
      Platform::current().settings.Text(Format("attribution.themeCleared.{0}", index - 1));
  AdjustTrackEvent(token, Format("{0}테마완료", index));
}

}  // namespace gorvik
