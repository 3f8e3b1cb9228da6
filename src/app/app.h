#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/file_system.h"

namespace gorvik {

class DataManager;
class Engine;
class Platform;
class Server;
enum class SaveFailure;

struct AppOptions {
  std::filesystem::path dataFolder;
  // Empty for the folder that FindAssetFolder finds.
  std::filesystem::path assetFolder;
  // Empty for the file among the assets.
  std::filesystem::path settingsFile;
  // Values that replace those of the settings file, by path.
  std::map<std::string, std::string> settings;
  // Replaces the server that the settings name, or the embedded one.
  std::string serverUrl;
  // Empty for the desktop's own.
  std::string language;
  bool offline = false;
  std::uint64_t seed = 1;
  std::shared_ptr<Clock> clock = std::make_shared<Clock>();
  std::shared_ptr<FileSystem> fileSystem = std::make_shared<FileSystem>();
};

// The folder that was asked for, or else the nearest "assets" beside or above the running program. Throws
// std::runtime_error if it is not there.
std::filesystem::path FindAssetFolder(const std::filesystem::path& requested = {});

// One run of the game, from start to quit, with no window of its own. One lives at a time. Destroying it
// without Quit is what a crash does to the record.
class App {
 public:
  // Throws std::runtime_error, with one line for the player, when the game cannot start.
  explicit App(const AppOptions& options);
  ~App();

  Engine& engine() const { return *engine_; }
  Platform& platform() const { return *platform_; }

  // One frame.
  void Step();
  void SetFocus(bool focused);
  // The machine has slept. The game counts the time since its last frame as time away.
  void Wake();
  // A loss of focus, the last save, and a moment for requests that are still on their way.
  void Quit();
  bool hasQuit() const { return hasQuit_; }
  // The last save before the quit did not reach the disk, so the next start will not find all progress.
  bool lostProgress() const { return lostSave_ != SaveFailure{}; }
  SaveFailure lostSave() const { return lostSave_; }

 private:
  // The scenes use all the rest until they are gone, so the engine is destroyed first.
  std::unique_ptr<Server> server_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<DataManager> data_;
  std::unique_ptr<Engine> engine_;
  bool hasQuit_ = false;
  SaveFailure lostSave_{};
};

}  // namespace gorvik
