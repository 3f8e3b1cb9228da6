#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/file_system.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace gorvik {

struct Services;
class StandIns;

struct PlatformOptions {
  std::filesystem::path dataFolder;
  Settings settings;
  // Shared, so that the embedded server keeps the same time and a test's clock outlives a restart. With a
  // virtual clock the device is headless and requests are waited for.
  std::shared_ptr<Clock> clock = std::make_shared<Clock>();
  std::shared_ptr<FileSystem> fileSystem = std::make_shared<FileSystem>();
  // "ko", "pt_BR", "zh_hant" or the like; empty for the desktop's own.
  std::string language;
  bool offline = false;
};

// Everything outside the game. One lives at a time; it is made before the game and outlives it.
class Platform {
 public:
  // Throws std::runtime_error, with a line for the player, if the data folder cannot be used.
  explicit Platform(PlatformOptions options);
  // Flushes the preferences.
  ~Platform();

  static Platform& current();

  // Once a frame: delivers whatever the server and the services have completed.
  void Pump();

  const std::shared_ptr<Clock> clock;
  Settings settings;
  Files files;
  Preferences preferences;
  Device device;
  Http http;
  // What fills the services on a desktop. Only their screens, the driver and tests look in here.
  const std::unique_ptr<StandIns> standIns;
  // Ads, analytics and the like: see platform/services.h.
  const Services& services;

 private:
  static Platform* instance;
};

}  // namespace gorvik
