#include "core/bonus_record_checker.h"
#include "engine/camera.h"
#include "engine/ui.h"
#include "tutorial/tutorial_manager.h"
#include "ui/bottom_menu_button.h"
#include "ui/bottom_menu_page.h"
#include "ui/infinite_scroll.h"
#include "ui/info_manager.h"
#include "ui/large_count_touch.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr double kDebounceSeconds = 0.2;
constexpr float kSlideSeconds = 0.15f;
// How long the best-sale bar takes to come back once the skill bar has landed, as the side buttons do.
constexpr float kComeBackSeconds = 0.25f;
constexpr float kOvershoot = 50;
constexpr float kSettleSeconds = 0.1f;
// The camera looks this much lower while a page is open, which lifts the bin above the page.
constexpr float kCameraBehindPage = -3.6f;

bool TutorialHoldsPageOpen() {
  return Hub().tutorialManager->enableBtnCloser;
}

// A sub-page is closed together with the page that it lies in.
int ReturnMyBase(int id) {
  const bool isEquipment = id == BottomMenuManager::kFootPage || id == BottomMenuManager::kArtifactPage;
  return isEquipment ? BottomMenuManager::kGuardianPage : id;
}

Tween MoveUpOrDown(Node& node, float y, float seconds) {
  tween::KillAll(node);
  return tween::MoveAnchored(node, {node.anchoredPosition().x, y}, seconds);
}

}  // namespace

void BottomMenuManager::BindTabs() {
  for (int num = 0; num < kPageCount; ++num) {
    if (const BottomMenuButton* tab = bottomMenuButtons[num]) {
      tab->myBtn->onClick.SetListener([this, num] { OnTabTapped(num); });
      tab->enableSign->onClick.SetListener([this, num] {
        if (TutorialHoldsPageOpen() || !AcceptTap()) return;
        ClosePage(num, kSettleSeconds);
        UpdateAllContent(false);
      });
    }
    if (const BottomMenuPage* page = bottomMenuPages[num]; page != nullptr && page->closeButton != nullptr) {
      page->closeButton->onClick.SetListener([this, num] {
        if (!TutorialHoldsPageOpen()) ClosePage(ReturnMyBase(num), kSlideSeconds);
      });
    }
  }

  const auto bindSubTabs = [this](const std::vector<Button*>& subTabs, int num) {
    for (Button* subTab : subTabs) {
      subTab->onClick.SetListener([this, num] {
        if (num == kArtifactPage && RefusedByTutorial()) return;
        PlayClick();
        ShowEquipmentPage(num);
      });
    }
  };
  bindSubTabs(guardianBtn, kGuardianPage);
  bindSubTabs(footBtn, kFootPage);
  bindSubTabs(artifactBtn, kArtifactPage);
}

bool BottomMenuManager::AcceptTap() {
  if (cooltime) return false;
  StartSequence(BottomMenuCoolTimer());
  return true;
}

Sequence BottomMenuManager::BottomMenuCoolTimer() {
  cooltime = true;
  co_await Wait(kDebounceSeconds);
  cooltime = false;
}

void BottomMenuManager::OnTabTapped(int num) {
  if (!AcceptTap()) return;
  info->SetStatus();
  UpdateContent();
  OpenBottomPage(num);
  PlayClick();
}

void BottomMenuManager::OnVehiclePage() {
  info->SetStatus();
  OpenBottomPage(kVehiclePage);
}

void BottomMenuManager::OpenBottomPage(int num) {
  GameManager& hub = Hub();
  onBottomPage = true;
  hub.SetUIBoolean([this] { CloseAll(); });
  ShowTechPage(false);
  SetBottomUI(false);
  if (LargeCountTouch* selector = bottomMenuPages[num]->largeMenu) selector->SubMenuClose();
  SlideIn(num, ParkPages());
  SwipeThemeButtonSet();
  SwipeCanButtonSet();

  const std::vector<int> lists =
      num == kGuardianPage ? std::vector{num, kFootPage, kArtifactPage} : std::vector{num};
  for (int list : lists) {
    SetPage(list);
    RefreshList(list);
  }
  if (hub.onTutorial) hub.tutorialManager->bonusText->SetActive(false);
}

void BottomMenuManager::ShowEquipmentPage(int num) {
  RefreshList(num);
  bottomMenuPages[kGuardianPage]->ShowBrother(bottomMenuPages[num]);
}

void BottomMenuManager::ClosePage(int num, float cameraSeconds) {
  PlayClick();
  Hub().ClearBackStack();
  SlideOut(num, kSlideSeconds, cameraSeconds);
}

