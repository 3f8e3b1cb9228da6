#pragma once

#include "engine/date_time.h"
#include "platform/app_services.h"
#include "platform/stand_ins/stand_in.h"

namespace gorvik {

// A push message is a file such as "Inbox/gift.json" in the data folder, holding {"201": "50"}. It is
// first renamed to "Inbox/<its id>.gift", which keeps its id through a crash, then delivered, and removed
// once the handler has kept it. A file that is not a JSON object is left alone: it may be half written.
class PushInbox : public StandIn, public PushMessaging {
 public:
  static constexpr const char* kFolder = "Inbox";
  static constexpr const char* kClaimed = ".gift";

  explicit PushInbox(Platform& platform);

  void SetHandler(Handler handler) override { handler_ = std::move(handler); }

  // Looks into the folder, at most once a second.
  void Poll();

 private:
  // Gives the message an id of its own: its name and the time it was last written.
  void Claim(const std::string& file);
  void Deliver(const std::string& file);

  Handler handler_;
  DateTime polledAt_;
};

}  // namespace gorvik
