#pragma once

#include <map>
#include <memory>
#include <string>

namespace gorvik {

// A server that misbehaves on purpose: it gives every request the same body, or no answer at all.
class FakeServer {
 public:
  FakeServer();
  ~FakeServer();

  std::string Url() const;
  void AnswerWith(const std::string& body);
  // Requests from now on are accepted and left hanging, until there is an answer again.
  void FallSilent();
  // From now on every reply begins at once and then comes a byte a second, forever.
  void Drip();
  int RequestCount() const;
  // The fields of the last form posted.
  std::multimap<std::string, std::string> LastForm() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace gorvik
