#pragma once

#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"
#include "engine/tween.h"
#include "ui/guardian_view.h"
#include "ui/lock_cover.h"

namespace gorvik {

class BottomLineSizeFitter;
class BottomMenuButton;
class BottomMenuPage;
class BurgerMenu;
class ChallengeButton;
class ContentsBar;
class InfoManager;
class Rig;
class SellPriceInfiniteScroll;

// The tab bar, its sliding pages, the tech hub and the guardian beside the bin.
class BottomMenuManager : public Component {
 public:
  // The entries of the tech hub that have a dot.
  enum class TechEntry { RealEstate, Collection, Research };

  // The lower half of the status page. It has no tab, and neither it nor its sub-page has a list.
  static constexpr int kPlayerPage = 0;
  static constexpr int kTrashPage = 1;
  static constexpr int kBinPage = 2;
  static constexpr int kGuardianPage = 3;
  static constexpr int kVehiclePage = 4;
  static constexpr int kSkillPage = 5;
  // These two are sub-pages of the guardians' page.
  static constexpr int kFootPage = 7;
  static constexpr int kArtifactPage = 8;
  static constexpr int kRankingPage = 9;
  static constexpr int kPageCount = 10;

  // The sub-tabs of the guardians' page.
  static constexpr int kGuardianTab = 0;
  static constexpr int kFootTab = 1;
  static constexpr int kArtifactTab = 2;

  void OnStart();
  // Builds the page's list, once. A number without a list does nothing.
  void SetPage(int num);

  void OpenBottomPage(int num);
  void OnVehiclePage();
  // Switches the guardians' page to the guardians, the press feet or the artifacts.
  void ShowEquipmentPage(int num);
  void OpenTechPage();
  void CloseTechPage();
  // What the back key does to an open page or the tech hub.
  void CloseAll();
  // Without sliding.
  void CloseAllBottomMenu();
  // Takes the bins' page away slowly, for a change of bin or a challenge.
  void SlideAwayBinPage();
  // True lowers the skill bar and shows the main screen's buttons; false makes room for a page.
  void SetBottomUI(bool type);
  void SetTopUiActivity(bool type);
  // Every list but the bins' goes back to its top.
  void ResetScrollRect();

  // Redraws everything that shows the record. `isFever` leaves the guardian's animation alone.
  void UpdateAllContent(bool isFever);
  // The lighter refresh that goes before opening a page.
  void UpdateContent();
  // Redraws the page's list, if it has been built, and the dots.
  void RefreshList(int page);
  // The box that shows a row of a page's list, or null while the row is out of view.
  ContentsBar* ReturnRow(int page, int row) const;
  void UpdateRanking();
  void SetVehicleHeadText();
  void SetPressIcon();

  // Derives every tab's dot from the record.
  void NoticeCheck();
  // Lights a tab's dot, and with it one of its page's sub-tabs.
  void SetNotice(int num);
  void SetNotice(int num, int tab);
  void SetTechNotice(TechEntry entry, bool lit);
  void SetSellPriceNotice();
  // The bin holds a heavier load than ever before.
  void WeightCheck();

  // Leaf the trash kinds or the bins to a theme.
  void SetTrashPage(int id);
  void SetCanPage(int id);

  void SetChallengeBtn();
  // The one way into a challenge, for the challenge button and a bin's row alike. Where it refuses, it says
  // why if it has something to say.
  void StartChallenge(int binId);
  // Starts the minute of rest after a challenge.
  void BinChallengeCoolTimer();

  void SetGuardian() { guardianView->SetGuardian(); }
  void SetGuardianAnimation(GuardianAnimType key) const { guardianView->SetGuardianAnimation(key); }

  // Taps on the tabs are being ignored for a moment.
  bool cooltime = false;
  bool onBottomPage = false;
  // The themes in view on the pages of the trash kinds and of the bins.
  int nowSelectTheme = 0;
  int railPage = 0;
  // The bin challenged last, until the rest is over.
  int lastChallengeID = 0;
  bool nowChallengeCooldown = false;
  // Indexes of the artifact table, in the order of the list.
  std::vector<int> artifactOrder;

