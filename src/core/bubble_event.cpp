/*
 * Runs the balloon that offers diamonds. Cycle, started once by OnStart, ticks about once a second
 * and moves between waiting, showing and ending. The buttons act between its ticks: OnPopup opens
 * the offer, GetReward asks for the reward, and GrantReward pays. They meet Cycle only through
 * onBubble_ and isGet_, so a paid balloon is cleared up at the next tick.
 */
#include "core/bubble_event.h"

#include "core/game_manager.h"
#include "core/reward_effects.h"
#include "data/currency.h"
#include "data/data_manager.h"
#include "data/text.h"
#include "engine/animator.h"
#include "engine/ui.h"
#include "events/challenge_mode_manager.h"
#include "services/firebase_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr int kReceivedText = 239008;
constexpr double kFloatAwaySeconds = 1;
constexpr int kCheatSeconds = 9999;

}  // namespace

void BubbleEvent::OnStart() {
  closeBtn->onClick.SetListener([this] { ClosePopup(); });
  getRewardBtn->onClick.SetListener([this] { GetReward(); });
  myBtn->onClick.SetListener([this] { OnPopup(); });
  rewardCnt->SetText(Currency::ToCurrencyString(Data().common.balloon_reward_dia));
  StartSequence(Cycle());
}

// The one-second wait is what makes both counters count seconds. A balloon that has paid ends
// without waiting for its time to run out.
Sequence BubbleEvent::Cycle() {
  for (;;) {
    if (!onBubble_ && IsDue()) {
      ShowBubble();
    } else if (!onBubble_) {
      ++timer_;
    } else if (isGet_ || bubbleTimer_++ >= Data().common.balloon_reward_active_time) {
      EndBubble();
      co_await Wait(kFloatAwaySeconds);
    }
    co_await Wait(1);
  }
}

// The timer runs on past the interval while a popup or a mission is in the way, so the balloon
// comes at the first free tick. The daily limit counts balloons that paid, not those shown.
bool BubbleEvent::IsDue() const {
  const Commons& common = Data().common;
  return timer_ >= common.balloon_reward_interval &&
         Record().otherData.dailyBubbleCnt < common.balloon_reward_limit && Hub().uiStack.empty() &&
         !Hub().challengeMode->onMission;
}

void BubbleEvent::ShowBubble() {
  onBubble_ = true;
  bubbleTimer_ = 0;
  myAnim->SetActive(true);
  myAnim->Reset();
  myAnim->SetTrigger("show");
}

void BubbleEvent::FloatAway() {
  myAnim->SetTrigger("hide");
  // The state is read when the delay is over, so a new balloon that has appeared by then is not
  // hidden.
  After(kFloatAwaySeconds, [this] { myAnim->SetActive(onBubble_ && !isGet_); });
}

void BubbleEvent::EndBubble() {
  // One that has paid was already sent off by GrantReward.
  if (!isGet_) FloatAway();
  isGet_ = onBubble_ = false;
  timer_ = 0;
}

void BubbleEvent::CloseBubble() {
  if (!onBubble_) return;
  EndBubble();
  myAnim->SetActive(false);
}

void BubbleEvent::Cheat() {
  timer_ += kCheatSeconds;
}

void BubbleEvent::OnPopup() {
  if (!onBubble_ || isGet_) return;
  const bool needsVideo = Record().otherData.playerNoAds == 0;
  rvSign->SetActive(needsVideo);
  nonRvSign->SetActive(!needsVideo);
  popup->SetActive(true);
  Hub().PopSound(clip::kClick);
  Hub().SetUIBoolean([this] { ClosePopup(); });
}

void BubbleEvent::ClosePopup() {
  // Keeps one PopBackStack to each SetUIBoolean, since GrantReward also closes a popup that may be
  // shut by then.
  if (!popup->activeSelf()) return;
  popup->SetActive(false);
  Hub().PopBackStack();
}

void BubbleEvent::GetReward() {
  Hub().RewardEvent([this] { GrantReward(); }, "말풍선");
}

void BubbleEvent::GrantReward() {
  GameManager& game = Hub();
  game.gemEffect->OnEffect(Data().common.balloon_reward_dia, getRewardBtn->node());
  FirebaseManager::EventLog("dia_get", "id", "말풍선 다이아");
  game.ErrorPopup(Tr(kReceivedText));
  ++Record().otherData.dailyBubbleCnt;
  ClosePopup();
  // The balloon may have left during the video, and the next one must not count as taken.
  if (!onBubble_) return;
  isGet_ = true;
  FloatAway();
}

}  // namespace gorvik
