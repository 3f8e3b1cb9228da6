#pragma once

#include <string>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// The daily quests and the daily reset.
// Not built yet.
class DailyQuestManager : public Component {
 public:
  void SetPage();
  void CheckQuest(const std::string& type, int count);
  void UpdateAllQuest();
  void NoticeSetter();
  void ResetData();
};

}  // namespace gorvik
