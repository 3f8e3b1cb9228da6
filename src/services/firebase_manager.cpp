#include "services/firebase_manager.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/goods.h"
#include "data/data_manager.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "platform/platform.h"
#include "platform/services.h"
#include "services/base_loading_system.h"
#include "services/database_manager.h"
#include "services/push_reward_popup.h"

namespace gorvik {
namespace {

constexpr double kRemoteConfigCacheSeconds = 300;

const Services& Outside() {
  return Platform::current().services;
}
bool IsOnline() {
  return Platform::current().device.internetReachable;
}

}  // namespace

FirebaseManager::~FirebaseManager() {
  if (inst != this) return;
  inst = nullptr;
  Outside().push.SetHandler(nullptr);
}

void FirebaseManager::OnCreate() {
  inst = this;
  RefreshRemoteConfig();
}

void FirebaseManager::Update() {
  if (isLoadComplete) RefreshRemoteConfig();
  OfferNextReward();
}

void FirebaseManager::Init() {
  if (!IsOnline()) return EndStart();
  Outside().app.CheckDependencies(Guard([this](bool available) { OnDependenciesChecked(available); }));
}

void FirebaseManager::OnDependenciesChecked(bool available) {
  if (!available) {
    LogWarning("the analytics service is not available");
    return EndStart();
  }
  Outside().push.SetHandler([this](const NamedValues& data) {
    for (const auto& [key, value] : data) GiveReward(key, value);
  });
  Outside().remoteConfig.SetDefault("TestConfig", "0");
  Outside().remoteConfig.Fetch(0, Guard([this](bool /*fetched*/) { OnFirstFetchEnded(); }));
}

void FirebaseManager::OnFirstFetchEnded() {
  Outside().analytics.EnableCollection();
  Outside().remoteConfig.Activate();
  if (Record().otherData.userCheck_CI == 0) {
    Record().otherData.userCheck_CI = 1;
    EventLog("new_user", "id", "CI");
  }
  EndStart();
  isLoadComplete = true;
}

void FirebaseManager::EndStart() {
  onNextSequence = true;
  if (BaseLoadingSystem::inst) BaseLoadingSystem::inst->AfterFireBaseInit();
}

void FirebaseManager::RefreshRemoteConfig() {
  if (fetching_ || !IsOnline()) return;
  fetching_ = true;
  Outside().remoteConfig.Fetch(kRemoteConfigCacheSeconds, Guard([this](bool fetched) {
                                 fetching_ = false;
                                 if (!fetched)
                                   return LogInfo("the remote configuration could not be fetched");
                                 Outside().remoteConfig.Activate();
                               }));
}

void FirebaseManager::EventLog(const std::string& eventName, const std::string& paramName,
                               const std::string& value) {
  Outside().analytics.LogEvent(eventName, paramName, value);
}

void FirebaseManager::EventLog(const std::string& eventName, const std::string& paramName, int value) {
  EventLog(eventName, paramName, ToText(value));
}

std::string FirebaseManager::GetRemoteConfigStr(const std::string& key) {
  std::string value = Outside().remoteConfig.Value(key);
  if (!value.empty()) return value;
  LogInfo("the remote configuration has no value for " + key);
  return "0";
}

void FirebaseManager::GiveReward(const std::string& key, const std::string& value) {
  const int goodsId = ParseInt(key);
  const double count = goodsId == goods::kHeart ? ParseInt(value) : ParseDouble(value);
  if (PushRewardPopup::Honours(goodsId) && count > 0) rewards_.push_back({goodsId, count});
}

void FirebaseManager::OfferNextReward() {
  if (rewards_.empty()) return;
  GameManager* game = GameManager::instance;
  if (!game || !game->onPlay || game->pushRewardPopup->popup->activeSelf()) return;
  game->pushRewardPopup->SetReward(rewards_.front().goodsId, rewards_.front().count,
                                   [this] { TakeReward(); });
}

void FirebaseManager::TakeReward() {
  const PushReward reward = rewards_.front();
  rewards_.pop_front();
  GrantGoods(reward.goodsId, reward.goodsId == goods::kCoin ? std::ceil(reward.count) : reward.count,
             "푸시보상");
  // Its message is gone from the inbox.
  Hub().SaveAtOnce();
}

}  // namespace gorvik
