#pragma once

#include <string>

#include "scenes/main/layers.h"

namespace gorvik {

void BuildSpotlights(Node& layer, TutorialManager& tutorial);
void BuildDialogBox(Node& layer, TutorialManager& tutorial);
void BuildPointers(Node& layer, TutorialManager& tutorial);
void BuildBestSaleGuide(OnPlayScene& scene);
void BuildOpening(OnPlayScene& scene);

// A hidden hand that taps at the middle of the node.
Node& Finger(Node& parent, const Place& place);
// A speech bubble for a few words about a control.
Node& Remark(Node& parent, const Place& place, const std::string& text);

}  // namespace gorvik
