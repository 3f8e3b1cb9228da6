#pragma once

#include <iosfwd>

#include "app/command_line.h"

namespace gorvik {

class Driver;

// Answers each line of `commands` with one line of JSON, until "quit" or the end, and quits the game.
void ServeCommands(Driver& driver, std::istream& commands, std::ostream& answers);

int RunDrive(const Arguments& arguments);

}  // namespace gorvik
