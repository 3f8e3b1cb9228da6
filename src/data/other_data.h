#pragma once

#include <string>
#include <vector>

#include "data/fields.h"

namespace gorvik {

// The reward of a push message, kept until the player takes it.
struct PushGift {
  FIELD(int, goodsId);
  FIELD(double, count);

  bool operator==(const PushGift&) const = default;
};

// The second half of the save record. Flags kept as int are 1 for yes; points in time are date texts.
struct OtherData {
  FIELD(int, cutSceneCompleate);
  FIELD(int, tutorialCompleate);
  FIELD(int, recordGuide);
  FIELD(int, compleateStartCutScene);

  // Boosts owned for good. playerBuff_ClusterCargo is a level from 0 to 3.
  FIELD(int, playerBuff_Power);
  FIELD(int, playerBuff_Bonus);
  FIELD(int, playerBuff_Guardian);
  FIELD(int, playerAuto_Press);
  FIELD(int, playerBuff_ChargeSpeed);
  FIELD(int, playerAuto_Sell);
  FIELD(int, playerAuto_Speed);
  FIELD(int, playerBuff_ClusterPower);
  FIELD(int, playerBuff_ClusterCargo);

  // Attendance.
  FIELD(int, firstTime);
  FIELD(int, dailyCount);
  FIELD(std::vector<int>, dailyRewardCheck, std::vector<int>(9));
  FIELD(int, dailyRewardVideoCheck);
  FIELD(int, getDayReward);
  FIELD(std::string, nextRewardTime);
  FIELD(std::string, lastRewardTime);

  // Taken today: free draws per gacha kind, balloons, and diamonds dropped by metal collect.
  FIELD(std::vector<int>, FreeGacha);
  FIELD(int, dailyBubbleCnt);
  FIELD(int, diaDropDailyLimit);

  // Holiday attendance.
  FIELD(int, e_firstTime);
  FIELD(int, e_dailyCount);
  FIELD(std::vector<int>, e_dailyRewardCheck, std::vector<int>(6));
  FIELD(int, e_dailyRewardVideoCheck);
  FIELD(int, e_getDayReward);
  FIELD(std::string, e_nextRewardTime);
  FIELD(std::string, e_lastRewardTime);

  // The shop. buyCount is per shop row and weeklyCheck per weekly pack; LastRewardDate is the last weekly
  // reset.
  FIELD(int, playerNoAds);
  FIELD(int, dailyReward_1);
  FIELD(std::vector<int>, buyCount);
  FIELD(std::vector<bool>, weeklyCheck);
  FIELD(std::string, LastRewardDate);
  FIELD(std::string, NextRewardDate);

  // Research. The two sign lists pair a research id with its done mark by position.
  FIELD(int, lastSelectItemId, 1001);
  FIELD(int, dailyMinuteJump, 4);
  FIELD(int, NowResearch);
  FIELD(std::vector<int>, compleaterTechSignIndex);
  FIELD(std::vector<int>, compleaterTechSignValue);
  FIELD(int, NowUsedUpgradeCheck);
  FIELD(std::string, useUpgradeTime);

  // Milestone rewards claimed, per row of the record table and of the building table.
  FIELD(std::vector<int>, weightClearReward);
  FIELD(std::vector<int>, buildingClearReward);

  // Things that happen once: the collection book was opened, the first analytics events were sent.
  FIELD(int, onEncy);
  FIELD(int, userCheck_CI);
  FIELD(int, userCheck_Title);
  // The lines of the stories that end a world whose diamonds have been paid, by their row's id. A story cut
  // short is told again from its start, and pays only what it has not paid yet.
  FIELD(std::vector<int>, paidEndingIds);

  // Boosts and reward videos. The lists are per row of the ads table.
  FIELD(std::vector<std::string>, buffStartTimeKey);
  FIELD(std::string, BuildingBoostTime);
  FIELD(std::string, BuildingBoostTimer, "0");
  FIELD(std::vector<int>, RVCount);

  // The daily quests' counters as a JSON text of their own, and the rewards claimed per quest row.
  FIELD(std::string, DailyQuestData);
  FIELD(std::vector<int>, GetDailyMissionReward);

  // The cool-down of the ad draw, per gacha kind.
  FIELD(std::vector<bool>, onTimer);
  FIELD(std::vector<float>, timers);

  // Event games started today with diamonds and with a video (rv); no suffix is the swipe-merge game.
  FIELD(int, playCnt);
  FIELD(int, rvPlayCnt);
  FIELD(int, rerollCnt);
  FIELD(int, playCntSuika);
  FIELD(int, rvPlayCntSuika);
  FIELD(int, playCntSnake);
  FIELD(int, rvPlayCntSnake);
  FIELD(int, playCntBook);
  FIELD(int, rvPlayCntBook);

  // Slots bought, per event-shop row.
  FIELD(std::vector<bool>, eventBuyCheck, std::vector<bool>(99));
  FIELD(bool, eventCheck_2048);
  FIELD(bool, eventCheck_Suika);
  FIELD(bool, eventCheck_Snake);
  FIELD(bool, eventCheck_Book);
  FIELD(bool, is2048Reset);

  FIELD(bool, talismanFreeGacha);

  // Production timers, per building row.
  FIELD(std::vector<float>, clusterTimer);

  // Level-up rewards claimed.
  FIELD(int, getRewardLevel);

  // The mails taken and still within their week, each as "[idx send_date]", sorted. They are kept with what
  // they paid, so that a server that lists one again cannot have it paid twice.
  FIELD(std::vector<std::string>, TakenMail);

  // The gifts of push messages that have come and are not yet taken, oldest first, saved as they come. With
  // them the ids of the last messages, so that one handed over again after a crash pays once.
  FIELD(std::vector<PushGift>, pushGifts);
  FIELD(std::vector<std::string>, pushMessageIds);

  // The factor on the chew store: 1, 5, 25 or 125.
  double ReturnClusterCargoBoost() const;
  void SetCompleateTechSign(int researchId, int value);
  int GetCompleateTechSign(int researchId) const;
  bool ReturnWeeklyCheck(int id) const;
  // When another record takes the place of this device's, the gifts that came to the device stay with it;
  // those that the other record holds are the other device's to pay.
  void KeepPushGiftsOf(const OtherData& replaced);

  // Makes the lists as long as their tables and takes over what old versions kept in the preferences.
  void DataBalancer();
};

}  // namespace gorvik
