#pragma once

#include <optional>
#include <string>

#include "data/player.h"

namespace gorvik {

// The record is stored three times: in "Load.json", in the preference "JsonData" and in "BackUp.json".

// The first copy that is sound, unless it looks like a lost save and a later one does not.
std::optional<Player> ReadBestCopy();

void WriteMainCopies(const std::string& text);

// Why the last save did not reach the disk, as the system tells it.
enum class SaveFailure { None, NoRoom, NotAllowed, FolderGone, DiskError };
// Whether the last save did not reach the disk, so that what is stored there is older than the record in
// memory. The copies are written on another thread, so this learns of a save a moment after it.
SaveFailure LastSaveFailure();
void WriteBackUpCopies(const std::string& text);

// Renames whatever is stored to "<name>.kept-N", so that a fresh record cannot overwrite it.
void SetCopiesAside();

}  // namespace gorvik
