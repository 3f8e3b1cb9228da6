/*
 * Turns stored experience into levels and pays out the diamonds those levels earn. Levelling and
 * claiming are separate: LevelUpCheck starts a sequence that spends experience and raises the
 * saved level, while a tap or hold later claims the rewards in order, oldest first. The two meet
 * in the save record, where the level is compared with the number of rewards already taken.
 * SetRewardBtn redraws the result after either one.
 */
#include "progression/level_up_reward.h"

#include "core/game_manager.h"
#include "core/trash_can.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/ui.h"
#include "progression/mission_manager.h"
#include "services/firebase_manager.h"
#include "ui/bottom_menu_manager.h"
#include "ui/clips.h"
#include "ui/hold_repeat.h"

namespace gorvik {
namespace {

constexpr int kLevelRewardText = 111011;
constexpr double kSecondsBetweenLevels = 0.02;
constexpr float kFirstHoldDelay = 0.3f;

// With no reward taken this is level 2, and after three it is level 5.
int NextRewardedLevel() {
  return Record().otherData.getRewardLevel + 2;
}

double ExperienceNeeded() {
  return Data().exp.ReturnToID(Record().level).levelup_exp;
}

bool CanLevelUp() {
  return Record().level < Count(Data().exp.listexpRow) && Record().exp >= ExperienceNeeded();
}

// The test and the subtraction run without a wait between them, so overlapping sequences cannot
// spend the same experience twice. The surplus carries over: 250 held against costs of 100 and 120
// gives two levels and leaves 30.
Sequence RaiseLevels() {
  GameManager& hub = Hub();
  while (CanLevelUp()) {
    Record().exp -= ExperienceNeeded();
    ++Record().level;
    hub.bottomMenuManager->RefreshList(BottomMenuManager::kBinPage);
    FirebaseManager::EventLog("user_level", "id", Record().level);
    hub.PopSound(clip::kUpgrade);
    // The last raise ends here, because SetRewardBtn also redraws the level.
    if (!CanLevelUp()) co_return hub.levelUpReward->SetRewardBtn();
    hub.SetPlayerLevel();
    co_await Wait(kSecondsBetweenLevels);
  }
  hub.SetPlayerLevel();
}

}  // namespace

void DataManager::LevelUpCheck() {
  Hub().StartSequence(RaiseLevels());
}

bool LevelUpReward::IsClaimable() {
  return Record().level >= NextRewardedLevel();
}

void LevelUpReward::OnStart() {
  reward->SetText(Format(GameManager::format_MultiCount, Data().common.levelup_reward_dia));
  upgradeTrigger->onClick.SetListener([this] { Claim(); });
  auto& hold = upgradeTrigger->node().Add<HoldRepeat>();
  hold.infinityDelay = kFirstHoldDelay;
  hold.action = [this] { return Claim(); };
  SetRewardBtn();
}

void LevelUpReward::SetRewardBtn() {
  description->SetText(Tr(kLevelRewardText, NextRewardedLevel()));
  Hub().SetPlayerLevel();
  const bool claimable = IsClaimable();
  notice->SetActive(claimable);
  expBarNotice->SetActive(claimable);
  lockedRewardBtn->SetActive(!claimable);
}

void LevelUpReward::GetReward() {
  if (IsClaimable()) {
    ++Record().otherData.getRewardLevel;
    Hub().AddPlayerGem(Data().common.levelup_reward_dia, "유저레벨달성");
    myAnim->SetTrigger("show");
  }
  SetRewardBtn();
}

// Tested before the sound and the refreshes, so a hold past the last reward does nothing.
bool LevelUpReward::Claim() {
  if (!IsClaimable()) return false;
  GameManager& hub = Hub();
  hub.PopSound(clip::kUpgrade);
  hub.nowUsedTrashCan->UpdataTrashCan();
  GetReward();
  hub.bottomMenuManager->RefreshList(BottomMenuManager::kBinPage);
  hub.missionManager->SetComment(Record().nowMission);
  return true;
}

}  // namespace gorvik
