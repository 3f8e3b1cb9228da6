#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "dev/driver.h"
#include "engine/date_time.h"

namespace gorvik {

// The game, played through the commands of `drive` alone. Each is on disk before it is carried out, so that
// whatever way the process ends, the folder holds a script that replays the run since its last start.
class RecordedGame {
 public:
  // `options` are those of `drive` that hold for every start.
  RecordedGame(const std::filesystem::path& folder, Arguments options);

  static std::filesystem::path ScriptIn(const std::filesystem::path& folder) { return folder / "replay.sh"; }
  // What the next start will find as its data folder.
  const std::filesystem::path& nextData() const { return next_; }

  // Both are whole numbers, so that a command line can say them exactly.
  void Start(const DateTime& now, int seed);
  // After a crash, the next start finds the files as they were before the quit.
  void Stop(bool crash);

  // These throw std::runtime_error if a command is refused. Once the game has quit, they do nothing.
  void Do(const std::string& command);
  void Finger(const std::string& verb, int finger, Vec2 point);
  void Tap(Vec2 point);
  void Wait(double seconds);
  void Slide(int finger, Vec2 from, Vec2 to, int frames);

  const Driver& driver() const { return *driver_; }

 private:
  void BeginScript(const Arguments& options);

  std::filesystem::path folder_;
  std::filesystem::path next_;
  std::filesystem::path live_;
  Arguments options_;
  std::ofstream script_;
  std::optional<Driver> driver_;
};

}  // namespace gorvik
