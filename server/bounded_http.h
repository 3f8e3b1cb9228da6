#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace gorvik {

// An HTTP server that gives each request a fixed time, counted from the moment its connection was taken,
// to arrive whole: its headers and its body. A client that sends a request a little at a time would
// otherwise hold a worker for as long as it pleased, and a handful of them would keep the game's own
// requests waiting past its patience. The requests ahead of one in the queue are cut at their own times,
// so none waits longer than that for its turn, however many slow clients there are.
class BoundedHttpServer : public httplib::Server {
 public:
  BoundedHttpServer(size_t workers, std::chrono::milliseconds arrivalLimit);

 private:
  // One request for each connection.
  bool process_and_close_socket(socket_t socket) override;

  std::chrono::milliseconds arrivalLimit_;
};

}  // namespace gorvik
