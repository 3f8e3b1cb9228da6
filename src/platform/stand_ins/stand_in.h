#pragma once

#include <vector>

#include "platform/completion.h"

namespace gorvik {

class Platform;

enum class Health { Working, Failing, Stalled };

// What the desktop stand-ins share: like a real service they answer later, and need the internet.
class StandIn {
 public:
  explicit StandIn(Platform& platform) : platform_(platform) {}

  // Answers the requests made so far. A stalled service keeps them until it recovers.
  void Pump();

  Health health = Health::Working;

 protected:
  // Runs `answer` at the next Pump, telling it whether the service is up.
  void Later(Completion answer) { requests_.push_back(std::move(answer)); }
  bool IsUp() const;

  Platform& platform_;

 private:
  std::vector<Completion> requests_;
};

}  // namespace gorvik
