/*
 * Plays a remote configuration service from the local settings and a computed event schedule.
 * Fetch has Download fill fetched_, Activate moves that into active_, and Value reads active_
 * before the defaults. Fetched values therefore stay unseen until Activate is called.
 */
#include "platform/stand_ins/local_remote_config.h"

#include <cmath>
#include <utility>

#include "engine/numbers.h"
#include "platform/platform.h"

namespace gorvik {
namespace {

constexpr int kCalendarHoursAheadOfUtc = 9;
constexpr int kDaysPerWeek = 7;
constexpr int kEventCount = 4;

// The end of a window over these days of the month while it is open, and "0" while it is not.
std::string MonthlyWindow(DateTime now, int firstDay, int lastDay) {
  if (now.Day() < firstDay || now.Day() > lastDay) return "0";
  // The end is the midnight after the last day: for days 20 to 22, the 21st gives the start of the
  // 23rd.
  return DateTime(now.Year(), now.Month(), lastDay).AddDays(1).ToText();
}

}  // namespace

ConfigValues DefaultSchedule(DateTime calendarTime) {
  // The calendar's first day was a Monday.
  const int week = ToInt((calendarTime - DateTime()) / DateTime::kSecondsPerDay) / kDaysPerWeek;
  // In week 5, counted from 0, the type is 5 % 4 + 1 = 2 and the end is day 42, the next Monday.
  const std::string type = ToText(week % kEventCount + 1);
  const std::string end = DateTime().AddDays((week + 1) * kDaysPerWeek).ToText();
  return {
      {"event_type", type},
      {"event_date", end},
      {"dev_event_type", type},
      {"dev_event_date", end},
      {"is_eventAttendance", MonthlyWindow(calendarTime, 1, 14)},
      {"is_adgacha_event", MonthlyWindow(calendarTime, 20, 22)},
  };
}

void LocalRemoteConfig::Fetch(double cacheSeconds, Completion done) {
  Later([=, this](bool up) {
    // The absolute difference lets a clock that was set far back expire the cache too.
    const bool cached = fetchedAt_ && std::abs(platform_.clock->UtcNow() - *fetchedAt_) < cacheSeconds;
    if (up && !cached) Download();
    done(up || cached);
  });
}

void LocalRemoteConfig::Download() {
  fetchedAt_ = platform_.clock->UtcNow();
  fetched_ = platform_.settings.Section("remoteConfig");
  // A map's merge leaves keys that are already there, so the settings win over the schedule.
  fetched_->merge(DefaultSchedule(fetchedAt_->AddHours(kCalendarHoursAheadOfUtc)));
}

void LocalRemoteConfig::Activate() {
  // Taking the values empties fetched_, so another Activate without a new download changes
  // nothing.
  if (fetched_) active_ = *std::exchange(fetched_, std::nullopt);
}

std::string LocalRemoteConfig::Value(const std::string& key) const {
  if (active_.contains(key)) return active_.at(key);
  return defaults_.contains(key) ? defaults_.at(key) : "";
}

}  // namespace gorvik
