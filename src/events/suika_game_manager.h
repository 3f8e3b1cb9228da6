#pragma once

#include "engine/input.h"
#include "events/merge_event_game.h"

namespace gorvik {

class PhoneEffect;
class RewardButtonIn2048;
class RewardPopup;
class SuikaBall;

// The ball-merge game: aiming and dropping, merges, the score and the shakes. Closing the page stops the
// balls where they are until it is opened again.
class SuikaGameManager : public MergeEventGame {
 public:
  static constexpr int kShakeText = 1101010;

  SuikaGameManager() : MergeEventGame(EventState::EventSuika) {}

  void Start() override;
  void Update() override;
  void OnPage() override;
  void ClosePage() override;

  // Lets a ball loose in the container, at a point seen from `ballParents`.
  SuikaBall& AddBall(int level, Vec2 position) const;
  // Two touching balls of one level become the next where the lower one was. The largest just vanish.
  void Merge(const SuikaBall& lower, const SuikaBall& upper);
  void GameOver();

  // The page is open.
  bool onPlay = false;
  bool nowPlay = false;
  int score = 0;
  // The ball that waits at the drop point; none just after a drop.
  SuikaBall* nowBall = nullptr;

  PhoneEffect* phoneEffect = nullptr;
  // The bursts and points of the merges, in front of the play.
  Node* mergeEffects = nullptr;
  Node* shopParents = nullptr;
  Text* scoreText = nullptr;
  // A touch aims only if it lands on this.
  Node* touchArea = nullptr;
  // Both have the same parent.
  Node* ballParents = nullptr;
  Node* spawnPoint = nullptr;
  // How far from the middle the waiting ball's edge may go.
  float maxSwipeDistance = 0;
  Node* guideLine = nullptr;
  Image* nextBallImage = nullptr;
  Animator* newItemSlot = nullptr;
  // The container's.
  Animator* anim = nullptr;
  RewardButtonIn2048* rewardSkillButton = nullptr;
  RewardPopup* rewardPopup = nullptr;

 private:
  bool IsPlaying() const override { return nowPlay; }
  void NewGame() override;
  int Score() const override { return score; }
  void PayOut(int amount) override;
  void OnResultClosed() override;
  void Collect() override { GameOver(); }

  void SetOpen(bool open);
  void ResetGame();
  void Aim(float shift) const;
  void DropBall();
  void BringNextBall();
  void AddScore(int level);

  void OnShakeButton();
  void SetShakes(int left, bool videoUsed) const;

  int nextLevel_ = 1;
  bool isSwiping_ = false;
  float touchX_ = 0;
  TouchFollower touch_;
  SequenceHandle reload_;
  SequenceHandle shakeCooldown_;
};

}  // namespace gorvik
