/*
 * Holds the scheduled reminders in memory and rewrites the whole file from that list at each
 * addition.
 */
#include "platform/stand_ins/notification_list.h"

#include <nlohmann/json.hpp>

#include "platform/json_text.h"
#include "platform/platform.h"

namespace gorvik {

void NotificationList::CancelAll() {
  pending_.clear();
  platform_.files.Remove(kFileName);
}

void NotificationList::Schedule(double delaySeconds, const std::string& title, const std::string& body) {
  // A service that is failing or stalled drops the reminder instead of queuing it. The internet
  // plays no part here.
  if (health != Health::Working) return;
  pending_.push_back({platform_.device.UtcNow().AddSeconds(delaySeconds), title, body});
  Store();
}

void NotificationList::Store() {
  auto list = nlohmann::json::array();
  for (const auto& [due, title, body] : pending_) {
    list.push_back({{"due", due.ToSortableText()}, {"title", title}, {"body", body}});
  }
  platform_.files.Write(kFileName, ToJsonText(list));
}

}  // namespace gorvik
