#include "progression/daily_quest_manager.h"

namespace gorvik {

// Not built yet.
void DailyQuestManager::SetPage() {}

void DailyQuestManager::CheckQuest(const std::string&, int) {}

void DailyQuestManager::UpdateAllQuest() {}

void DailyQuestManager::NoticeSetter() {}

void DailyQuestManager::ResetData() {}

}  // namespace gorvik
