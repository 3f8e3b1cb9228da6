/*
 * Builds the mission panel, the daily quests and the attendance calendars, in that order.
 */
#include "scenes/builders.h"
#include "scenes/daily/daily_pieces.h"

namespace gorvik {

void BuildDailyProgress(OnPlayScene& scene) {
  BuildMissionPanel(scene);
  BuildDailyQuests(scene);
  BuildAttendances(scene);
}

}  // namespace gorvik
