#include "core/game_manager.h"
#include "core/reward_effects.h"
#include "core/trash_can.h"
#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "data/save_failure_texts.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "progression/buff_manager.h"
#include "progression/daily_manager.h"
#include "progression/offline_reward_manager.h"

namespace gorvik {
namespace {

constexpr double kAutosaveSeconds = 2.5;
constexpr double kThemeSettleSeconds = 5;

}  // namespace

Sequence GameManager::Autosave() {
  for (;;) {
    co_await Wait(kAutosaveSeconds);
    if (!Data().dataLoadCompleate) continue;
    OfflineRewardManager::StampOfflineTime();
    dailyManager->NoticeCheck();
    Data().SaveData();
    if (buffManager->timer[slot::kAuto] < 0) AutoCloser();
    if (!nowChanged && FixUpTheme()) co_await Wait(kThemeSettleSeconds);
    CleanUp();
  }
}

void GameManager::CleanUp() {
  if (trashCanParents->childCount() > 1) {
    for (Node* can : trashCanParents->Children()) {
      // A hidden bin is the player's own, set aside for a challenge.
      if (can != &nowUsedTrashCan->node() && can->activeSelf())
        PoolManager::inst->ReturnPoolObject(TrashCan::kPoolKey, *can);
    }
  }
  nowUsedTrashCan->trashParent->SetActive(true);
  Record().CheckThemeID();
  OfflineRewardManager::StampOfflineTime();
}

void GameManager::SaveBeforeQuit() {
  // Before this the time away has not been paid for, and the record holds nothing new.
  if (!loadCompleate) return;
  CreditRewardsInFlight();
  OfflineRewardManager::StampOfflineTime();
  Data().SaveData();
}

void GameManager::ShowWhySavesFail() {
  const SaveFailure failure = LastSaveFailure();
  saveFailedNotice->SetActive(failure != SaveFailure::None);
  if (failure == saveFailureShown_) return;
  saveFailureShown_ = failure;
  if (failure != SaveFailure::None) saveFailedText->SetText(CannotSaveText(failure));
}

void GameManager::SaveAtOnce() {
  CreditRewardsInFlight();
  Data().SaveData();
  // The files are written on a thread of their own, which a crash would stop.
  Platform::current().files.Drain();
}

void GameManager::CreditRewardsInFlight() {
  for (FlyToCounter* effect : rewardEffects) effect->CreditAll();
}

void GameManager::DropRewardsInFlight() {
  for (FlyToCounter* effect : rewardEffects) effect->DropAll();
}

void GameManager::ResetAll() {
  DropRewardsInFlight();
  Data().ResetAll();
}

}  // namespace gorvik
