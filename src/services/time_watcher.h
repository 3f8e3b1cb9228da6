#pragma once

#include <string>

#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/engine.h"

namespace gorvik {

// The game's clock: the server's time, advanced a second every second, so that setting the device's clock
// gains nothing. It never goes back before the latest moment it has shown. It outlives the scenes.
class TimeWatcher : public Component, public FocusListener {
 public:
  static inline TimeWatcher* inst = nullptr;

  ~TimeWatcher() override;
  void OnCreate() override { inst = this; }
  void Update() override;
  void OnApplicationFocus(bool focused) override;

  // Starts or restarts the clock. A text that is not a time changes nothing.
  void OnStart(const std::string& time);

  // The calendar that resets, events and mail follow, wherever the player is: nine hours ahead of the
  // server. Until the server has been heard, the device's local time.
  DateTime ReturnNow() const;
  DateTime ReturnUTCNow() const { return nowNetworkTime; }

  // For developers: 23:59:45 of the server's present day.
  void SetCheatTime();

  // For elapsed time. In the year 1 until the server has been heard.
  DateTime nowNetworkTime;
  bool isOn = false;

 private:
  Sequence Tick();
  void ComeBack();
  Sequence Resynchronise(double secondsAway);
  void StoreLatest() const;

  SequenceHandle tick_;
  // The device's latest time in a frame that ran. It is in UTC, where summer time is no hour away.
  DateTime lastSeen_;
};

}  // namespace gorvik
