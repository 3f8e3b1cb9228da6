#pragma once

#include "engine/component.h"
#include "engine/engine.h"

namespace gorvik {

// Keeps three reminders scheduled: one, two and three days after the player last came to the game.
class LocalNotificationManager : public Component, public FocusListener {
 public:
  void OnStart() { AddLocalNotification(); }
  void OnApplicationFocus(bool focused) override;

 private:
  static void AddLocalNotification();
};

}  // namespace gorvik
