#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"
#include "engine/engine.h"

namespace gorvik {

// Sits on the node that is shown and hidden.
class OfflineRewardPopup : public Component {
 public:
  Node* popup = nullptr;
  Text* totalTime = nullptr;
  Text* totalReward = nullptr;
  Button* getReward = nullptr;
  Button* getBonusReward = nullptr;
};

// Pays for the time spent away: coins through a popup, chew for the real estate and shorter waits for the
// gacha's videos. It also keeps the best income rates of the player's sales.
class OfflineRewardManager : public Component, public FocusListener {
 public:
  static constexpr int kLongestPaidSeconds = 7200;
  static constexpr int kVideoFactor = 3;

  // The next start counts the time away from this moment.
  static void StampOfflineTime();

  // Grants the time for which the game was closed.
  void OnStart();
  // Grants the time for which it stood still.
  void CheckBackgroundReward(float timer);
  void OnApplicationFocus(bool focused) override;

  // Coins per second away, before the coin bonuses.
  double ReturnOfflineRewardOneSecond() const;
  void SetAverageIncome(double sellPrice);

  OfflineRewardPopup* rewardPoup = nullptr;
  bool isOn = false;

 private:
  void CheckOfflineReward();
  // Whether the absence counted.
  bool GrantAbsence(double seconds);
  void GetReward(int totalSecond);
  void Take(int factor);
  void Closer();
  void SetButtonsLive(bool live) const;

  // What the popup offers, for one absence or several.
  double coinsOnOffer_ = 0;
  int secondsOnOffer_ = 0;
  // False if the popup came up during a challenge or a draw, which release the back key themselves.
  bool ownsBackLock_ = false;
  SequenceHandle closing_;
};

}  // namespace gorvik
