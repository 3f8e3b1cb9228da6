#pragma once

#include <string>

#include "engine/component.h"

namespace gorvik {

// Shows the logo in the game's language, in the image on the same node.
class TitleChanger : public Component {
 public:
  void OnEnable() override;

  // Picture keys.
  std::string kr;
  std::string en;
};

}  // namespace gorvik
