/*
 * Sets up the shared attendance logic for the holiday calendar, which does not repeat and leaves
 * the daily reset to the everyday one.
 */
#include "progression/event_daily_manager.h"

#include "data/other_data.h"

namespace gorvik {

// These save fields are separate from those of the everyday calendar, so both can advance side by
// side without overwriting each other's days or times.
EventDailyManager::EventDailyManager()
    : AttendanceManager({.firstTime = &OtherData::e_firstTime,
                         .dailyCount = &OtherData::e_dailyCount,
                         .dailyRewardCheck = &OtherData::e_dailyRewardCheck,
                         .getDayReward = &OtherData::e_getDayReward,
                         .dailyRewardVideoCheck = &OtherData::e_dailyRewardVideoCheck,
                         .lastRewardTime = &OtherData::e_lastRewardTime,
                         .nextRewardTime = &OtherData::e_nextRewardTime,
                         .firstRewardRow = 97,
                         .repeats = false,
                         .resetsTheDay = false,
                         .claimLabel = "명절출석",
                         .repeatLabel = "명절출석_광고"}) {}

}  // namespace gorvik
