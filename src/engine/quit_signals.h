#pragma once

#include <atomic>
#include <thread>

namespace gorvik {

// SIGINT and SIGTERM ask the game to close, as closing its window does.
void CatchQuitSignals();
bool QuitSignalled();

// While it lives, nothing reads that request (a message box waits for the player), so a signal ends the game
// at once with this status, and so does one that came before. The box goes with it, though the desktop's
// library may show it from a process of its own.
class EndOnQuitSignal {
 public:
  explicit EndOnQuitSignal(int status);
  ~EndOnQuitSignal();
  EndOnQuitSignal(const EndOnQuitSignal&) = delete;
  EndOnQuitSignal& operator=(const EndOnQuitSignal&) = delete;

 private:
  std::atomic<bool> closed_ = false;
  std::thread watcher_;
};

}  // namespace gorvik
