#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/date_time.h"

namespace gorvik {

class Clock;
class Files;

struct Battery {
  // From 0 to 1. A machine without a battery reads as full and charging.
  float level = 1;
  bool charging = true;
};

// The machine that the game runs on. A headless one leaves the desktop alone: it speaks English, has a
// clipboard of its own and only notes the links that it is asked to open, unless it is given an opener.
class Device {
 public:
  // `locale` is "ko", "pt_BR", "zh_hant" or the like; an empty one asks the desktop.
  Device(const Clock& clock, Files& files, std::string_view locale, bool headless);

  DateTime UtcNow() const;
  DateTime LocalNow() const;
  Battery ReadBattery() const;

  void CopyToClipboard(const std::string& text);
  // Hands the link to `linkOpener`. If that cannot start, or soon ends saying that it could not open it,
  // `failed` runs, on the main thread.
  void OpenLink(const std::string& url, std::function<void()> failed = {});
  // Hears how the openers ended. Called every frame.
  void Pump();
  const std::string& LastCopiedText() const { return lastCopiedText_; }
  const std::string& LastOpenedLink() const { return lastOpenedLink_; }

  static std::string AppVersion();
  // The kind of machine and its operating system, for a support mail.
  static std::string Model();
  static std::string OperatingSystem();

  // The code in kLanguages of the desktop's language, or empty when the game has no texts in it.
  std::string language = "en";
  // Two capital letters, or empty when the locale names no region.
  std::string region;
  std::string uniqueId;
  bool internetReachable = true;
  // How many seconds fast the player has set this machine's clock.
  double clockError = 0;
  // The desktop's program that opens a link of any kind, looked up on PATH.
  std::string linkOpener;

 private:
  const Clock& clock_;
  bool headless_;
  std::string lastCopiedText_;
  std::string lastOpenedLink_;

  struct Opening {
    int pid;
    std::chrono::steady_clock::time_point started;
    std::function<void()> failed;
  };
  std::vector<Opening> openings_;
};

// The random id kept in this file of the data folder, made the first time it is asked for.
std::string LoadOrCreateId(Files& files, const std::string& fileName);

}  // namespace gorvik
