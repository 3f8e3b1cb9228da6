#pragma once

#include "scenes/kit/kit.h"
#include "scenes/main/layers.h"

namespace gorvik {

class GatchaManager;

inline constexpr float kGachaCellSize = 208;

// Grays a button from under its icon and text, without taking its touches. Hidden at first.
Node& GrayOut(const kit::ButtonView& button);

void BuildMachineCard(Node& parent, GatchaManager& manager, int machine);
void BuildGachaResults(OnPlayScene& scene, GatchaManager& manager);
// The template of a prize, with all the ways in which it can appear.
void BuildGachaCell(Node& root);
const Picture& GachaCellFrame(int color);

}  // namespace gorvik
