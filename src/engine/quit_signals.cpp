#include "engine/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/numbers.h"

namespace gorvik {
namespace {

volatile std::sig_atomic_t signalled = 0;
// Wakes whoever waits for a signal while a box is shown.
int wakeUp[2] = {-1, -1};

void OnQuitSignal(int /*signal*/) {
  const int saved = errno;
  signalled = 1;
  const char byte = 1;
  if (write(wakeUp[1], &byte, 1) < 0) {
    // Nobody is waiting: the window loop reads the flag.
  }
  errno = saved;
}

void WaitForByte() {
  char byte = 0;
  while (read(wakeUp[0], &byte, 1) < 0 && errno == EINTR) {
  }
}

// The processes that this one has started, which are the box where the desktop's library forks one.
void EndChildren() {
  const std::string parent = std::to_string(getpid());
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const auto pid = TryParseInt(entry.path().filename().string());
    if (!pid) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // After the name, which may hold spaces, come the state and the parent's id.
    const size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) continue;
    std::string state;
    std::string parentId;
    std::istringstream(line.substr(nameEnd + 1)) >> state >> parentId;
    if (parentId == parent) kill(*pid, SIGKILL);
  }
}

[[noreturn]] void EndNow(int status) {
  EndChildren();
  _exit(status);
}

}  // namespace

void CatchQuitSignals() {
  if (pipe(wakeUp) != 0) {
    wakeUp[0] = wakeUp[1] = -1;
  } else {
    // A handler must never wait, however many signals come.
    fcntl(wakeUp[1], F_SETFL, O_NONBLOCK);
  }
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool QuitSignalled() {
  return signalled != 0;
}

EndOnQuitSignal::EndOnQuitSignal(int status) {
  if (QuitSignalled()) _exit(status);
  if (wakeUp[0] < 0) return;
  watcher_ = std::thread([this, status] {
    WaitForByte();
    if (!closed_) EndNow(status);
  });
}

EndOnQuitSignal::~EndOnQuitSignal() {
  if (!watcher_.joinable()) return;
  closed_ = true;
  const char byte = 0;
  if (write(wakeUp[1], &byte, 1) == 1)
    watcher_.join();
  else
    watcher_.detach();
}

}  // namespace gorvik
