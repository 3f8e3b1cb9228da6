/*
 * Declares one function that takes the command line's arguments and returns an int.
 */
#pragma once

#include "app/command_line.h"

namespace gorvik {

int RunMonkey(const Arguments& arguments);

}  // namespace gorvik
