#pragma once

#include "engine/component.h"

namespace gorvik {

class Rig;

enum class GuardianAnimType { idle1, idle2, compress, fever, sell, victory };

// Keeps a figure dressed as the equipped guardian and makes it react. It belongs on a node that stays on.
class GuardianView : public Component {
 public:
  explicit GuardianView(Rig& figure) : figure_(figure) {}

  // Hides the figure while no guardian is equipped.
  void SetGuardian();
  void SetGuardianAnimation(GuardianAnimType key);

 private:
  void PlayOnce(const char* animation);

  Rig& figure_;
  SequenceHandle backToIdle_;
};

}  // namespace gorvik
