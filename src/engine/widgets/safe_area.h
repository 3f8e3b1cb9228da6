#pragma once

#include "engine/component.h"

namespace gorvik {

// Keeps what its node holds out of the screen's cut-outs, by anchoring the node to the part that they leave.
class SafeArea : public Component {
 public:
  void Start() override;
};

}  // namespace gorvik
