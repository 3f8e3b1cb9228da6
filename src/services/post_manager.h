#pragma once

#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/engine.h"

namespace gorvik {

class PostItem;

// The mail box. Each mail on the server carries one reward, which is granted here when it is taken.
class PostManager : public Component, public FocusListener {
 public:
  static constexpr int kRewardReceivedText = 250001;

  void Start() override;
  // Back from time away, an open page lists its mails anew, with the time that each has left.
  void OnApplicationFocus(bool focused) override;
  void OnPage();
  void ExitPage();
  // Empties the list.
  void ReturnAllPostBoxes();

  Node* popup = nullptr;
  Button* closeBtn = nullptr;
  Node* contentsParent = nullptr;
  Button* allGetButton = nullptr;
  // These two are shown while the box is empty. The first covers the button above.
  Node* unableButton = nullptr;
  Node* noPostSign = nullptr;

 private:
  Sequence Open();
  // Under the loading cover. A list that cannot be fetched leaves the rows as they were, with a notice.
  Sequence Fetch();
  Sequence ComeBack();
  void RedrawTimes() const;
  void UpdatePostBox();
  void ShowWhetherEmpty();
  void Take(int idx);
  void TakeAll();

  std::vector<PostItem*> items_;
  bool fetched_ = false;
  DateTime focusLostAt_;
};

}  // namespace gorvik
