#include "core/game_manager.h"
#include "core/object_drop_controller.h"
#include "data/data_manager.h"
#include "engine/drawing/graphic.h"
#include "platform/platform.h"
#include "services/ad_manager.h"
#include "services/database_manager.h"
#include "services/firebase_manager.h"
#include "services/player_initialize_manager.h"
#include "ui/bottom_line_size_fitter.h"
#include "ui/bottom_menu_manager.h"
#include "ui/font_manager.h"

namespace gorvik {
namespace {

constexpr int kPollsBeforeGivingUp = 200;

// One a frame, so that the loading cover keeps moving.
Sequence BuildBottomPages() {
  BottomMenuManager& menu = *Hub().bottomMenuManager;
  for (int page = 1; page < BottomMenuManager::kPageCount; ++page) {
    menu.SetPage(page);
    co_await NextFrame();
  }
}

// The items go first: while they leave one by one, what is left would count as a load of the player's.
void ClearIntroDrop() {
  ObjectDropController& drop = *Hub().objectDrop;
  drop.ResetEnableTrashs();
  drop.RandomDropStopper();
}

}  // namespace

void DatabaseManager::OnPage() {
  if (closeTitleCheck) return;
  closeTitleCheck = true;
  loading->SetActive(true);
  StartSequence(LeaveTitlePage());
}

Sequence DatabaseManager::LeaveTitlePage() {
  // The title page shows a second before the last features are set up, and a quick player would get to them.
  while (!Hub().loadCompleate) co_await NextFrame();
  co_await BuildBottomPages();
  if (Record().otherData.userCheck_Title == 0) {
    FirebaseManager::EventLog("new_user", "id", "타이틀");
    Record().otherData.userCheck_Title = 1;
  }
  if (!Platform::current().device.internetReachable) co_return ShowQuitPopup();
  for (int polls = 0; polls < kPollsBeforeGivingUp && handshakeResult.result == Result::kNoReply; ++polls) {
    co_await Wait(kPollSeconds);
  }
  player->GameCenterLogin();
  if (!handshakeResult.Succeeded()) co_return ShowQuitPopup();
  if (handshakeResult.is_update == 1) co_return ShowStorePopup();

  loading->SetActive(false);
  mainPage->parent()->SetActive(false);
  player->GameCenterLogin();
  AdManager::inst->LoadISAds();
  StartPlay();
}

void DatabaseManager::StartPlay() {
  GameManager& game = Hub();
  const OtherData& other = Record().otherData;
  game.bottomMenuManager->canvas->alpha = 1;
  game.bottomMenuManager->lineSizeFitter->OnStart();

  if (tutorialSkip_) {
    ClearIntroDrop();
    game.objectDrop->SetDropTable();
    game.objectDrop->DropStart();
  } else if (other.tutorialCompleate != 1 && other.cutSceneCompleate == 1) {
    ClearIntroDrop();
    game.StartTutorial();
    game.startCutScene->SetActive(false);
  } else if (other.tutorialCompleate != 1) {
    game.startCutScene->SetActive(true);
    FirebaseManager::EventLog("tuto_id", "id", "컷씬진입");
    ClearIntroDrop();
  }
  game.onPlay = true;
  FontManager::SetBaseTexts();
}

}  // namespace gorvik