void BottomMenuManager::SlideAwayBinPage() {
  SlideOut(kBinPage, 0.5f, 0.3f);
}

// The back key takes an open page down as its close button does, so that the field never stands half placed
// over a bare floor.
void BottomMenuManager::CloseAll() {
  int open = -1;
  for (int num = 0; num < kPageCount; ++num) {
    if (bottomMenuButtons[num] != nullptr && bottomMenuPages[num]->node().activeSelf()) open = num;
  }
  if (open < 0) {
    CloseAllBottomMenu();
  } else {
    SlideOut(open, kSlideSeconds, kSlideSeconds);
    Hub().tutorialManager->bonusText->SetActive(true);
  }
  ShowTechPage(false);
  PlayClick();
  Hub().ClearBackStack();
}

void BottomMenuManager::CloseAllBottomMenu() {
  onBottomPage = false;
  ParkPages();
  Camera::main().rig().SetLocalPosition({});
  SetBottomUI(true);
  Hub().tutorialManager->bonusText->SetActive(true);
}

// Ends every slide too: one that finished later would hide or move the next page.
bool BottomMenuManager::ParkPages() {
  cameraMove_.Kill();
  bool anyShown = false;
  for (int num = 0; num < kPageCount; ++num) {
    if (bottomMenuButtons[num] == nullptr) continue;
    bottomMenuButtons[num]->enableSign->SetActive(false);
    Node& page = bottomMenuPages[num]->node();
    anyShown = anyShown || page.activeSelf();
    tween::KillAll(page);
    page.SetActive(false);
    page.SetAnchoredPosition({0, unableMaxFloat});
  }
  return anyShown;
}

void BottomMenuManager::SlideIn(int num, bool atOnce) {
  bottomMenuButtons[num]->enableSign->SetActive(true);
  Node& page = bottomMenuPages[num]->node();
  page.SetActive(true);
  cameraMove_ =
      tween::MoveLocalY(Camera::main().rig(), kCameraBehindPage, 0.08f).SetEase(Ease::Linear).SetDelay(0.03f);
  if (atOnce) return page.SetAnchoredPosition({0, enableMaxFloat});
  MoveUpOrDown(page, enableMaxFloat + kOvershoot, kSlideSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(
          [this, &page] { MoveUpOrDown(page, enableMaxFloat, kSettleSeconds).SetEase(Ease::Linear); });
}

// The mirror of the opening: the page goes down with the skill bar that rides on it, as far as the skill bar
// goes and so behind the tab bar, so that the field grows back over it. It is put away once it is down.
void BottomMenuManager::SlideOut(int num, float seconds, float cameraSeconds) {
  onBottomPage = false;
  grayback->SetActive(false);
  SetBottomUI(true);
  const float down = enableMaxFloat - (upperBottomSkillUiPos - baseBottomSkillUiPos);
  MoveUpOrDown(bottomMenuPages[num]->node(), down, seconds).SetEase(Ease::Linear).OnComplete([this] {
    ParkPages();
    Camera::main().rig().SetLocalPosition({});
  });
  cameraMove_.Kill();
  cameraMove_ = tween::MoveLocalY(Camera::main().rig(), 0, cameraSeconds);
}

// The buttons of the main screen go at once, and come back when the skill bar has landed, so that they never
// stand over the field while it is still small.
void BottomMenuManager::SetBottomUI(bool type) {
  Tween skillBar =
      MoveUpOrDown(*bottomSkillUI, type ? baseBottomSkillUiPos : upperBottomSkillUiPos, kSlideSeconds)
          .SetEase(Ease::Linear);
  tween::MoveLocalY(*criticalEffectTransform, type ? baseCriticalUiPos : upperCriticalUiPos, kSlideSeconds)
      .SetEase(Ease::Linear);
  if (type) {
    skillBar.OnComplete([this] { SetTopUiActivity(true); });
  } else {
    SetTopUiActivity(false);
  }
}

void BottomMenuManager::SetTopUiActivity(bool type) {
  if (Hub().onTutorial) return;
  CanvasGroup& badge = *Hub().bonusRecord->myAlpha;
  tween::KillAll(badge.node());
  if (type) {
    tween::Fade(badge, 1, kComeBackSeconds).SetEase(Ease::Linear);
  } else {
    badge.alpha = 0;
  }
  for (Node* group : openCloseUi) group->SetActive(type);
  SetChallengeBtn();
}

void BottomMenuManager::ResetScrollRect() {
  for (int num = 0; num < kPageCount; ++num) {
    if (num != kBinPage && IsBuilt(num)) bottomMenuPages[num]->infiniteScroll->ScrollToRow(0);
  }
}

}  // namespace gorvik
