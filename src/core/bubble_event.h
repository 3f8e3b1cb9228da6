#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The balloon that floats in now and then and offers diamonds for a video, a few times a day.
class BubbleEvent : public Component {
 public:
  void OnStart();
  // Takes a balloon away at once.
  void CloseBubble();
  // Makes the next balloon due.
  void Cheat();

  Button* myBtn = nullptr;
  // Its node is the balloon. It has the triggers "show" and "hide".
  Animator* myAnim = nullptr;
  Node* popup = nullptr;
  Button* closeBtn = nullptr;
  Button* getRewardBtn = nullptr;
  Text* rewardCnt = nullptr;
  Node* rvSign = nullptr;
  Node* nonRvSign = nullptr;

 private:
  Sequence Cycle();
  bool IsDue() const;
  void ShowBubble();
  void FloatAway();
  void EndBubble();
  void OnPopup();
  void ClosePopup();
  void GetReward();
  void GrantReward();

  // Seconds without a balloon, and seconds for which the present one has been shown.
  int timer_ = 0;
  int bubbleTimer_ = 0;
  bool onBubble_ = false;
  // The balloon on screen has paid.
  bool isGet_ = false;
};

}  // namespace gorvik
