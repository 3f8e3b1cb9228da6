/*
 * Draws one quest row and pays its reward. SetPanel asks the quest manager for the progress,
 * remembers whether the reward can be claimed and binds both buttons to the row, so an item can
 * show another quest after a sort. Normal quests pay on a click, bonus quests through a reward
 * event. Paying ends in the manager, which marks the claim and redraws the page.
 */
#include "progression/daily_quest_item.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/reward_effects.h"
#include "data/data_manager.h"
#include "data/shared_texts.h"
#include "data/text.h"
#include "engine/date_time.h"
#include "engine/ui.h"
#include "progression/daily_quest_manager.h"
#include "services/firebase_manager.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr float kGemFlightSeconds = 0.2f;

}  // namespace

std::string DailyQuestItem::IconKey(const DailyMission& row) {
  return Format("quest_{0}", quest::ActivityOf(row));
}

void DailyQuestItem::SetPanel(const DailyMission& row) {
  const QuestProgress progress = Hub().dailyQuestManager->ProgressOf(row);
  id = row.id;
  isRV_ = row.ad_mission == quest::kBonus;
  claimable_ = progress.IsClaimable();
  ShowProgress(row, progress);
  icon->SetPicture(IconKey(row));
  rewardCount->SetText(Format(GameManager::format_MultiCount, row.reward_dia));

  getRewardBtn->SetActive(!isRV_);
  rewardVideoBtn->SetActive(isRV_);
  unalbeBtn->SetActive(!isRV_ && !progress.IsComplete());
  unalbeRewardBtn->SetActive(isRV_ && !progress.IsComplete());
  // The row is captured by value, because the reference leads into the manager's list, which is
  // sorted again later.
  getRewardBtn->onClick.SetListener([this, row] { Pay(row); });
  rewardVideoBtn->onClick.SetListener([this, row] {
    Hub().PopSound(clip::kClick);
    if (claimable_) Hub().RewardEvent([this, row] { Pay(row); }, "보너스미션");
  });
  ClearPanelCheck(progress.claimed);
}

void DailyQuestItem::ShowProgress(const DailyMission& row, const QuestProgress& progress) const {
  // Counting can go on past the goal, so 12 of 10 shows as 10/10.
  const int done = std::max(0, std::min(progress.count, progress.goal));
  title->SetText(Tr(row.mission_description, row.goal));
  count->SetText(
      quest::ActivityOf(row) == quest::kPlayTime
          ? Tr(kMinutesAndSecondsText, done / DateTime::kSecondsPerMinute, done % DateTime::kSecondsPerMinute)
          : Format("{0}/{1}", done, progress.goal));
  // The divisor is at least 1, so a goal of 0 cannot cause a division by zero.
  fillGauge->fillAmount =
      progress.IsComplete() ? 1 : static_cast<float>(done) / static_cast<float>(std::max(progress.goal, 1));
}

void DailyQuestItem::ClearPanelCheck(bool claimed) const {
  clearMissionPanel->SetActive(claimable_);
  title->SetTextColor(claimable_ ? claimableTitleColor : titleColor);
  ActiveNotice();
  closeMission->SetActive(claimed);
  buttonCloser->SetActive(claimed);
}

void DailyQuestItem::ActiveNotice() const {
  notice->SetActive(ReturnNoticeCheck());
  adNotice->SetActive(claimable_ && !ReturnNoticeCheck());
}

bool DailyQuestItem::ReturnNoticeCheck() const {
  // A bonus reward counts as free of video when playerNoAds is 1.
  return claimable_ && (!isRV_ || Record().otherData.playerNoAds == 1);
}

void DailyQuestItem::Pay(const DailyMission& row) const {
  GameManager& hub = Hub();
  DailyQuestManager& quests = *hub.dailyQuestManager;
  // Read afresh from the record, so that a second call for the same quest pays nothing.
  if (quests.ProgressOf(row).claimed) return;
  hub.PopSound(clip::kReward);
  hub.gemEffect->OnEffect(row.reward_dia, getRewardBtn->node(), *hub.coinOverEffectParent, kGemFlightSeconds);
  FirebaseManager::EventLog("dia_get", "id",
                            row.ad_mission == quest::kBonus ? "일일미션보너스" : "일일미션일반");
  // Comes last, since the redraw that it sets off may give this item another quest and new
  // listeners.
  quests.MarkClaimed(row);
}

}  // namespace gorvik
