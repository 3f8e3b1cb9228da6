#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The book-stacking game.
// Not built yet.
class BookStackGameManager : public Component {
 public:
  void SetStartButton();

  bool onPlay = false;
};

}  // namespace gorvik
