#pragma once

#include <cstddef>

#include "engine/component.h"

namespace gorvik {

class Button;

// Lets a popup answer the back key while it is up, so that the key never reaches the page beneath it. A popup
// that puts a close action of its own on the back-button stack is answered by that action, as any page is.
class BackKeyAnswer : public Component {
 public:
  // The one of its buttons that the back key presses: its way out, or its only answer where that is to quit.
  // None where the popup waits for an answer that the player must choose.
  Button* button = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  // Nothing has been put on the back-button stack since the popup came up, so the top action is not its own.
  bool OwnsNoBackAction() const;
  // Shown, and not faded out with a page that is hidden in its place.
  bool IsShowing() const;
  void Answer() const;

 private:
  std::size_t stackDepth_ = 0;
};

}  // namespace gorvik
