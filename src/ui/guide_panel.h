#pragma once

#include "engine/component.h"

namespace gorvik {

// A game's how-to-play panel, which sits on the back stack while it is open.
class GuidePanel : public Component {
 public:
  void Open();
  void Close();
};

}  // namespace gorvik
