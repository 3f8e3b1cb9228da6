#pragma once

#include "engine/component.h"

namespace gorvik {

// Stretches its node, as a thin bar, between two siblings, and follows them while both are shown.
class LineConnector : public Component {
 public:
  static constexpr float kThickness = 5;

  void Start() override;
  void Update() override { Follow(); }

  // The ends, in any order; `object1` is the one on the left once the line has started.
  Node* object1 = nullptr;
  Node* object2 = nullptr;

 private:
  void Follow() const;
};

}  // namespace gorvik
