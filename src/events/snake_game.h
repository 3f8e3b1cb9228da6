#pragma once

#include <utility>

#include "engine/engine.h"
#include "events/pausable_event_game.h"
#include "events/snake.h"

namespace gorvik {

class RiceEffect;

// How the snake's board is shown.
class SnakeView : public Component {
 public:
  virtual void Reset(const Snake& snake) = 0;
  virtual void ShowStep(const Snake& snake, Snake::Outcome outcome, IntVector2 direction) = 0;
  // How far the snake has come from its last cell, from 0 to 1.
  virtual void SetProgress(float progress) = 0;
};

// The snake game: swipes or arrow keys steer, food scores, and a crash ends the play.
class Game : public PausableEventGame, public FocusListener {
 public:
  static constexpr std::pair<Key, IntVector2> kArrows[] = {{Key::Up, heading::kUp},
                                                           {Key::Down, heading::kDown},
                                                           {Key::Left, heading::kLeft},
                                                           {Key::Right, heading::kRight}};

  Game() : PausableEventGame(EventState::EventSnake) {}

  void Update() override;
  void OnApplicationFocus(bool focused) override;

  Snake snake;

  RiceEffect* riceEffet = nullptr;
  SnakeView* Board = nullptr;
  Text* textScore = nullptr;
  // What the board says between plays, and while a play waits for its first tap.
  Node* documents = nullptr;
  Node* swiper = nullptr;

 private:
  void NewGame() override;
  void ResetGame() override;
  int Score() const override { return score_; }
  void PayOut(int amount) override;
  void OpenPausePage() override;
  void GameOver(double secondsToWatch) override;
  void OnResultClosed() override;

  void SetScore(int score);
  void ReadKeys();
  void AwaitFirstTap(const Touch& touch);
  void FollowSwipe(const Touch& touch);
  void ProcessSwipe(Vec2 swipe);
  void UpdateGameState();

  int score_ = 0;
  Controller controller_;
  // Seconds since the last step.
  float time_ = 0;
  bool crashed_ = false;
  TouchFollower touch_;
  Vec2 lastTouchPosition_;
};

}  // namespace gorvik
