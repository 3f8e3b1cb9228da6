#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/app_services.h"
#include "platform/stand_ins/stand_in.h"

namespace gorvik {

struct AnalyticsEvent {
  std::string name;
  std::string parameter;
  std::string value;

  bool operator==(const AnalyticsEvent&) const = default;
};

// Whatever would be reported to an outside service becomes a line of JSON in a file of bounded size.
class Journal : public StandIn,
                public AppService,
                public Analytics,
                public Attribution,
                public RealtimeDatabase {
 public:
  static constexpr const char* kFileName = "Reports.log";
  static constexpr size_t kMaxBytes = 256 << 10;

  using StandIn::StandIn;

  void CheckDependencies(Completion done) override { Later(std::move(done)); }
  void EnableCollection() override { collecting_ = true; }
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
  void TrackEvent(const std::string& token, const NamedValues& parameters) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;
  void Write(const std::string& path, const std::string& json, Completion done) override;

  // The analytics events since the last call.
  std::vector<AnalyticsEvent> TakeEvents();

 private:
  bool Append(const std::string& service, const std::string& subject, const NamedValues& details);

  bool collecting_ = false;
  std::deque<AnalyticsEvent> untaken_;
};

}  // namespace gorvik
