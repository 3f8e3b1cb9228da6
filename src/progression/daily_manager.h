#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The attendance rewards.
// Not built yet.
class DailyManager : public Component {
 public:
  void OnStart();
  void OpenPage();
  void NoticeCheck();
  bool ReturnDailyState() const;
  bool ReturnDailyADState() const;
};

}  // namespace gorvik
