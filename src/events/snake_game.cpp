/*
 * Runs a play of the snake game from its first tap to the result. Update reads keys and touches,
 * which only queue turns in the controller; a timer then lets UpdateGameState take one turn from
 * the queue, move the snake and pass the outcome to the board, the sounds and the score. A new
 * play starts paused, and the first full tap releases it. Between steps the board is told what
 * fraction of the step has passed, so it can show the movement in between.
 */
#include "events/snake_game.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_manager.h"
#include "core/reward_effects.h"
#include "data/data_manager.h"
#include "engine/format.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "services/ad_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr const char* kHighScoreKey = "High Score";
constexpr float kSwipeLength = 75;
constexpr double kCrashSeconds = 1.5;

// Seconds from one step to the next. The setting is in hundredths, so 20 gives 0.2; it never drops
// below one frame, since Update makes at most one step per call.
float GameSpeed() {
  return std::max(Data().common.EVENT4_game_speed * 0.01f, kFrameTime);
}

}  // namespace

void Game::ResetGame() {
  snake = {};
  controller_ = {};
  crashed_ = false;
  Paused = false;
  SetScore(0);
  Board->Reset(snake);
  documents->SetActive(true);
}

void Game::NewGame() {
  AdManager::inst->CreateBannerView();
  ResetGame();
  documents->SetActive(false);
  swiper->SetActive(true);
  pauseBtn->SetActive(true);
  // The click that started the play may also have lifted its finger in this frame.
  touch_.LetGo();
  time_ = 0;
  Paused = true;
  onPlay = true;
  // Replaces the 0 that ResetGame has set, so a play can begin with points.
  SetScore(AddStaked(0, Data().common.EVENT4_initial_score, useCost));
}

void Game::PayOut(int amount) {
  riceEffet->OnEffect(amount);
}

void Game::SetScore(int score) {
  score_ = score;
  textScore->SetText(Format("{0}cm", score));
  Preferences& preferences = Platform::current().preferences;
  if (score > preferences.GetInt(kHighScoreKey)) preferences.SetInt(kHighScoreKey, score);
}

void Game::Update() {
  if (!onPlay) return;
  // Keys are read during a pause too: turns pressed then wait in the queue.
  ReadKeys();
  if (const Touch* touch = touch_.Follow()) controller_.isFirst ? AwaitFirstTap(*touch) : FollowSwipe(*touch);
  if (Paused) return;
  time_ += kFrameTime;
  if (time_ > GameSpeed()) {
    // The remainder is kept, so steps do not drift later by a fraction of a frame each.
    time_ -= GameSpeed();
    UpdateGameState();
  }
  // Asked again because the step above may have ended the play.
  if (onPlay) Board->SetProgress(time_ / GameSpeed());
}

void Game::ReadKeys() {
  for (const auto& [key, direction] : kArrows) {
    // Stops at the first key accepted, so a frame queues one turn at most.
    if (Input::current().KeyDown(key) && controller_.Enqueue(direction)) return;
  }
}

// The finger that pressed the start button is not followed, so its release starts nothing.
void Game::AwaitFirstTap(const Touch& touch) {
  if (touch.began) controller_.onBtn = true;
  if (!touch.ended || !controller_.onBtn) return;
  controller_.isFirst = false;
  controller_.onBtn = false;
  swiper->SetActive(false);
  Paused = false;
}

void Game::FollowSwipe(const Touch& touch) {
  if (touch.began) lastTouchPosition_ = touch.position;
  // While the finger is down, the distance counts from the last point that made a turn, so one
  // touch can steer several times: moves of 40 and 36 add up to 76 and pass the limit of 75. On
  // release it counts from where the touch began.
  const Vec2 swipe = touch.position - (touch.ended ? touch_.start() : lastTouchPosition_);
  if (swipe.Length() <= kSwipeLength) return;
  lastTouchPosition_ = touch.position;
  ProcessSwipe(swipe);
}

// A swipe is a turn: unlike a key, it never queues the course again.
void Game::ProcessSwipe(Vec2 swipe) {
  const IntVector2 sideways = swipe.x > 0 ? heading::kRight : heading::kLeft;
  const IntVector2 upright = swipe.y > 0 ? heading::kUp : heading::kDown;
  // The longer axis wins; an exact diagonal counts as vertical.
  const IntVector2 turn = std::abs(swipe.x) > std::abs(swipe.y) ? sideways : upright;
  if (turn != controller_.LastDirection() && controller_.Enqueue(turn)) Hub().PopSound(clip::kSnakeTurn);
}

void Game::UpdateGameState() {
  const IntVector2 direction = controller_.NextDirection();
  const Snake::Outcome outcome = snake.Move(direction, Rng());
  Board->ShowStep(snake, outcome, direction);
  if (outcome == Snake::Outcome::Ate) {
    Hub().PopSound(clip::kSnakeEat);
    SetScore(AddStaked(score_, Data().common.EVENT4_rice_point, useCost));
  } else if (outcome == Snake::Outcome::Crashed) {
    Hub().PopSound(clip::kSnakeCrash);
    crashed_ = true;
    GameOver(kCrashSeconds);
  }
}

void Game::GameOver(double secondsToWatch) {
  AdManager::inst->DestroyBanner();
  PausableEventGame::GameOver(secondsToWatch);
}

// After a crash the page stays open for another try.
void Game::OnResultClosed() {
  crashed_ ? ResetGame() : PausableEventGame::OnResultClosed();
}

void Game::OpenPausePage() {
  if (!controller_.isFirst) PausableEventGame::OpenPausePage();
}

void Game::OnApplicationFocus(bool focused) {
  if (!focused) OpenPausePage();
}

}  // namespace gorvik
