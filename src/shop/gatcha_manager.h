#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The four gacha machines.
// Not built yet.
class GatchaManager : public Component {
 public:
  void SetGachaTimer();
  void OnPage();
  void UpdateAllButtons();
  void SetNotice();

  bool isLoad = false;
};

}  // namespace gorvik
