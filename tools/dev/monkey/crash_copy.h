#pragma once

#include <filesystem>

namespace gorvik {

// Copies the data folder of the game that is running as a crash at this moment would leave it: the game
// writes nothing meanwhile, each file is copied whole or, if it has just gone, not at all, and a database is
// taken as of its last commit. Throws std::runtime_error if a file that is there cannot be copied.
void CopyAsACrashWouldLeave(const std::filesystem::path& folder, const std::filesystem::path& copy);

}  // namespace gorvik
