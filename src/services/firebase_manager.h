#pragma once

#include <string>

#include "engine/component.h"
#include "platform/app_services.h"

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
  void OnDependenciesChecked(bool available);
  void OnFirstFetchEnded();
  void EndStart();
  void RefreshRemoteConfig();
  void OnPushMessage(const std::string& id, const NamedValues& data);
  void GiveReward(const std::string& key, const std::string& value);
  void OfferNextReward();
  void TakeReward();

  bool fetching_ = false;
};

}  // namespace gorvik
