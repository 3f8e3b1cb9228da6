/*
 * Runs the ball-merge game: a touch aims the waiting ball, its release drops the ball, and a short
 * timer brings the next. Contacts come back through Merge, which replaces two balls by one of the
 * next level and scores it. The waiting ball hangs under the drop point and moves to the
 * container's node when dropped, so clearing the game has to deal with both places. Two flags are
 * kept apart: `onPlay` follows the page and `nowPlay` the game, and input needs both. Shakes are
 * stored in the preferences and refilled by a video.
 */
#include "events/suika_game_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/money_effect.h"
#include "core/reward_effects.h"
#include "data/data_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/ui.h"
#include "events/reward_button_in_2048.h"
#include "events/suika_ball.h"
#include "platform/platform.h"
#include "ui/clips.h"
#include "ui/menu_support.h"
#include "ui/reward_popup.h"

namespace gorvik {
namespace {

constexpr int kShakeOfferText = 700147;
constexpr const char* kShakesLeftKey = "SuikaShakeCount";
constexpr const char* kShakeVideoUsedKey = "SuikaShakeChance";

constexpr int kLargestDropped = 5;
constexpr double kReloadSeconds = 0.5;
constexpr int kShakesPerVideo = 3;
constexpr double kShakeCooldownSeconds = 1;

// Gives 1 to 5, since the upper bound is excluded.
int RandomLevel() {
  return Rng().Range(1, kLargestDropped + 1);
}

void ShowLayer(CanvasGroup& layer, bool shown) {
  layer.alpha = shown ? 1 : 0;
  layer.takesTouches = shown;
}

}  // namespace

void SuikaGameManager::Start() {
  MergeEventGame::Start();
  rewardSkillButton->myBtn->onClick.SetListener([this] { OnShakeButton(); });
}

void SuikaGameManager::OnPage() {
  SetOpen(true);
  SetGuardian();
  Hub().SetPlayerStar();
  Hub().SetPlayerPhone();
  SetStartButton();
}

void SuikaGameManager::ClosePage() {
  if (!onSquence) SetOpen(false);
}

void SuikaGameManager::SetOpen(bool open) {
  onPlay = open;
  // An aim that was under way is dropped with the page, so a later release cannot let the ball
  // fall.
  isSwiping_ = false;
  guideLine->SetActive(false);
  page->SetActive(open);
  ShowLayer(*Hub().mainCanvas, !open);
  ShowLayer(*Hub().suikaCanvas, open);
  Hub().SetVolume(open);
}

void SuikaGameManager::NewGame() {
  ResetGame();
  // The click that started the play may also have lifted its finger in this frame.
  touch_.LetGo();
  nowPlay = true;
  nextLevel_ = RandomLevel();
  BringNextBall();
}

void SuikaGameManager::ResetGame() {
  // Each game begins without shakes but with its video still to be had.
  SetShakes(0, false);
  // The waiting ball is not among the children of `ballParents`, so the loop below would miss it.
  if (nowBall != nullptr) nowBall->ReturnToPool();
  nowBall = nullptr;
  for (const Node* ball : ballParents->Children()) ball->Get<SuikaBall>().ReturnToPool();
  score = 0;
  scoreText->SetText(ToText(score));
  nextBallImage->SetActive(false);
}

void SuikaGameManager::Update() {
  if (!onPlay || !nowPlay) return;
  const Touch* followed = touch_.Follow();
  if (followed == nullptr) return;
  const Touch& touch = *followed;
  if (touch.began) {
    // Decided once, where the touch begins: a finger that slides onto the area later does not aim.
    isSwiping_ = HitTest(Engine::current().canvas(), touch.position).node == touchArea;
  } else if (isSwiping_) {
    // The drop point moves by as much as the finger does and does not jump to it.
    Aim(touch.position.x - touchX_);
  }
  touchX_ = touch.position.x;
  if (touch.ended) {
    // There is no ball to drop during the reload, but aiming goes on.
    if (isSwiping_ && nowBall != nullptr) DropBall();
    isSwiping_ = false;
  }
  guideLine->SetActive(isSwiping_);
}

void SuikaGameManager::Aim(float shift) const {
  // The limit is for the ball's edge, so its centre stops one radius earlier: with a limit of 300
  // and a radius of 40 it stays between -260 and 260. Without a ball the drop point itself may go
  // to the limit.
  const float reach = maxSwipeDistance - (nowBall != nullptr ? nowBall->Radius() : 0);
  const Vec2 point = spawnPoint->localPosition();
  spawnPoint->SetLocalPosition({std::clamp(point.x + shift, -reach, reach), point.y});
}

void SuikaGameManager::DropBall() {
  SetGuardianAnimation(GuardianAnimType::sell);
  // The ball must keep its place on the screen while its parent changes from the drop point to the
  // container.
  nowBall->node().SetParentKeepingWorldPose(*ballParents);
  nowBall->Release();
  // Dropping a ball scores the points of its level, and so does making one in a merge.
  AddScore(nowBall->level);
  nowBall = nullptr;
  reload_ = After(kReloadSeconds, [this] { BringNextBall(); });
}

void SuikaGameManager::BringNextBall() {
  nowBall = &SuikaBall::Take(nextLevel_, *spawnPoint, {});
  // A shift of 0 just applies the limits again: the new ball may be larger than the last and would
  // otherwise stick out at the side.
  Aim(0);
  nextLevel_ = RandomLevel();
  nextBallImage->SetPicture(SuikaBall::PictureKey(nextLevel_));
  nextBallImage->SetActive(true);
  newItemSlot->SetTrigger("show");
}

SuikaBall& SuikaGameManager::AddBall(int level, Vec2 position) const {
  SuikaBall& ball = SuikaBall::Take(level, *ballParents, position);
  ball.Release();
  return ball;
}

void SuikaGameManager::Merge(const SuikaBall& lower, const SuikaBall& upper) {
  // The result that is being shown must not change any more.
  if (!nowPlay) return;
  // Two of the largest leave quietly, with nothing to show for it.
  if (lower.level < SuikaBall::kMaxLevel) {
    // Read before the two balls go back to their pool.
    const Vec2 onScreen = lower.node().position();
    SuikaEffect::Show(*mergeEffects, onScreen);
    Hub().PopSound(clip::kBallMerge);
    const int before = score;
    AddScore(AddBall(lower.level + 1, lower.node().localPosition()).level);
    // Shows what the score has really gained, which includes what AddStaked makes of the points.
    MoneyEffect::Show(MoneyEffect::kBallPoints, *mergeEffects, score - before).PlaceAt(onScreen);
  }
  lower.ReturnToPool();
  upper.ReturnToPool();
}

void SuikaGameManager::AddScore(int level) {
  score = AddStaked(score, Data().common.Event2_object_point[level - 1], useCost);
  scoreText->SetText(ToText(score));
}

void SuikaGameManager::GameOver() {
  nowPlay = false;
  isSwiping_ = false;
  // Otherwise a ball dropped just before the end would still bring the next one into a finished
  // game.
  reload_.Stop();
  guideLine->SetActive(false);
  collectPopup->SetActive(false);
  rewardPopup->ClosePopup();
  EndPlay();
}

void SuikaGameManager::PayOut(int amount) {
  phoneEffect->OnEffect(amount);
}

void SuikaGameManager::OnResultClosed() {
  ResetGame();
  ClosePage();
}

void SuikaGameManager::OnShakeButton() {
  const int left = Platform::current().preferences.GetInt(kShakesLeftKey);
  if (left <= 0) {
    // Runs once the video is rewarded. It stores three shakes and marks the video as used, so
    // SetShakes covers the button when they are gone.
    const auto grant = [this] {
      rewardPopup->ClosePopup();
      SetShakes(kShakesPerVideo, true);
    };
    PlayClick();
    rewardPopup->Open(RewardPopup::ForVideo(kShakeText, kShakeOfferText, "planet_shake"),
                      [grant] { Hub().RewardEvent(grant, "0"); });
  } else if (!shakeCooldown_.IsRunning()) {
    // The action is empty: the handle serves only to tell whether a second has passed since the
    // last shake.
    shakeCooldown_ = After(kShakeCooldownSeconds, [] {});
    SetShakes(left - 1, true);
    Hub().PopSound(clip::kBallShake);
    anim->SetTrigger("Shake");
  }
}

void SuikaGameManager::SetShakes(int left, bool videoUsed) const {
  Preferences& preferences = Platform::current().preferences;
  preferences.SetInt(kShakesLeftKey, left);
  preferences.SetInt(kShakeVideoUsedKey, videoUsed ? 1 : 0);
  rewardSkillButton->SetCount(left);
  // With no shakes left, the button stays usable as long as the video has not been taken.
  rewardSkillButton->unableBtn->SetActive(videoUsed && left <= 0);
}

}  // namespace gorvik
