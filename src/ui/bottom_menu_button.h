#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// A tab of the bottom bar.
class BottomMenuButton : public Component {
 public:
  // Lights the tech hub's tab while any feature behind it has something to do.
  void SetNotice() const { noticeIcon->SetActive(onCluster || onEncy || onTech); }

  Button* myBtn = nullptr;
  // Lies over the tab while its page is open, and closes it.
  Button* enableSign = nullptr;
  // The tutorial's lock.
  Node* unableSign = nullptr;
  Node* noticeIcon = nullptr;
  bool onCluster = false;
  bool onEncy = false;
  bool onTech = false;
};

}  // namespace gorvik
