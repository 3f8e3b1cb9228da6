#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gorvik {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of day with no time zone, to the microsecond, in the years 1 to 9999. Arithmetic stops
// at those ends. The default value is the earliest, 01/01/0001 00:00:00.
class DateTime {
 public:
  static constexpr int kSecondsPerMinute = 60;
  static constexpr int kSecondsPerHour = 3600;
  static constexpr int kSecondsPerDay = 86400;

  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime FromUnixSeconds(double seconds);

  // Reads "MM/dd/yyyy HH:mm:ss" and "yyyy-MM-dd HH:mm:ss". The seconds or the whole time may be missing.
  static std::optional<DateTime> TryParse(std::string_view text);

  // "MM/dd/yyyy HH:mm:ss", the form in which times are stored.
  std::string ToText() const;
  // "yyyy-MM-dd HH:mm:ss"
  std::string ToSortableText() const;
  double ToUnixSeconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  Weekday DayOfWeek() const;
  // The midnight that began this day.
  DateTime Date() const;

  [[nodiscard]] DateTime AddSeconds(double seconds) const;
  [[nodiscard]] DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * kSecondsPerMinute); }
  [[nodiscard]] DateTime AddHours(double hours) const { return AddSeconds(hours * kSecondsPerHour); }
  [[nodiscard]] DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }

  // The seconds from `earlier` to this time.
  double operator-(const DateTime& earlier) const;
  auto operator<=>(const DateTime&) const = default;

 private:
  int SecondOfDay() const;

  std::int64_t microseconds_ = 0;
};

}  // namespace gorvik
