#pragma once

#include <string>
#include <vector>

namespace gorvik {

class Engine;

// Each text on the present frame whose letters are drawn smaller than kLeastTextSize, however they got so: a
// small style, shrinking to fit, or a parent drawn at a smaller scale.
std::vector<std::string> FindSmallTexts(const Engine& engine);

// Each row of buttons, side by side under one parent and of one height, whose labels of one style are drawn
// at different sizes, as when one of them has had to shrink beside an icon.
std::vector<std::string> FindUnevenLabels(const Engine& engine);

}  // namespace gorvik
