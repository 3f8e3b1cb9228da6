#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/date_time.h"

namespace gorvik {

struct ServerOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path settingsFile;
  // The time in UTC. Called on the server's threads.
  std::function<DateTime()> now;
  // 0 takes any free port.
  int port = 0;
  // The game's own server must never be what keeps the game from starting: it puts a database that it
  // cannot use aside and begins a fresh one. Run alone, the server refuses to start instead.
  bool setsUnusableDatabaseAside = false;
};

// The stand-in for the maker's server. It serves on threads of its own for as long as it lives, and on
// loopback only, because the protocol has no login.
class Server {
 public:
  // Throws std::runtime_error, with one line, if the settings, the port or (unless it is set aside) the
  // database cannot be had.
  explicit Server(const ServerOptions& options);
  ~Server();

  // "http://127.0.0.1:<port>"
  std::string Url() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace gorvik
