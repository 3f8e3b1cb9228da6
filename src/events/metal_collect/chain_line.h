#pragma once

#include "engine/drawing/image.h"

namespace gorvik {

// A link of the chain. It starts on its tile and reaches to the next one, or to the finger.
class ChainLine : public Component {
 public:
  static constexpr const char* kPoolKey = "Line";

  void ReachTo(Vec2 worldPoint) const {
    const Vec2 reach = worldPoint - node().position();
    node().SetRotation(AngleOf(reach));
    node().SetSize({reach.Length(), 0});
  }

  Image* core = nullptr;
};

}  // namespace gorvik
