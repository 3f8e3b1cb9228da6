#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/data_manager.h"
#include "dev/temp_folder.h"
#include "platform/platform.h"

namespace gorvik {

// Each fuzzer defines this. It crashes, hangs or fails a Require where the game would be at fault.
void Fuzz(const std::string& input);

void Require(bool condition, const char* promise);

// The tables and a new player's record, with no scene, on a disk that is only in memory.
class BareGame {
 public:
  BareGame();

  // Starts the platform again, with this as its only file.
  void Reopen(const std::string& file, const std::string& content);
  // The same, on the files that have been written since.
  void Reopen();
  const Player& newRecord() const { return newRecord_; }

 private:
  class MemoryDisk;

  TempFolder folder_;
  std::shared_ptr<MemoryDisk> disk_;
  PlatformOptions options_;
  std::optional<Platform> platform_;
  std::optional<DataManager> data_;
  Player newRecord_;
};

// Takes a record as a start does, and requires that what it would save is as good at the next start.
void StartWith(const Player& record);

}  // namespace gorvik
