#pragma once

#include <string>
#include <vector>

namespace gorvik {

class Engine;

// What a player would see crossing on the present frame, one line for each pair, front one first. It
// compares the visible texts (by their letters), the controls (by what their pictures show), the marks
// (pictures no larger than a dot, a badge, a sign or a gauge) and the confetti and sparkles:
// - two texts;
// - a text or a mark and a control that does not hold it;
// - a mark and a text, unless one holds the other;
// - confetti or sparkles drawn over a text;
// - and, alone, a mark that a zoomed view, such as the street, cuts at its top or its bottom.
// What may overlap on purpose:
// - a text or a mark that its control holds, a caption laid wholly over its button, and a badge drawn over a
//   button with its middle on it;
// - whatever lies behind a cover (the dim of a popup, the backdrop of a page, a control that fills the
//   screen) with what stands in front of it;
// - a piece behind a picture that the front one stands on, such as a toast's plate or a banner;
// - a piece that a control drawn in front of it hides whole, as a chosen tab hides the plain one;
// - amounts that float up, and icons that fly to their counter, over a control or a picture; an amount over
//   a caption laid on its control; an icon behind a text, and on its counter.
// And what moves:
// - an icon that flies over a text, of the interface or of the play field, or over an amount that floats up;
// - an amount that floats up over a title or any other text that stands free;
// - two amounts that float up across each other, or one right above the other with no room between.
std::vector<std::string> FindOverlaps(const Engine& engine);

}  // namespace gorvik
