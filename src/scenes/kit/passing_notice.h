#pragma once

#include <string>

#include "engine/ui.h"

namespace gorvik::kit {

// A Toast that takes itself away.
Text& PassingNotice(Node& layer, const std::string& text);

}  // namespace gorvik::kit
