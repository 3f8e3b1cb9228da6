/*
 * Sets up the shared attendance logic for the everyday calendar by handing the base class one set
 * of options.
 */
#include "progression/daily_manager.h"

#include "data/other_data.h"

namespace gorvik {

// The save fields are passed as pointers to members of OtherData, so the base class can work on
// these while the holiday calendar uses its own.
DailyManager::DailyManager()
    : AttendanceManager({.firstTime = &OtherData::firstTime,
                         .dailyCount = &OtherData::dailyCount,
                         .dailyRewardCheck = &OtherData::dailyRewardCheck,
                         .getDayReward = &OtherData::getDayReward,
                         .dailyRewardVideoCheck = &OtherData::dailyRewardVideoCheck,
                         .lastRewardTime = &OtherData::lastRewardTime,
                         .nextRewardTime = &OtherData::nextRewardTime,
                         .firstRewardRow = 20,
                         .repeats = true,
                         .resetsTheDay = true,
                         .claimLabel = "출석",
                         .repeatLabel = "출석_광고"}) {}

}  // namespace gorvik
