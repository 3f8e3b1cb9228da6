#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// Makes trash fall into the bin.
// Not built yet.
class ObjectDropController : public Component {
 public:
  void DropStart();
  void DropStop();
  void SetDropTable();
  void AddDropTable(int id);
  void ResetDropCooldown();
  void ResetEnableTrashs();
  void ChallengeRandomDrop();
  void RandomDropSetting();
  void RandomDropStopper();

  bool useDrop = false;
  bool useTouch = true;
};

}  // namespace gorvik
