/*
 * Runs an HTTP server on a thread of its own whose answers a test can change while requests are
 * under way. The handler stores the posted form and then lets Serve answer, hang or drip. What it
 * does depends on `body`, `drips` and `stopping`, which the request threads and the test share
 * under the mutex, and `changed` wakes the threads that wait.
 */
#include "support/fake_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace gorvik {

struct FakeServer::State {
  void Serve(httplib::Response& response) {
    std::unique_lock lock(mutex);
    ++requests;
    if (drips) {
      // This runs after Serve has returned and given up its lock, so it takes the mutex itself. A
      // second without a stop sends one space, and once `stopping` is set, returning false ends
      // the reply.
      response.set_chunked_content_provider(
          "application/json", [this](size_t /*offset*/, httplib::DataSink& sink) {
            std::unique_lock wait(mutex);
            if (changed.wait_for(wait, std::chrono::seconds(1), [this] { return stopping; })) return false;
            return sink.write(" ", 1);
          });
      return;
    }
    changed.wait(lock, [this] { return stopping || body; });
    if (body) response.set_content(*body, "application/json");
  }

  httplib::Server http;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable changed;
  bool stopping = false;
  bool drips = false;
  std::optional<std::string> body;
  int requests = 0;
  std::string lastForm;
};

FakeServer::FakeServer() : state_(std::make_unique<State>()) {
  state_->http.Post(".*", [this](const httplib::Request& /*request*/, httplib::Response& response,
                                 const httplib::ContentReader& reader) {
    std::string form;
    reader([&form](const char* data, size_t size) {
      form.append(data, size);
      return true;
    });
    {
      // The form is stored before Serve, which may block, so LastForm can already show a request
      // that is left hanging.
      const std::scoped_lock lock(state_->mutex);
      state_->lastForm = std::move(form);
    }
    state_->Serve(response);
  });
  state_->port = state_->http.bind_to_any_port("127.0.0.1");
  state_->thread = std::thread([this] { state_->http.listen_after_bind(); });
  while (!state_->http.is_running()) std::this_thread::yield();
}

FakeServer::~FakeServer() {
  {
    const std::scoped_lock lock(state_->mutex);
    // Handlers may be waiting for a body that will not come. They are woken first, because the
    // server's thread cannot finish, and so cannot be joined, while they wait.
    state_->stopping = true;
  }
  state_->changed.notify_all();
  state_->http.stop();
  state_->thread.join();
}

std::string FakeServer::Url() const {
  return "http://127.0.0.1:" + std::to_string(state_->port);
}

void FakeServer::AnswerWith(const std::string& body) {
  const std::scoped_lock lock(state_->mutex);
  state_->body = body;
  state_->drips = false;
  // Requests that are already hanging wake up and get this body too.
  state_->changed.notify_all();
}

void FakeServer::FallSilent() {
  const std::scoped_lock lock(state_->mutex);
  state_->body.reset();
  state_->drips = false;
}

void FakeServer::Drip() {
  const std::scoped_lock lock(state_->mutex);
  state_->drips = true;
}

int FakeServer::RequestCount() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

std::multimap<std::string, std::string> FakeServer::LastForm() const {
  const std::scoped_lock lock(state_->mutex);
  httplib::Params fields;
  httplib::detail::parse_query_text(state_->lastForm, fields);
  return fields;
}

}  // namespace gorvik
