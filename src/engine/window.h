#pragma once

#include <memory>
#include <string>

namespace gorvik {

class Engine;

// Tells the player in a box of the desktop's own and waits until it is closed, for a game started from a
// menu, where nobody reads its standard error. Where there is no desktop it does nothing. SIGINT or SIGTERM
// ends the game at once with `endStatus` while the box waits.
void ShowMessageBox(const std::string& title, const std::string& text, int endStatus);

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
  // Also after SIGINT or SIGTERM, or once the window has been destroyed from outside.
  bool closeRequested() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace gorvik