  // The whole interface, which stays hidden behind the title page.
  CanvasGroup* canvas = nullptr;
  // By page number, with null where there is no tab or no page.
  std::vector<BottomMenuButton*> bottomMenuButtons;
  std::vector<BottomMenuPage*> bottomMenuPages;
  // Sizes the tabs, the tech hub's among them.
  BottomLineSizeFitter* lineSizeFitter = nullptr;
  // The anchored heights of an open and of a parked page, and how far a page lifts the skill bar.
  float enableMaxFloat = 0;
  float unableMaxFloat = 0;
  float skillBarLift = 669;
  float baseBottomSkillUiPos = 0;
  float upperBottomSkillUiPos = 0;
  // The critical hit's local heights with the pages closed and open.
  float baseCriticalUiPos = 180.9f;
  float upperCriticalUiPos = 415;

  Text* trashHeadText = nullptr;
  Text* canHeadText = nullptr;
  Text* vehicleHeadText = nullptr;
  // An arrow that leads nowhere is not interactable.
  Button* trashMenuLeftBtn = nullptr;
  Button* trashMenuRightBtn = nullptr;
  Button* canMenuLeftBtn = nullptr;
  Button* canMenuRightBtn = nullptr;
  // The sub-tabs that lead to each equipment list, one on each of the two other lists.
  std::vector<Button*> guardianBtn;
  std::vector<Button*> footBtn;
  std::vector<Button*> artifactBtn;
  // These two open pages of the milestone rewards, whose builder binds them.
  Button* artifactGuideBtn = nullptr;
  Button* sellPriceBtn = nullptr;
  Node* sellPriceNotice = nullptr;
  SellPriceInfiniteScroll* sellPriceInfiniteScroll = nullptr;

  BottomMenuButton* techBottomBtn = nullptr;
  BottomMenuPage* techPage = nullptr;
  Node* techEnableBtn = nullptr;
  Button* realEstateBtn = nullptr;
  Button* collectionBtn = nullptr;
  LockCover realEstateLock;
  LockCover collectionLock;
  Button* researchBtn = nullptr;
  Button* metalCollectBtn = nullptr;

  ChallengeButton* challengeBtn = nullptr;
  InfoManager* info = nullptr;
  BurgerMenu* burgerMenu = nullptr;
  Button* sellingBtn = nullptr;
  Button* skillBtn = nullptr;
  Button* gachaBtn = nullptr;
  Image* skillPressIcon = nullptr;
  Image* skillPressIconShadow = nullptr;
  Node* criticalEffectTransform = nullptr;
  Node* bottomSkillUI = nullptr;
  Rig* guardian = nullptr;
  GuardianView* guardianView = nullptr;
  Node* guardianParent = nullptr;
  Node* topInfoTab = nullptr;
  // Dims the main screen behind other features' pages.
  Node* grayback = nullptr;
  // Shown only while no page is open.
  std::vector<Node*> openCloseUi;

 private:
  Sequence SetUp();
  void BindTabs();
  void BindTechPage();
  void BindThemeArrows();
  void BindOtherButtons();
  bool IsBuilt(int page) const;
  void SetSellPriceItemWeight();

  // Says whether a tap on a tab counts, and ignores the next ones for a moment if so.
  bool AcceptTap();
  Sequence BottomMenuCoolTimer();
  void OnTabTapped(int num);
  void ClosePage(int num, float cameraSeconds);
  void ShowTechPage(bool shown);
  // Says whether one was showing.
  bool ParkPages();
  void SlideIn(int num, bool atOnce);
  void SlideOut(int num, float seconds, float cameraSeconds);

  // True leafs back.
  void SwipeThemePage(bool type) { SetTrashPage(nowSelectTheme + (type ? -1 : 1)); }
  void SwipeCanPage(bool type) { SetCanPage(railPage + (type ? -1 : 1)); }
  // Each draws the header and the arrows of its page.
  void SwipeThemeButtonSet();
  void SwipeCanButtonSet();
  void SetReturnNowTabButton();

  void OnChallengeTapped();
  Sequence RestAfterChallenge();

  Tween cameraMove_;
  SequenceHandle challengeRest_;
};

}  // namespace gorvik
