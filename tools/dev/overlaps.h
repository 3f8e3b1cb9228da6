#pragma once

#include <string>
#include <vector>

namespace gorvik {

class Engine;

// What a player would see crossing on the present frame, one line for each pair. It compares the visible
// texts (by the lines that they fill), the controls, the marks (pictures no larger than a dot, a badge or a
// gauge) and the confetti and sparkles:
// - two texts;
// - a text or a mark and a control that does not hold it;
// - a mark and a text, unless one holds the other;
// - confetti or sparkles drawn over a text.
// What may overlap: a text or a mark on the control that holds it (a caption, a badge on its button), and
// whatever lies behind a cover (the dim of a popup, the backdrop of a page) with what stands in front of it.
std::vector<std::string> FindOverlaps(const Engine& engine);

}  // namespace gorvik
