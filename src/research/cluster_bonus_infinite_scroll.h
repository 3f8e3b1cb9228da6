#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The rewards for buildings at their top level.
// Not built yet.
class ClusterBonusInfiniteScroll : public Component {
 public:
  void Init();
  void CheckNotice();
};

}  // namespace gorvik
