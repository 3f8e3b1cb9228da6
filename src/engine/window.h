#pragma once

#include <memory>
#include <string>

namespace gorvik {

class Engine;

// The desktop window of an engine. It must be destroyed before that engine.
class Window {
 public:
  // Throws std::runtime_error with one clear line when there is no display.
  Window(Engine& engine, const std::string& title);
  ~Window();

  // Feeds the engine's input and window size, and updates the three states below.
  void PumpEvents();
  // Waits for the monitor where the driver can; the owner must not rely on that for its pace.
  void Draw();

  bool focused() const;
  bool minimised() const;
  // Also after SIGINT or SIGTERM.
  bool closeRequested() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace gorvik
