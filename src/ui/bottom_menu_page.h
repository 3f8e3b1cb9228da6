#pragma once

#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class ContentsBar;
class InfiniteScroll;
class LargeCountTouch;

// A page of the bottom menu. A sub-page is a child of its base page and takes its place while it is shown.
// A hidden page keeps its scroll position and its open sub-page.
class BottomMenuPage : public Component {
 public:
  void LateUpdate() override;

  // Shows one of `brotherPages`, or with none this page's own list.
  void ShowBrother(const BottomMenuPage* brother) const;
  // Sets the dot of one sub-tab in every row of sub-tabs.
  void SetItem(int subTab, bool lit) const;

  InfiniteScroll* infiniteScroll = nullptr;
  // Its children are the boxes of the list: at the top of the list, child k shows row k.
  Node* contentsParents = nullptr;
  // The rows of a page that has no list.
  std::vector<ContentsBar*> myContents;
  Button* closeButton = nullptr;
  // On the pages whose rows have levels.
  LargeCountTouch* largeMenu = nullptr;
  // On the pages that leaf through themes: back to the theme in use.
  Button* returnButton = nullptr;
  Node* returnUnable = nullptr;

  std::vector<BottomMenuPage*> brotherPages;
  // What a sub-page replaces.
  CanvasGroup* ownContent = nullptr;
  // Rows of sub-tab dots.
  std::vector<std::vector<Node*>> items;
  // The list has been built.
  bool isLoad = false;
};

}  // namespace gorvik
