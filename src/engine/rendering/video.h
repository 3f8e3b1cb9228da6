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

  // For a window destroyed from outside: what is left of it stays until the program ends, for X would answer
  // each step of taking it down with an error, and at the last of them SDL no longer catches errors.
  void Abandon();

 private:
  struct Subsystem {
    explicit Subsystem(Output output);
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
      if (quits) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool quits = true;
  };

  Subsystem subsystem_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
};

}  // namespace gorvik
