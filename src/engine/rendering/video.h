#pragma once

#include <SDL.h>

#include <string>

#include "engine/owned.h"

namespace gorvik {

// SDL's video system and one OpenGL window in it.
class Video {
 public:
  enum class Output { Desktop, Offscreen };

  // Throws std::runtime_error. The window starts hidden.
  Video(Output output, const std::string& title);

  // There is a display to show a desktop window on, and no driver that draws offscreen has been asked for.
  static bool HasDesktop();

  SDL_Window& window() const { return *window_; }

 private:
  struct Subsystem {
    explicit Subsystem(Output output);
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  Subsystem subsystem_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
};

}  // namespace gorvik
