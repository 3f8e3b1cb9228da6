#include "core/game_manager.h"
#include "core/object_drop_controller.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "engine/ui.h"
#include "events/challenge_mode_manager.h"
#include "progression/buff_manager.h"
#include "services/firebase_manager.h"
#include "ui/bottom_menu_page.h"
#include "ui/clips.h"
#include "ui/infinite_scroll.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

// Before this the fail page gives a beginner's advice instead of leading to the gacha.
constexpr size_t kThemesForGachaAdvice = 3;
constexpr double kPageSlideSeconds = 0.5;

}  // namespace

void ChallengeModeManager::Lose() {
  StopPlay();
  OpenFailUI();
  FirebaseManager::EventLog("challenge_lose", "id", missionBinID);
  Hub().PopSound(clip::kFailure);
}

void ChallengeModeManager::OpenFailUI() {
  Hub().backBtnLock = false;
  const bool beginner = Record().unlocked_Theme.size() < kThemesForGachaAdvice;
  failPageNormal->SetActive(!beginner);
  failPageLowLevel->SetActive(beginner);
  failGauge->fillAmount = weightGauge->fillAmount;
  failWeight->SetText(nowWeight->text() + " / " + Currency::ConvertToWeight(Target().open_weight));
  HideControls();
  failUI->SetActive(true);
  Hub().SetUIBoolean([this] { CloseFailUI(); });
}

void ChallengeModeManager::CloseFailUI() {
  GameClose({});
}

void ChallengeModeManager::GameClose(const std::function<void()>& openNext) {
  PlayClick();
  Hub().ClearBackStack();
  ShowMainScreen();
  RestoreOriginalCan();
  Finish();
  Menu().BinChallengeCoolTimer();
  Hub().objectDrop->DropStart();
  if (openNext) openNext();
  // Last, since it may open the boost's offer, which the back key must then close first.
  ResumeAutoMode();
}

void ChallengeModeManager::ResumeAutoMode() {
  GameManager& hub = Hub();
  // CheckAuto toggles the mode while the boost lasts, and otherwise offers the boost.
  if (hub.buffManager->isBuffActive[slot::kAuto]) {
    const bool resumes = hub.onAutoMode || (autoModeSave_ && hub.buffManager->timer[slot::kAuto] > 0);
    hub.onAutoMode = !resumes;
  }
  hub.CheckAuto();
}

void ChallengeModeManager::OpenCanPage() {
  GameClose([] { Menu().OpenBottomPage(BottomMenuManager::kBinPage); });
  StartSequence(CallEffect());
}

Sequence ChallengeModeManager::CallEffect() {
  co_await Wait(kPageSlideSeconds);
  // The hand must not point through an offer that lies over the page.
  while (Hub().uiStack.size() > 1) co_await NextFrame();
  BottomMenuPage& page = *Menu().bottomMenuPages[BottomMenuManager::kBinPage];
  if (!page.activeInHierarchy()) co_return;
  const int row = Data().theme.ReturnIndexToBinID(Record().nowUsedBin) - 1;
  page.infiniteScroll->ScrollToRow(row);
  const ContentsBar* bar = page.infiniteScroll->ReturnContentsBarRow(row);
  if (bar != nullptr) Hub().SetGuidePoint(bar->upgradeBtn->node());
}

}  // namespace gorvik
