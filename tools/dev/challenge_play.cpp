/*
 * Plays the challenge mode through the game's own buttons. Both functions watch the same onTimer
 * flag, so PlayChallenge returns at once unless the timer already runs.
 */
#include "dev/challenge_play.h"

#include "core/game_manager.h"
#include "dev/driver.h"
#include "events/challenge_mode_manager.h"
#include "services/ad_manager.h"

namespace gorvik {

void StartChallenge(Driver& game) {
  game.Tap("challengeBtn.myBtn");
  if (AdManager::inst->IsShowingIS()) game.TapWhenReady("HouseAdCard.doneBtn");
  game.WaitUntil([] { return Hub().challengeMode->onTimer; });
}

void PlayChallenge(Driver& game) {
  for (int tap = 0; Hub().challengeMode->onTimer; ++tap) {
    // Rounds 5, 11, 17 and so on try the skill first, and the field is still tapped afterwards.
    if (tap % 6 == 5 && game.IsReachable("skillBtn")) game.Tap("skillBtn");
    game.Tap(game.windowSize / 2);
    game.Step(8);
  }
}

}  // namespace gorvik
