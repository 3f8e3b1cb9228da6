#pragma once

#include <functional>

#include "engine/component.h"

namespace gorvik {

class Button;
class Image;
class Text;

// Hands over one reward of a push message.
class PushRewardPopup : public Component {
 public:
  // Whether a push message may carry these goods.
  static bool Honours(int goodsId);

  void SetReward(int goodsId, double count, std::function<void()> grant);

  Node* popup = nullptr;
  Image* icon = nullptr;
  Text* rewardCount = nullptr;
  Button* getButton = nullptr;
};

}  // namespace gorvik
