#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"
#include "services/server_replies.h"

namespace gorvik {

// One row of the mail box.
class PostItem : public Component {
 public:
  static constexpr const char* kPoolKey = "PostItem";

  void SetPostItem(const PostBox::Post& mail);
  // Coins and diamonds fly from the row; everything else is credited at once.
  void GetPostReward() const;
  const PostBox::Post& mail() const { return mail_; }
  // Redraws the time left.
  void SetTime() const;

  Text* title = nullptr;
  // The time left.
  Text* descript = nullptr;
  Text* rewardCount = nullptr;
  Image* icon = nullptr;
  Button* getButton = nullptr;
  Button* getRVButton = nullptr;

 private:
  PostBox::Post mail_;
};

}  // namespace gorvik
