#pragma once

namespace gorvik {

class ChallengeModeManager;
struct OnPlayScene;

// The way in, on the main screen.
void BuildChallengeButton(OnPlayScene& scene, ChallengeModeManager& mode);
// What is on screen while the challenge is played.
void BuildChallengeHud(OnPlayScene& scene, ChallengeModeManager& challenge);
// The give-up question, the fail page, the reward and the new bin.
void BuildChallengePages(OnPlayScene& scene, ChallengeModeManager& challenge);

}  // namespace gorvik
