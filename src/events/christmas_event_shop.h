#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The shop that the four event games share.
// Not built yet.
class ChristmasEventShop : public Component {
 public:
  void SetPage();
  void UpdatePage();
};

}  // namespace gorvik
