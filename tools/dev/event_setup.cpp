#include "dev/event_setup.h"

#include "data/data_manager.h"

namespace gorvik {

std::map<std::string, std::string> EventSettings(EventState event) {
  return {{"remoteConfig.event_type", RulesOf(event).key},
          {"remoteConfig.is_eventAttendance", "01/01/2999 00:00:00"}};
}

void UnlockEvents(Player& record) {
  record.unlocked_Theme.clear();
  for (int row = 0; row < 3; ++row) record.unlocked_Theme.push_back(Data().theme.listthemeRow[row].theme_id);
}

void OpenEventPage(Driver& game) {
  game.TapWhenReady("EventPage.joinBtn");
}

void OpenEventGame(Driver& game) {
  OpenEventPage(game);
  game.TapWhenReady("openBtn");
}

void StartStakedPlay(Driver& game, int stake) {
  game.TapWhenReady("startButton");
  for (int raised = 1; raised < stake; ++raised) game.TapWhenReady("setBtn_Up");
  game.TapWhenReady("startBtn");
}

}  // namespace gorvik
