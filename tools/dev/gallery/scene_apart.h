#pragma once

#include <string>
#include <vector>

namespace gorvik {

class Driver;

// What the shape of the window has pulled apart that belongs together: a guardian away from the bin's foot,
// a bin beside an open page that keeps away from the buttons that act on it, and a world's picture shown
// more than once.
std::vector<std::string> FindSceneApart(const Driver& driver);

}  // namespace gorvik
