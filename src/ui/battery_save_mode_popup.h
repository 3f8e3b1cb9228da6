#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

struct Battery;

// The battery saver's board: the stage, the coins earned meanwhile, the battery and the time spent here.
class BatterySaveModePopup : public Component {
 public:
  void OnDisable() override;

  void OnStart();
  void Unlocking();
  void ShowBattery(const Battery& state) const;

  // The coins credited since the saver opened.
  double payStack = 0;
  // The seconds spent here.
  double timer = 0;
  // The dots after the status text.
  int cnt = 1;

  Text* battery = nullptr;
  Text* nowTime = nullptr;
  Text* stage = nullptr;
  Text* status = nullptr;
  Text* coin = nullptr;
  Image* batteryFill = nullptr;
  Node* chargedIcon = nullptr;
  Node* sleepMode = nullptr;
  Color batteryFull;
  Color batteryLow;
  // The status while auto mode earns, and while it is off and nothing comes in.
  Color autoOn;
  Color autoOff;

 private:
  Sequence BatterySaveModeCycler();
};

// The knob that closes the saver when it has been slid all the way to its target.
class UnlockIcon : public Component {
 public:
  void Start() override { initialPosition_ = node().localPosition(); }
  void Update() override;

  BatterySaveModePopup* manager = nullptr;
  // A sibling to the right of the knob.
  Node* targetPoint = nullptr;

 private:
  void Release();

  Vec2 initialPosition_;
  bool isDragging_ = false;
};

}  // namespace gorvik
