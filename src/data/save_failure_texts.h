#pragma once

#include <string>

#include "data/stored_copies.h"

namespace gorvik {

// "The game cannot save.", and why, for the notice that stands while the saves fail.
std::string CannotSaveText(SaveFailure failure);
// The same for the box that a quit whose save failed shows.
std::string LostProgressText(SaveFailure failure);

}  // namespace gorvik
