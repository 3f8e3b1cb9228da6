/*
 * Starts SDL's video system, for a desktop or for drawing offscreen, and opens one hidden OpenGL
 * window in it. The environment decides which driver a desktop gets, and this is settled before
 * SDL starts. The subsystem is built before the window and outlasts it, and a failure of either is
 * thrown.
 */
#include "engine/rendering/video.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"

namespace gorvik {
namespace {

constexpr const char* kNoDisplay =
    "There is no display to open the window on; start the game from a desktop.";

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

// As tall as is comfortable on the main display, in the canvas's proportions.
SDL_Point PortraitSize() {
  SDL_Rect display{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &display);
  // The tighter side decides. On 1920 by 1080, a canvas of 1000 by 2000 would give ratios of 1.92
  // and 0.54, so a scale of 0.486 and a window of about 486 by 972.
  const float scale = 0.9f * std::min(static_cast<float>(display.w) / kReferenceCanvas.x,
                                      static_cast<float>(display.h) / kReferenceCanvas.y);
  return {static_cast<int>(kReferenceCanvas.x * scale), static_cast<int>(kReferenceCanvas.y * scale)};
}

}  // namespace

bool Video::HasDesktop() {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  // IsSet comes first, since it keeps a null driver from reaching the comparisons.
  const bool drawsOffscreen =
      IsSet("SDL_VIDEODRIVER") && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  return !drawsOffscreen && (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"));
}

Video::Subsystem::Subsystem(Output output) {
  const bool offscreen = output == Output::Offscreen;
  // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
  const bool picksDriver = !offscreen && !IsSet("SDL_VIDEODRIVER");
  if (picksDriver && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) throw std::runtime_error(kNoDisplay);
  if (offscreen || picksDriver) {
    const char* desktops = IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // The override priority lets offscreen win even over SDL_VIDEODRIVER. For a desktop this is
    // reached when that variable is unset, and x11 is then tried before wayland.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : desktops, SDL_HINT_OVERRIDE);
  }
  // The game catches SIGINT and SIGTERM itself, since a message box of SDL's would not hear them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // Reset on success and failure alike, so the choice does not carry over to a later start of SDL
  // in this process.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (started) return;
  throw std::runtime_error(offscreen ? std::string("Cannot draw offscreen: ") + SDL_GetError() : kNoDisplay);
}

Video::Video(Output output, const std::string& title) : subsystem_(output) {
  const SDL_Point size = output == Output::Offscreen ? SDL_Point{16, 16} : PortraitSize();
  window_.reset(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  // By now the subsystem is fully built, so its destructor still shuts SDL's video down when this
  // throws.
  if (!window_) throw std::runtime_error(std::string("Cannot open an OpenGL window: ") + SDL_GetError());
}

void Video::Abandon() {
  // Releasing gives up the window without destroying it. The pointer is null from here on, so
  // window() must not be called again.
  static_cast<void>(window_.release());
  subsystem_.quits = false;
}

}  // namespace gorvik
