/*
 * Starts the analytics service, keeps the remote configuration fresh and turns push messages into
 * gifts. Init runs through a chain of callbacks that ends in EndStart on every path, which
 * releases the splash. Gifts from push messages are not paid on arrival: they queue in the
 * player's record, and Update offers the first one once the game is being played.
 */
#include "services/firebase_manager.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
  // The handler holds this object's pointer and has to go with it, but an instance that was
  // already replaced must not remove its successor's handler.
  if (inst != this) return;
  inst = nullptr;
  Outside().push.SetHandler(nullptr);
}

void FirebaseManager::OnCreate() {
  inst = this;
  RefreshRemoteConfig();
}

// Fetching waits for a completed start, whereas gifts left in the record are offered even if the
// service never came up.
void FirebaseManager::Update() {
  if (isLoadComplete) RefreshRemoteConfig();
  OfferNextReward();
}

void FirebaseManager::Init() {
  // The start ends offline too, or the splash would wait forever. isLoadComplete then stays false,
  // so Update does not fetch.
  if (!IsOnline()) return EndStart();
  Outside().app.CheckDependencies(Guard([this](bool available) { OnDependenciesChecked(available); }));
}

void FirebaseManager::OnDependenciesChecked(bool available) {
  if (!available) {
    LogWarning("the analytics service is not available");
    return EndStart();
  }
  Outside().push.SetHandler(
      [this](const std::string& id, const NamedValues& data) { OnPushMessage(id, data); });
  Outside().remoteConfig.SetDefault("TestConfig", "0");
  // A cache age of zero asks for fresh values. The outcome is ignored, as a failed fetch must not
  // hold up the start.
  Outside().remoteConfig.Fetch(0, Guard([this](bool /*fetched*/) { OnFirstFetchEnded(); }));
}

void FirebaseManager::OnFirstFetchEnded() {
  // Collection is enabled before the first event below is logged. That event is sent once per
  // record, guarded by userCheck_CI.
  Outside().analytics.EnableCollection();
  Outside().remoteConfig.Activate();
  if (Record().otherData.userCheck_CI == 0) {
    Record().otherData.userCheck_CI = 1;
    EventLog("new_user", "id", "CI");
  }
  EndStart();
  isLoadComplete = true;
}

// onNextSequence stays set, so a later pass through the splash skips Init. The splash object may
// be gone by the time a callback gets here, hence the check.
void FirebaseManager::EndStart() {
  onNextSequence = true;
  if (BaseLoadingSystem::inst) BaseLoadingSystem::inst->AfterFireBaseInit();
}

// Called every frame once the start is complete, so fetching_ keeps it to one request at a time.
// The flag is cleared before the outcome is looked at; otherwise one failure would stop all later
// fetches.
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

// A missing value and an empty one both come back as "0", so callers never receive an empty
// string.
std::string FirebaseManager::GetRemoteConfigStr(const std::string& key) {
  std::string value = Outside().remoteConfig.Value(key);
  if (!value.empty()) return value;
  LogInfo("the remote configuration has no value for " + key);
  return "0";
}

void FirebaseManager::OnPushMessage(const std::string& id, const NamedValues& data) {
  // Enough to know a message that comes again, which only a crash as it came can cause.
  constexpr std::size_t kIdsKept = 32;
  std::vector<std::string>& ids = Record().otherData.pushMessageIds;
  if (std::ranges::find(ids, id) != ids.end()) return;
  // The id and the gifts enter the record before the single save below, so neither is stored
  // without the other. Beyond 32 ids the oldest go first: the 33rd pushes out the 1st.
  ids.push_back(id);
  if (ids.size() > kIdsKept) ids.erase(ids.begin(), ids.end() - kIdsKept);
  for (const auto& [key, value] : data) GiveReward(key, value);
  // Its message is about to leave the inbox.
  Data().SaveData();
  Platform::current().files.Drain();
}

// Only queues the gift; TakeReward pays it. Goods the popup does not honour and counts of zero or
// less are dropped.
void FirebaseManager::GiveReward(const std::string& key, const std::string& value) {
  const int goodsId = ParseInt(key);
  const double count = goodsId == goods::kHeart ? ParseInt(value) : ParseDouble(value);
  if (PushRewardPopup::Honours(goodsId) && count > 0)
    Record().otherData.pushGifts.push_back({.goodsId = goodsId, .count = count});
}

// Offers one gift at a time, oldest first, and not while the popup is open. The gift stays in the
// record until it is taken, so closing the game before then loses nothing.
void FirebaseManager::OfferNextReward() {
  const std::vector<PushGift>& gifts = Record().otherData.pushGifts;
  if (gifts.empty()) return;
  GameManager* game = GameManager::instance;
  if (!game || !game->onPlay || game->pushRewardPopup->popup->activeSelf()) return;
  game->pushRewardPopup->SetReward(gifts.front().goodsId, gifts.front().count, [this] { TakeReward(); });
}

void FirebaseManager::TakeReward() {
  std::vector<PushGift>& gifts = Record().otherData.pushGifts;
  if (gifts.empty()) return;
  // Copied, because the erase below would invalidate a reference to it.
  const PushGift gift = gifts.front();
  gifts.erase(gifts.begin());
  // Coins are rounded up to a whole number, so 10.2 pays 11; other goods are granted as they
  // stand.
  GrantGoods(gift.goodsId, gift.goodsId == goods::kCoin ? std::ceil(gift.count) : gift.count, "푸시보상");
  // The gift leaves the record in the same save that pays it.
  Hub().SaveAtOnce();
}

}  // namespace gorvik
