#pragma once

#include <iosfwd>
#include <string>

#include "app/command_line.h"

namespace gorvik {

class Driver;

// Answers each line of `commands` with one line of JSON, until "quit" or the end, and quits the game.
void ServeCommands(Driver& driver, std::istream& commands, std::ostream& answers);

// Carries out one command, or throws std::runtime_error saying why not.
void RunCommand(Driver& driver, const std::string& line);

CommandLine ReadDriveOptions(const Arguments& arguments);
int RunDrive(const Arguments& arguments);

}  // namespace gorvik
