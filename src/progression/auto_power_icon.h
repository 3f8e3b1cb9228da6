#pragma once

#include <array>
#include <string>

#include "engine/component.h"

namespace gorvik {

class Button;
class Image;

// The button that opens the auto-sell offers. It lights up while the press charges faster.
class AutoPowerIcon : public Component {
 public:
  void Start() override;
  void SetIcon(bool on);

  Button* myBtn = nullptr;
  Image* icon = nullptr;
  // Picture keys: lit, and dark.
  std::array<std::string, 2> iconSprites;
};

}  // namespace gorvik
