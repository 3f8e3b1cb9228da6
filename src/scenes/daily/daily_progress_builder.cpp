#include "progression/daily_manager.h"
#include "progression/daily_quest_manager.h"
#include "progression/event_daily_manager.h"
#include "progression/mission_manager.h"
#include "scenes/builders.h"
#include "scenes/main/dummy.h"

namespace gorvik {

// Not built yet.
void BuildDailyProgress(OnPlayScene& scene) {
  GameManager& hub = scene.hub;
  hub.missionManager = &AddManager<MissionManager>(scene);
  hub.missionManager->myBtn = &Dummy<Button>(scene);
  hub.dailyQuestManager = &AddManager<DailyQuestManager>(scene);
  hub.dailyManager = &AddManager<DailyManager>(scene);
  hub.e_dailyManager = &AddManager<EventDailyManager>(scene);
}

}  // namespace gorvik
