/*
 * Leads the page of the swipe-merge game through opening, dealing, scoring and the result. The
 * tiles live in the board, and the score is worked out from its grid whenever it is needed, so
 * there is no second copy to keep in step. A game ends through GameOver, whose ending decides
 * whether a notice comes before the result and whether the page closes after it.
 */
#include "events/swipe_merge_game_manager.h"

#include "core/game_manager.h"
#include "core/reward_effects.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "events/tile_board.h"
#include "platform/platform.h"
#include "progression/daily_quest_manager.h"
#include "ui/clips.h"
#include "ui/menu_support.h"
#include "ui/reward_popup.h"

namespace gorvik {
namespace {

constexpr int kScoreText = 530001;
constexpr const char* kBestScoreKey = "hiscore";
constexpr const char* kNewGameQuests[] = {"104", "204"};

constexpr double kDealSeconds = 0.5;
constexpr double kBoardFullSeconds = 2;
constexpr double kSecondsToFanfare = 0.1;
constexpr double kFanfareSeconds = 0.9;

}  // namespace

void SwipeMergeGameManager::Start() {
  MergeEventGame::Start();
  BindItems();
}

void SwipeMergeGameManager::OnPage() {
  page->SetActive(true);
  SetGuardian();
  SetScore();
  Hub().SetPlayerHeart();
  Hub().SetPlayerTooth();
  PlayClick();
  Hub().SetUIBoolean([this] { ClosePage(); });
  SetStartButton();
}

void SwipeMergeGameManager::ClosePage() {
  if (onSquence) return;
  LeaveAtEventEnd();
  Hub().backBtnLock = false;
  PlayClick();
  // Pairs with the SetUIBoolean call in OnPage. An armed item has a pair of its own, which
  // CloseRewardItem has settled by now.
  Hub().PopBackStack();
}

void SwipeMergeGameManager::LeaveAtEventEnd() {
  CloseRewardItem();
  collectPopup->SetActive(false);
  page->SetActive(false);
}

bool SwipeMergeGameManager::IsPlaying() const {
  return board->nowPlayed;
}

void SwipeMergeGameManager::NewGame() {
  board->ClearBoard();
  board->CreateTile();
  board->CreateTile();
  board->nowPlayed = true;
  for (const char* quest : kNewGameQuests) Hub().dailyQuestManager->CheckQuest(quest, 1);
  Hub().PopSound(clip::kSwipeStart);
  // Must come before the buttons are set, as they are covered according to these flags.
  rvSkillChecker_ = {};
  SetRewardButtonEvents();
  // Input waits for the deal. The game may have ended within that half second, so its state is
  // asked again and not assumed.
  After(kDealSeconds, [this] { onPlay = IsPlaying(); });
}

int SwipeMergeGameManager::Score() const {
  return AddStaked(0, board->grid().ReturnScoreType2(), useCost);
}

void SwipeMergeGameManager::SetScore() {
  scoreText->SetText(Tr(kScoreText, "<color=#79ceff>" + ToText(Score()) + "</color>"));
  SaveHiscore();
}

void SwipeMergeGameManager::SaveHiscore() const {
  Preferences& preferences = Platform::current().preferences;
  if (preferences.GetInt(kBestScoreKey) < Score()) preferences.SetInt(kBestScoreKey, Score());
}

void SwipeMergeGameManager::GameOver(Ending ending) {
  ending_ = ending;
  onPlay = false;
  board->nowPlayed = false;
  rewardPopup->ClosePopup();
  // Disarms an item that was chosen but not used; its stock is untouched.
  CloseRewardItem();
  collectPopup->SetActive(false);
  EndPlay();
}

Sequence SwipeMergeGameManager::RevealResult() {
  // A player who collects goes straight to the result, after which the sound follows in 0.1
  // seconds.
  if (ending_ == Ending::BoardFull) {
    gameoverPopup->SetActive(true);
    co_await Wait(kBoardFullSeconds);
    gameoverPopup->SetActive(false);
  }
  gameOverPage->SetActive(true);
  co_await Wait(kSecondsToFanfare);
  Hub().PopSound(clip::kResult);
  co_await Wait(kFanfareSeconds);
}

void SwipeMergeGameManager::PayOut(int amount) {
  effecter->OnEffect(amount);
}

void SwipeMergeGameManager::OnResultClosed() {
  board->ClearBoard();
  Hub().backBtnLock = false;
  // After a full board the page stays open, with the board cleared for another game.
  if (ending_ == Ending::Collected) ClosePage();
}

}  // namespace gorvik
