#pragma once

#include <string>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// A gauge that fills by itself, and the frenzy that the player may start once it is full: trash falls faster,
// the press charges faster and every landing pays on the spot.
class FeverManager : public Component {
 public:
  static constexpr float kFull = 100;

  void Start() override;

  void OnFeverMode();
  void OffFeverMode();
  // Pays for an item that has landed.
  void CallEffect(const Node& landed) const;

  float feverCharge = 0;
  bool onNow = false;
  // What a landing pays in this fever, before the wallet's bonuses.
  double price = 0;

  Image* gauge = nullptr;
  // "fill" is set while the fever is ready to be started.
  Animator* animBtn = nullptr;
  Node* background = nullptr;
  // Shown with the backdrop, in front of the falling trash; the amounts that float up fade out below its
  // title.
  Node* banner = nullptr;
  const Text* title = nullptr;
  // The gauge's picture while it fills, and from then until the fever ends.
  std::string normalPig;
  std::string feverPig;

 private:
  Sequence RunGauge();
  void SetFeverCoin();
  void DrawGauge();
};

}  // namespace gorvik
