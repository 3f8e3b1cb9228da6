#include "server/bounded_http.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "engine/numbers.h"

namespace gorvik {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// A reply is a few kilobytes, so only a client that has stopped reading keeps one from going out.
constexpr Milliseconds kWriteLimit{5000};

// When the connection that this worker serves was taken.
thread_local Clock::time_point connectionTaken;

// The listener hands over each connection as soon as it takes it, so the time of handing over is the time
// of taking.
class StampedQueue : public httplib::TaskQueue {
 public:
  explicit StampedQueue(size_t workers) : pool_(workers) {}

  void enqueue(std::function<void()> job) override {
    pool_.enqueue([job = std::move(job), taken = Clock::now()] {
      connectionTaken = taken;
      job();
    });
  }

  void shutdown() override { pool_.shutdown(); }

 private:
  httplib::ThreadPool pool_;
};

template <typename Call>
ssize_t Retried(const Call& call) {
  ssize_t result = 0;
  do {
    result = call();
  } while (result < 0 && errno == EINTR);
  return result;
}

// A socket whose reads all end by one deadline.
class DeadlineStream : public httplib::Stream {
 public:
  DeadlineStream(socket_t socket, Clock::time_point readDeadline)
      : socket_(socket), readDeadline_(readDeadline) {}

  bool is_readable() const override {
    const auto left = std::chrono::duration_cast<Milliseconds>(readDeadline_ - Clock::now());
    // What has arrived by the deadline may still be read after it.
    return Await(POLLIN, std::max(left, Milliseconds(0)));
  }

  bool is_writable() const override { return Await(POLLOUT, kWriteLimit); }

  ssize_t read(char* data, size_t size) override {
    if (!is_readable()) return -1;
    return Retried([&] { return recv(socket_, data, size, 0); });
  }

  ssize_t write(const char* data, size_t size) override {
    if (!is_writable()) return -1;
    return Retried([&] { return send(socket_, data, size, MSG_NOSIGNAL); });
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(false, ip, port); }
  socket_t socket() const override { return socket_; }

 private:
  bool Await(short event, Milliseconds limit) const {
    pollfd entry{.fd = socket_, .events = event, .revents = 0};
    return Retried([&] { return poll(&entry, 1, ToInt(limit.count())); }) > 0;
  }

  void Describe(bool peer, std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* name = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? getpeername(socket_, name, &length) : getsockname(socket_, name, &length)) != 0) return;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (getnameinfo(name, length, host.data(), host.size(), service.data(), service.size(),
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0)
      return;
    ip = host.data();
    port = ParseInt(service.data());
  }

  socket_t socket_;
  Clock::time_point readDeadline_;
};

}  // namespace

BoundedHttpServer::BoundedHttpServer(size_t workers, std::chrono::milliseconds arrivalLimit)
    : arrivalLimit_(arrivalLimit) {
  new_task_queue = [workers] { return new StampedQueue(workers); };
}

bool BoundedHttpServer::process_and_close_socket(socket_t socket) {
  DeadlineStream stream(socket, connectionTaken + arrivalLimit_);
  bool closed = false;
  const bool served = process_request(stream, true, closed, nullptr);
  ::shutdown(socket, SHUT_RDWR);
  ::close(socket);
  return served;
}

}  // namespace gorvik
