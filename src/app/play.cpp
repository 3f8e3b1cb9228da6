/*
 * Runs the game in a window, from the command line to the exit code. RunGame answers the options
 * that only print, then starts the App, opens the window and the sound, and stays in
 * PlayUntilClosed until the window or the game ends it. There a FramePacer turns elapsed time into
 * steps, and the window draws what they leave. Lost progress makes the exit code 1.
 */
#include "app/play.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>

#include "app/app.h"
#include "app/frame_pacer.h"
#include "data/save_failure_texts.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/languages.h"
#include "engine/quit_signals.h"
#include "engine/window.h"
#include "platform/device.h"
#include "platform/files.h"

namespace gorvik {
namespace {

constexpr const char* kTitle = "Gorvik";
constexpr int kFailed = 1;

std::string Usage() {
  std::vector<std::string_view> codes;
  for (const Language& language : kLanguages) {
    if (language.selectable) codes.push_back(language.code);
  }
  std::string list;
  for (std::size_t index = 0; index < codes.size(); ++index) {
    // Three codes are joined as "a, b or c", two as "a or b", and one stands alone.
    list.append(index == 0 ? "" : index + 1 == codes.size() ? " or " : ", ").append(codes[index]);
  }
  return R"(Usage: gorvik [options]

  --data DIR        keep the saved game in DIR instead of the user's data folder
  --language CODE   )" +
         list + R"(, instead of the desktop's
  --settings FILE   read FILE instead of assets/settings.json
  --version         print the version
  --help            print this text
)";
}

// Unlike std::chrono::steady_clock, this clock goes on while the machine sleeps.
double SecondsSinceBoot() {
  timespec time{};
  clock_gettime(CLOCK_BOOTTIME, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// A moment that has already passed gives a negative duration, and the call returns without
// sleeping.
void SleepUntil(double secondsSinceBoot) {
  std::this_thread::sleep_for(std::chrono::duration<double>(secondsSinceBoot - SecondsSinceBoot()));
}

void PlayUntilClosed(App& app, Window& window) {
  const Engine& engine = app.engine();
  FramePacer pacer(SecondsSinceBoot());
  double lastDrawn = 0;
  while (!window.closeRequested() && !app.hasQuit()) {
    window.PumpEvents();
    const double now = SecondsSinceBoot();
    const FramePacer::Due due = pacer.Advance(now);
    if (due.slept) app.Wake();
    // Comes after Wake, which leaves the game focused whether or not the window is.
    app.SetFocus(window.focused());
    for (int step = 0; step < due.steps; ++step) app.Step();

    // At rest the loop naps for 0.1 seconds, so at sixty steps a second about six fall due
    // together. A touch ends the power saving at the next pass, but a minimised window always
    // rests.
    const bool resting = window.minimised() || (engine.savesPower && engine.input.touchCount() == 0);
    // Without a step there is nothing new to draw. A resting window that is still visible is drawn
    // at most every half second.
    if (due.steps > 0 && !window.minimised() && (!resting || now - lastDrawn >= kRestingDrawInterval)) {
      window.Draw();
      lastDrawn = now;
    }
    SleepUntil(now + (resting ? kRestingNap : pacer.SecondsUntilNextStep()));
  }
  // Does nothing if the game has already quit by itself, which also ends the loop.
  app.Quit();
}

// A failed start is shown in a box for players without a terminal, then thrown on so that
// RunProgram prints it and returns 1.
std::unique_ptr<App> StartGame(const CommandLine& line) {
  try {
    return std::make_unique<App>(AppOptions{.dataFolder = line.Has("--data")
                                                              ? std::filesystem::path(line.Value("--data"))
                                                              : Files::DefaultFolder(),
                                            .settingsFile = line.Value("--settings"),
                                            .language = line.Value("--language"),
                                            .seed = std::random_device()()});
  } catch (const std::runtime_error& error) {
    ShowMessageBox(kTitle, error.what(), kFailed);
    throw;
  }
}

}  // namespace

int RunGame(const Arguments& arguments) {
  const CommandLine line(arguments, {"--data", "--language", "--settings"}, {"--help", "--version"});
  // Answered before the App exists, so neither option starts the game. With both given, the help
  // wins.
  if (line.Has("--help") || line.Has("--version")) {
    std::cout << (line.Has("--help") ? Usage() : "gorvik " + Device::AppVersion() + "\n");
    return 0;
  }
  CatchQuitSignals();
  // Declared before the window, which is given its engine, so that the window is destroyed first.
  const std::unique_ptr<App> app = StartGame(line);
  Window window(app->engine(), kTitle);
  app->engine().audio().Open();
  PlayUntilClosed(*app, window);
  if (!app->lostProgress()) return 0;
  // Whoever sends a signal wants the game gone, and is not there to read the box.
  if (!QuitSignalled()) ShowMessageBox(kTitle, LostProgressText(app->lostSave()), kFailed);
  return kFailed;
}

}  // namespace gorvik
