#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The rewards for record sales.
// Not built yet.
class SellPriceInfiniteScroll : public Component {
 public:
  void Init();
  void CheckNotice();
};

}  // namespace gorvik
