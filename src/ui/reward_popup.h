#pragma once

#include <functional>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// A small popup that offers something for a tap, mostly an item for a video.
class RewardPopup : public Component {
 public:
  struct Offer {
    int title;
    int document;
    const char* picture;
    int buttonText;
    const char* buttonPicture;
  };

  static Offer ForVideo(int title, int document, const char* picture);

  void Start() override;

  // The popup stays open until `onTake` closes it or the player cancels.
  void Open(const Offer& offer, std::function<void()> onTake);
  void ClosePopup();

  Text* title = nullptr;
  Text* document = nullptr;
  Image* icon = nullptr;
  Button* cancle = nullptr;
  Button* rewardBtn = nullptr;
  Text* rewardText = nullptr;
  Image* rewardIcon = nullptr;
};

}  // namespace gorvik
