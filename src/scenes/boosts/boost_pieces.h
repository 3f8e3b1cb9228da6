/*
 * Splits the boosts feature into builders that BuildBoosts calls in turn.
 */
#pragma once

namespace gorvik {

struct OnPlayScene;

void BuildOfferPages(OnPlayScene& scene);
void BuildBalloon(OnPlayScene& scene);

}  // namespace gorvik
