#pragma once

#include <string>
#include <vector>

#include "engine/date_time.h"
#include "platform/app_services.h"
#include "platform/stand_ins/stand_in.h"

namespace gorvik {

struct PendingNotification {
  // In UTC.
  DateTime due;
  std::string title;
  std::string body;
};

// A desktop has nothing to show a reminder once the game has closed, so they are only listed in a file.
class NotificationList : public StandIn, public Notifications {
 public:
  static constexpr const char* kFileName = "Notifications.json";

  using StandIn::StandIn;

  void CancelAll() override;
  void Schedule(double delaySeconds, const std::string& title, const std::string& body) override;

  const std::vector<PendingNotification>& Pending() const { return pending_; }

 private:
  void Store();

  std::vector<PendingNotification> pending_;
};

}  // namespace gorvik
