/*
 * Sends form posts through one curl multi handle and delivers the replies on the thread that calls
 * Pump. Post adds a request to the running list; Pump advances the transfers, moves the completed
 * ones to a list of its own and then runs their callbacks.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <list>

#include "engine/log.h"

namespace gorvik {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr std::chrono::seconds kPatience{2};
constexpr int kPollMilliseconds = 20;
constexpr long kTimeoutSeconds = 90;
constexpr size_t kMaxReplyBytes = 16 << 20;

// Kept in a std::list because curl holds a pointer to reply.body while the transfer runs.
// Appending and splicing never move the object itself.
struct Request {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
  RealClock::time_point waitUntil = RealClock::now() + kPatience;
  Http::Completion done;
  HttpReply reply;
};

// Taking fewer bytes than offered makes curl abort the transfer, so a reply beyond 16 << 20 =
// 16,777,216 bytes ends with ok false.
size_t Receive(char* data, size_t /*one*/, size_t size, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + size > kMaxReplyBytes) return 0;
  body.append(data, size);
  return size;
}

std::string EncodeForm(const Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) body += '&';
    body += UrlEncode(name) + '=' + UrlEncode(value);
  }
  return body;
}

}  // namespace

struct Http::Transfers {
  Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }

  ~Transfers() {
    // Handles must leave the multi handle before they are cleaned up. The callbacks of requests
    // still running are dropped uncalled.
    for (Request& request : running) curl_multi_remove_handle(multi, request.handle.get());
    running.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  // Moves whatever has completed to `finished`.
  void Advance(std::list<Request>& finished) {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      // Both values are copied out because the message does not survive curl_multi_remove_handle.
      CURL* handle = message->easy_handle;
      const CURLcode result = message->data.result;
      const auto request =
          std::ranges::find_if(running, [&](const Request& r) { return r.handle.get() == handle; });
      long status = 0;
      curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
      // Integer division, so 200 to 299 give 2. A 302 gives 3 and fails, since redirects are not
      // followed.
      request->reply.ok = result == CURLE_OK && status / 100 == 2;
      if (result != CURLE_OK) LogInfo(std::string("a request failed: ") + curl_easy_strerror(result));
      curl_multi_remove_handle(multi, handle);
      finished.splice(finished.end(), running, request);
    }
  }

  // Requests are appended with equal patience, so the last one has the latest deadline. Once that
  // has passed, none is worth waiting for.
  bool HasNewRequest() const { return !running.empty() && running.back().waitUntil > RealClock::now(); }

  CURLM* multi;
  std::list<Request> running;
};

Http::Http() : transfers_(std::make_unique<Transfers>()) {}
Http::~Http() = default;

void Http::Post(const std::string& url, const Form& form, Completion done) {
  Request& request = transfers_->running.emplace_back();
  request.done = std::move(done);
  CURL* handle = request.handle.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
  // The encoded form is a temporary, so curl has to take a copy.
  curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, EncodeForm(form).c_str());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &request.reply.body);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Requests are minutes apart, so a connection kept open would only tie up the server.
  curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
  curl_multi_add_handle(transfers_->multi, handle);
}

void Http::Pump() {
  if (transfers_->running.empty()) return;
  std::list<Request> finished;
  transfers_->Advance(finished);
  while (waitsForReplies && transfers_->HasNewRequest()) {
    curl_multi_poll(transfers_->multi, nullptr, 0, kPollMilliseconds, nullptr);
    transfers_->Advance(finished);
  }
  // By now these requests have left the running list, so a callback may call Post without
  // disturbing a loop over it.
  for (const Request& request : finished) request.done(request.reply);
}

std::string UrlEncode(const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> encoded(
      curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
  return encoded ? encoded.get() : "";
}

}  // namespace gorvik
