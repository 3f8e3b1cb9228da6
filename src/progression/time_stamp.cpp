/*
 * Keeps moments as text in the preferences, written and compared by TimeWatcher's network time, so
 * that a span can outlast the running game.
 */
#include "progression/time_stamp.h"

#include <algorithm>

#include "platform/platform.h"
#include "services/time_watcher.h"

namespace gorvik {

void StampTime(const std::string& key) {
  Platform::current().preferences.SetString(key, TimeWatcher::inst->nowNetworkTime.ToText());
}

double SecondsSinceStamp(const std::string& key) {
  const auto stamp = DateTime::TryParse(Platform::current().preferences.GetString(key));
  return stamp ? std::max(TimeWatcher::inst->nowNetworkTime - *stamp, 0.0) : 0;
}

}  // namespace gorvik
