#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// Opens and closes the list of sale records and the two guides that belong to the bottom menu.
class CloseButtonOther : public Component {
 public:
  void OnPageSell() const;
  void ExitPageSell() const { Close(*sellBonusPage); }
  void OnPageRecord() const { Open(*recordGuide); }
  void ExitPageRecord() const { Close(*recordGuide); }
  void OnPageArtifact() const { Open(*artifactGuide); }
  void ExitPageArtifact() const { Close(*artifactGuide); }

  Node* sellBonusPage = nullptr;
  Node* recordGuide = nullptr;
  Node* artifactGuide = nullptr;

 private:
  static void Open(Node& page);
  static void Close(Node& page);
};

}  // namespace gorvik
