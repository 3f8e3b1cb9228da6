#pragma once

#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class BottomMenuButton;
class BurgerMenu;
class InfoManager;
class SellPriceInfiniteScroll;

// The tab bar, its sliding pages and the guardian beside the bin.
// Not built yet.
class BottomMenuManager : public Component {
 public:
  enum class GuardianAnimType { idle1, idle2, compress, fever, sell, victory };
  static constexpr int kTrashPage = 1;
  static constexpr int kBinPage = 2;
  static constexpr int kGuardianPage = 3;
  static constexpr int kVehiclePage = 4;
  static constexpr int kSkillPage = 5;
  static constexpr int kFootPage = 7;
  static constexpr int kArtifactPage = 8;
  static constexpr int kPageCount = 11;
  void OnStart();
  void SetPage(int num);
  void OpenBottomPage(int num);
  void CloseAll();
  void CloseAllBottomMenu();
  void UpdateAllContent(bool isFever);
  void UpdateContent();
  // Redraws the page's list if the page has been built.
  void RefreshList(int page);
  void NoticeCheck();
  void WeightCheck();
  void SetSellPriceNotice();
  void ResetScrollRect();
  void ResetAllBtnStopper();
  void SetBottomUI(bool type);
  void SetTrashPage(int id);
  void SetCanPage(int id);
  void SetChallengeBtn();
  void BinChallengeCoolTimer();
  void SetGuardian();
  void SetGuardianAnimation(GuardianAnimType key);

  bool cooltime = false;
  bool onBottomPage = false;
  int lastChallengeID = 0;
  // The whole interface, which stays hidden behind the title page.
  CanvasGroup* canvas = nullptr;
  std::vector<BottomMenuButton*> bottomMenuButtons;
  BottomMenuButton* techBottomBtn = nullptr;
  InfoManager* info = nullptr;
  BurgerMenu* burgerMenu = nullptr;
  SellPriceInfiniteScroll* sellPriceInfiniteScroll = nullptr;
  Button* sellingBtn = nullptr;
  Button* skillBtn = nullptr;
  Button* gachaBtn = nullptr;
  Image* skillPressIcon = nullptr;
  Image* skillPressIconShadow = nullptr;
  Node* criticalEffectTransform = nullptr;
  Node* bottomSkillUI = nullptr;
  Node* guardianParent = nullptr;
  Node* topInfoTab = nullptr;
  Node* techPage = nullptr;
  Node* grayback = nullptr;
  Node* sellPriceNotice = nullptr;
  std::vector<Node*> openCloseUi;
};

}  // namespace gorvik
