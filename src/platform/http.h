#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gorvik {

using Form = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
  // False after a transport error or a status other than 2xx.
  bool ok = false;
  std::string body;
};

// Form posts that never block the game. Replies are delivered by Pump, on the main thread.
class Http {
 public:
  using Completion = std::function<void(const HttpReply&)>;

  Http();
  ~Http();

  void Post(const std::string& url, const Form& form, Completion done);
  void Pump();

  // On a virtual clock a minute passes in no time. With this set, Pump gives each new request two real
  // seconds to complete, and leaves it pending after that.
  bool waitsForReplies = false;

 private:
  struct Transfers;
  std::unique_ptr<Transfers> transfers_;
};

// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(const std::string& text);

}  // namespace gorvik
