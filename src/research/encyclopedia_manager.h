#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class EncyInfiniteScroll;

// The collection book: sets of trash and of bins, which give a bonus for upgrading all their members.
class EncyclopediaManager : public Component {
 public:
  static constexpr int kThemesNeeded = 2;

  // Whether the book opens yet: with a second theme.
  static bool ReturnUnlocked();
  void OpenPage();
  void ExitPage();
  void OpenTrashPage() const { ShowTab(false); }
  void OpenBinPage() const { ShowTab(true); }
  // Sets the dots of the two tabs and of the tech hub.
  void PageNoticeCheck() const;
  void UpdateAllPage() const;

  Node* popup = nullptr;
  Node* errorPopup = nullptr;
  Button* closeBtn = nullptr;
  Node* trashPage = nullptr;
  Node* binPage = nullptr;
  // The marks of the chosen tab.
  Node* trashChosen = nullptr;
  Node* binChosen = nullptr;
  Node* notice_Trash = nullptr;
  Node* notice_Bin = nullptr;
  EncyInfiniteScroll* encyInfiniteScroll = nullptr;
  EncyInfiniteScroll* encyInfiniteScrollBin = nullptr;

 private:
  static void NoticeSetting(bool state);
  void ShowTab(bool bins) const;
};

}  // namespace gorvik
