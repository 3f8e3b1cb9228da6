#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/date_time.h"
#include "platform/app_services.h"
#include "platform/stand_ins/stand_in.h"

namespace gorvik {

using ConfigValues = std::map<std::string, std::string>;

// The schedule that the maker would publish at this time of the game's calendar. The four events take
// turns, a week each from Monday, and the two holiday windows come round every month.
ConfigValues DefaultSchedule(DateTime calendarTime);

// Serves the default schedule, overridden key by key from "remoteConfig" in the settings.
class LocalRemoteConfig : public StandIn, public RemoteConfig {
 public:
  using StandIn::StandIn;

  void SetDefault(const std::string& key, const std::string& value) override { defaults_[key] = value; }
  void Fetch(double cacheSeconds, Completion done) override;
  void Activate() override;
  std::string Value(const std::string& key) const override;

 private:
  void Download();

  ConfigValues defaults_;
  ConfigValues active_;
  std::optional<ConfigValues> fetched_;
  std::optional<DateTime> fetchedAt_;
};

}  // namespace gorvik
