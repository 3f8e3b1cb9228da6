#include "events/challenge_mode_manager.h"

namespace gorvik {

// Not built yet.
void ChallengeModeManager::ChallengeSet(int) {}

}  // namespace gorvik
