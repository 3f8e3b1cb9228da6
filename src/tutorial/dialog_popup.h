#pragma once

#include "engine/ui.h"
#include "tutorial/speakers.h"

namespace gorvik {

// The tutorial's dialogue box: a portrait, a name and one line.
class DialogPopup : public Component {
 public:
  // `heightPercent` is how far up the screen the box would like to be.
  void SetLine(const Speaker& speaker, int scriptKey, float heightPercent);
  // Puts the box at its height, or else just above or below the area. An empty area is in nobody's way.
  void KeepClearOf(const Rect& area) const;

  Node* popup = nullptr;
  Image* picture = nullptr;
  Text* name = nullptr;
  // The line beside a portrait, and the line without one.
  Text* script = nullptr;
  Text* centerScript = nullptr;
  // The frame of the portrait and the plate of the name.
  Node* speakerParts = nullptr;
  // Gets "show" for every line.
  Animator* speakerAnim = nullptr;
  // Says that a tap would go on.
  Node* nextSign = nullptr;

 private:
  float heightPercent_ = 0;
};

}  // namespace gorvik
