#pragma once

#include <deque>
#include <string>

#include "engine/component.h"

namespace gorvik {

// Analytics, remote configuration and the rewards of push messages. It outlives the scenes.
class FirebaseManager : public Component {
 public:
  static inline FirebaseManager* inst = nullptr;

  ~FirebaseManager() override;
  void OnCreate() override;
  void Update() override;

  // Starts the service and, however that ends, tells the loading system.
  void Init();

  static void EventLog(const std::string& eventName, const std::string& paramName, const std::string& value);
  static void EventLog(const std::string& eventName, const std::string& paramName, int value);

  // "0" for a key that has no value.
  static std::string GetRemoteConfigStr(const std::string& key);

  // The service has started, and the remote configuration is being kept fresh.
  bool isLoadComplete = false;
  // The start has ended, well or not.
  bool onNextSequence = false;

 private:
  struct PushReward {
    int goodsId;
    double count;
  };

  void OnDependenciesChecked(bool available);
  void OnFirstFetchEnded();
  void EndStart();
  void RefreshRemoteConfig();
  void GiveReward(const std::string& key, const std::string& value);
  void OfferNextReward();
  void TakeReward();

  // Each stays here until the player takes it, so that a restart of the game loses none.
  std::deque<PushReward> rewards_;
  bool fetching_ = false;
};

}  // namespace gorvik
