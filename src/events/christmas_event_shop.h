#pragma once

#include <string>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The shop that the four event games share.
// Not built yet.
class ChristmasEventShop : public Component {
 public:
  void SetTimer(const std::string& text);
  void SetPage();
  void UpdatePage();
};

}  // namespace gorvik
