#pragma once

#include "engine/component.h"
#include "engine/drawing/text.h"
#include "engine/numbers.h"

namespace gorvik {

class Button;

// The button of an item in a merge game. It shows the stock, or that a video brings more.
class RewardButtonIn2048 : public Component {
 public:
  void SetCount(int stock) const {
    count->SetText(ToText(stock));
    countCircle->SetActive(stock > 0);
    videoSign->SetActive(stock <= 0);
  }

  Button* myBtn = nullptr;
  // Covers the button once the item is spent for this play.
  Node* unableBtn = nullptr;
  Node* countCircle = nullptr;
  Text* count = nullptr;
  Node* videoSign = nullptr;
};

}  // namespace gorvik
