/*
 * Runs the autoplay bot with command-line arguments; returns 0 or throws.
 */
#pragma once

#include "app/command_line.h"

namespace gorvik {

int RunAutoplay(const Arguments& arguments);

}  // namespace gorvik
