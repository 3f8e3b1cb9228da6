/*
 * Small helpers that reach the hub's managers for the menu's rows and pages.
 */
#include "ui/menu_support.h"

#include "data/data_manager.h"
#include "engine/numbers.h"
#include "progression/mission_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/clips.h"

namespace gorvik {

void PlayClick() {
  Hub().PopSound(clip::kClick);
}

bool RefusedByTutorial() {
  if (Hub().onTutorial) Hub().tutorialManager->lockedPopup->SetActive(true);
  return Hub().onTutorial;
}

void UpdateMission() {
  Hub().missionManager->SetComment(Record().nowMission);
}

std::string ToShortText(double value, int decimals) {
  // Reading the fixed text back as a number drops trailing zeros: 3.04 at one decimal becomes
  // "3.0", then "3".
  return ToText(ParseDouble(ToFixedText(value, decimals)));
}

}  // namespace gorvik
