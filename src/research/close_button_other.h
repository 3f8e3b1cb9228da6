#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// Opens and closes the list of sale records and the two guides that belong to the bottom menu.
class CloseButtonOther : public Component {
 public:
  void OnPageSell();
  void OnPageRecord() { Open(*recordGuide); }
  void OnPageArtifact() { Open(*artifactGuide); }
  static void ExitPage(Node& page);

  Node* sellBonusPage = nullptr;
  Node* recordGuide = nullptr;
  Node* artifactGuide = nullptr;

 private:
  static void Open(Node& page);
};

}  // namespace gorvik
