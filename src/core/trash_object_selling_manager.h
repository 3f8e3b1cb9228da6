#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// Sells the load of the bin in use.
// Not built yet.
class TrashObjectSellingManager : public Component {
 public:
  void SellingTrash(bool manual);
  void SellingTrashBin();
};

}  // namespace gorvik
