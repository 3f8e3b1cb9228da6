/*
 * Reads the command line into ServerOptions, runs one Server until SIGINT or SIGTERM, and turns
 * any exception on the way into a message on stderr and exit status 1.
 */
#include <csignal>
#include <ctime>
#include <iostream>
#include <stdexcept>
#include <string>

#include "engine/numbers.h"
#include "server/server.h"

namespace gorvik {
namespace {

constexpr const char* kUsage = "usage: gorvik-server --port N --data DIR [--settings FILE]";
constexpr int kMaxPort = 65535;

ServerOptions ReadOptions(int argc, char** argv) {
  ServerOptions options{.settingsFile = GORVIK_SERVER_SETTINGS, .now = [] {
                          return DateTime::FromUnixSeconds(static_cast<double>(std::time(nullptr)));
                        }};
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    // Options go in pairs, so with "--port 80 --data" argc is 4 and the name at index 3 has no
    // value.
    if (i + 1 == argc) throw std::runtime_error(kUsage);
    if (name == "--port") {
      options.port = ParseInt(argv[i + 1], -1);
    } else if (name == "--data") {
      options.dataFolder = argv[i + 1];
    } else if (name == "--settings") {
      options.settingsFile = argv[i + 1];
    } else {
      throw std::runtime_error("unknown option " + name);
    }
  }
  // Port 0 passes: the server then binds to any free port, and the line it prints tells which.
  if (options.dataFolder.empty() || options.port < 0 || options.port > kMaxPort)
    throw std::runtime_error(kUsage);
  return options;
}

void ServeUntilInterrupted(const ServerOptions& options) {
  // Blocked before the server's threads start, so that only this thread hears them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const Server server(options);
  // The constructor returns only once the server is listening, and endl flushes, so a reader on a
  // pipe can connect on seeing this line.
  std::cout << "listening on " << server.Url() << std::endl;
  int received = 0;
  // A signal that came during startup is still pending and ends this wait at once; returning then
  // destroys the server, which stops listening and joins its thread.
  sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace gorvik

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout << gorvik::kUsage << '\n';
    return 0;
  }
  try {
    gorvik::ServeUntilInterrupted(gorvik::ReadOptions(argc, argv));
  } catch (const std::exception& error) {
    std::cerr << "gorvik-server: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
