#pragma once

#include "engine/component.h"
#include "engine/engine.h"

namespace gorvik {

// Gives the tongs of metal collect back one at a time, also while the game is closed.
class CollectRecharger : public Component, public FocusListener {
 public:
  void OnStart();
  void GetBackgroundBonus(float sec);
  void OnApplicationFocus(bool focused) override;

  // The seconds that one tong takes.
  int ReturnChargeTime() const;

  // The seconds collected toward the next tong.
  double timeSinceLastIncrease = 0;
  bool isOn = false;

 private:
  Sequence Tick();
  void Collect(double seconds);
  void StoreProgress() const;
  void SetLeftTimer() const;
};

}  // namespace gorvik
