#include "server/server.h"

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/log.h"
#include "server/bounded_http.h"
#include "server/script.h"

namespace gorvik {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kScriptPattern = R"(/gorvik/_function_gorvik\.php)";
constexpr const char* kJsonType = "application/json";
constexpr size_t kMaxFormBytes = 4 << 20;
// More than a few clients that send slowly can hold at once, so that they cost the game nothing.
constexpr size_t kWorkers = 32;
// The game sends each request whole at once, over loopback.
constexpr std::chrono::milliseconds kArrivalLimit{5000};

constexpr int kBadRequest = 400;
constexpr int kServerError = 500;

// Reading the body ourselves lifts the library's limit of 8 KB on forms; a saved game is far larger.
Script::Fields ReadForm(const httplib::Request& request, const httplib::ContentReader& reader) {
  if (request.is_multipart_form_data()) throw BadRequest("the form must be URL-encoded");
  std::string body;
  const bool complete = reader([&](const char* data, size_t size) {
    body.append(data, size);
    return body.size() <= kMaxFormBytes;
  });
  if (!complete) throw BadRequest("the form is too large or cut short");
  httplib::Params fields;
  httplib::detail::parse_query_text(body, fields);
  return {fields.begin(), fields.end()};
}

void Refuse(httplib::Response& response, int status, const std::string& reason) {
  response.status = status;
  response.set_content(nlohmann::json{{"result", 0}, {"error", reason}}.dump(), kJsonType);
}

// The library's default would let a second server share a port that is in use.
void SetSocketOptions(socket_t socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

std::filesystem::path DatabaseIn(const std::filesystem::path& folder) {
  std::error_code reportedOnOpening;
  std::filesystem::create_directories(folder, reportedOnOpening);
  return folder / "server.db";
}

// Beside itself, under the first name that is free, as the game keeps a damaged save. SQLite finds a
// database's log under the database's name, so the log goes with it. Returns the new name, or nothing if the
// file could not be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::string kept;
  int number = 0;
  do {
    kept = file.string() + ".kept-" + std::to_string(++number);
  } while (fs::exists(kept, error) || fs::exists(kept + "-wal", error));
  fs::rename(file.string() + "-wal", kept + "-wal", error);
  fs::remove(file.string() + "-shm", error);
  fs::rename(file, kept, error);
  if (error) return std::nullopt;
  return kept;
}

Script OpenScript(const ServerOptions& options) {
  const std::filesystem::path file = DatabaseIn(options.dataFolder);
  const ServerSettings settings = ServerSettings::Load(options.settingsFile);
  std::optional<std::filesystem::path> kept;
  try {
    return Script(file, settings, options.now);
  } catch (const DatabaseError& error) {
    if (!options.setsUnusableDatabaseAside) throw;
    kept = SetAside(file);
    LogWarning(std::string(error.what()) + "; " +
               (kept ? "it is kept as " + kept->filename().string() : "it cannot be set aside") +
               ", and the server starts afresh");
  }
  try {
    return Script(file, settings, options.now, kept);
  } catch (const DatabaseError& error) {
    LogWarning(std::string(error.what()) + "; the server keeps what it is sent until the game closes");
  }
  // A file that could not be moved is still where it was.
  return Script(":memory:", settings, options.now, kept.value_or(file));
}

}  // namespace

class Server::Listener {
 public:
  explicit Listener(const ServerOptions& options) : script_(OpenScript(options)) {
    http_.set_socket_options(SetSocketOptions);
    http_.set_tcp_nodelay(true);
    http_.set_payload_max_length(kMaxFormBytes);
    http_.Post(kScriptPattern,
               [this](const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& reader) { Serve(request, response, reader); });
    Bind(options.port);
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    // A stop that came before the thread is listening would be lost.
    while (!http_.is_running()) std::this_thread::yield();
  }

  ~Listener() {
    http_.stop();
    thread_.join();
  }

  int Port() const { return port_; }

 private:
  void Bind(int port) {
    if (port == 0) {
      port_ = http_.bind_to_any_port(kLoopback);
    } else if (http_.bind_to_port(kLoopback, port)) {
      port_ = port;
    }
    if (port_ <= 0) throw std::runtime_error("the server cannot listen on port " + std::to_string(port));
  }

  void Serve(const httplib::Request& request, httplib::Response& response,
             const httplib::ContentReader& reader) {
    try {
      response.set_content(script_.Answer(ReadForm(request, reader)), kJsonType);
    } catch (const BadRequest& error) {
      Refuse(response, kBadRequest, error.what());
    } catch (const std::exception& error) {
      LogError(error.what());
      Refuse(response, kServerError, "the server has a problem");
    }
  }

  Script script_;
  BoundedHttpServer http_{kWorkers, kArrivalLimit};
  int port_ = 0;
  std::thread thread_;
};

Server::Server(const ServerOptions& options) : listener_(std::make_unique<Listener>(options)) {}
Server::~Server() = default;

std::string Server::Url() const {
  return std::string("http://") + kLoopback + ":" + std::to_string(listener_->Port());
}

}  // namespace gorvik
