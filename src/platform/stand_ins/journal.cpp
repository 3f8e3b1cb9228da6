/*
 * Records analytics, attribution, ad revenue and database writes as lines of one journal file, all
 * through Append. Analytics events are also queued in memory until TakeEvents empties the queue.
 */
#include "platform/stand_ins/journal.h"

#include <nlohmann/json.hpp>

#include "engine/numbers.h"
#include "platform/json_text.h"
#include "platform/platform.h"

namespace gorvik {
namespace {

// In ordinary play nobody takes the events.
constexpr size_t kMaxUntaken = 4096;

}  // namespace

void Journal::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  // While collecting is off, an event is neither queued nor written.
  if (!collecting_) return;
  // At 4096 events the oldest makes room, so the queue stays bounded when TakeEvents is never
  // called.
  if (untaken_.size() == kMaxUntaken) untaken_.pop_front();
  untaken_.push_back({name, parameter, value});
  Append("analytics", name, {{parameter, value}});
}

void Journal::TrackEvent(const std::string& token, const NamedValues& parameters) {
  Append("attribution", token, parameters);
}

void Journal::TrackAdRevenue(const AdRevenue& revenue) {
  Append("adRevenue", revenue.source,
         {{"amount", ToText(revenue.amount)}, {"currency", revenue.currency}, {"network", revenue.network}});
}

void Journal::Write(const std::string& path, const std::string& json, Completion done) {
  // The callback gets false if the service is down, and then nothing is appended, or if the append
  // fails.
  Later([=, this](bool up) { done(up && Append("database", path, {{"value", json}})); });
}

std::vector<AnalyticsEvent> Journal::TakeEvents() {
  std::vector<AnalyticsEvent> events(untaken_.begin(), untaken_.end());
  untaken_.clear();
  return events;
}

// A line is an array such as [time, "analytics", "level", {"stage": "3"}]. A name repeated in the
// details keeps its last value.
bool Journal::Append(const std::string& service, const std::string& subject, const NamedValues& details) {
  auto values = nlohmann::json::object();
  for (const auto& [name, value] : details) values[name] = value;
  const auto line =
      nlohmann::json::array({platform_.device.UtcNow().ToSortableText(), service, subject, values});
  return platform_.files.AppendLine(kFileName, ToJsonText(line), kMaxBytes);
}

}  // namespace gorvik
