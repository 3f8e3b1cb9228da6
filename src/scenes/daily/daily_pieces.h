/*
 * Declares the builders for the play scene's daily features.
 */
#pragma once

#include "scenes/main/layers.h"

namespace gorvik {

void BuildMissionPanel(OnPlayScene& scene);
void BuildDailyQuests(OnPlayScene& scene);
void BuildAttendances(OnPlayScene& scene);

}  // namespace gorvik
