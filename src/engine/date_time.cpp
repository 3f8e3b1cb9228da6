/*
 * Keeps a time as microseconds since the start of year 1 and uses std::chrono for calendar work
 * alone. The constructor and the other Add methods go through AddSeconds, which clamps to the
 * range 0 to kLatest, so the getters can count on a value that is not negative. TryParse checks
 * the numbers before it builds a DateTime, because the constructor itself checks nothing.
 */
#include "engine/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/format.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecond = 1'000'000;
constexpr std::int64_t kDay = kSecond * DateTime::kSecondsPerDay;
constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The last microsecond of 9999: the days up to the year 10000, less one microsecond.
constexpr std::int64_t kLatest =
    (chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay).count() * kDay - 1;

chrono::sys_days DayOf(std::int64_t microseconds) {
  return kFirstDay + chrono::days(microseconds / kDay);
}
chrono::year_month_day CalendarOf(std::int64_t microseconds) {
  return DayOf(microseconds);
}

// The numbers between the separators; empty if any piece is not a number.
std::vector<int> SplitNumbers(std::string_view text, char separator) {
  std::vector<int> numbers;
  while (true) {
    const size_t end = text.find(separator);
    // The fallback of -1 marks a piece that is no number, so negative numbers are refused too.
    const int number = ParseInt(text.substr(0, end), -1);
    if (number < 0) return {};
    numbers.push_back(number);
    if (end == std::string_view::npos) return numbers;
    text.remove_prefix(end + 1);
  }
}

bool IsDate(int year, int month, int day) {
  // The upper bounds come first because chrono's month and day need not keep values above 255
  // unchanged; ok() then refuses zeros and dates such as February 30.
  return year >= 1 && year <= kLastYear && month <= 12 && day <= 31 &&
         (chrono::year(year) / month / day).ok();
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const double days =
      static_cast<double>((chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count());
  *this = DateTime().AddDays(days).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  return DateTime(1970, 1, 1).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  const size_t blank = text.find_first_of(" T");
  const std::string_view dateText = text.substr(0, blank);
  // A dash anywhere in the date means year first. Otherwise 5/6/2024 is split into {5, 6, 2024}
  // and reordered to {2024, 5, 6}.
  const bool yearFirst = dateText.find('-') != std::string_view::npos;
  std::vector<int> date = SplitNumbers(dateText, yearFirst ? '-' : '/');
  if (date.size() != 3) return std::nullopt;
  if (!yearFirst) date = {date[2], date[0], date[1]};
  if (!IsDate(date[0], date[1], date[2])) return std::nullopt;

  // A missing time is read as 0:0, which gains its seconds on the next line, just as 10:30 does.
  std::vector<int> time = SplitNumbers(blank == std::string_view::npos ? "0:0" : text.substr(blank + 1), ':');
  if (time.size() == 2) time.push_back(0);
  if (time.size() != 3 || time[0] > 23 || time[1] > 59 || time[2] > 59) return std::nullopt;
  return DateTime(date[0], date[1], date[2], time[0], time[1], time[2]);
}

std::string DateTime::ToText() const {
  return Format("{0:D2}/{1:D2}/{2:D4} {3:D2}:{4:D2}:{5:D2}", Month(), Day(), Year(), Hour(), Minute(),
                Second());
}

std::string DateTime::ToSortableText() const {
  return Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", Year(), Month(), Day(), Hour(), Minute(),
                Second());
}

double DateTime::ToUnixSeconds() const {
  return *this - FromUnixSeconds(0);
}

int DateTime::Year() const {
  return static_cast<int>(CalendarOf(microseconds_).year());
}
int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarOf(microseconds_).month()));
}
int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarOf(microseconds_).day()));
}
int DateTime::Hour() const {
  return SecondOfDay() / kSecondsPerHour;
}
int DateTime::Minute() const {
  return SecondOfDay() % kSecondsPerHour / kSecondsPerMinute;
}
int DateTime::Second() const {
  return SecondOfDay() % kSecondsPerMinute;
}
int DateTime::SecondOfDay() const {
  // 13:05:09 is second 47109: 47109 / 3600 = 13, the remainder 309 / 60 = 5, and 9 seconds are
  // left.
  return static_cast<int>(microseconds_ % kDay / kSecond);
}

Weekday DateTime::DayOfWeek() const {
  // Both encodings count from Sunday as 0, so a cast is enough.
  return static_cast<Weekday>(chrono::weekday(DayOf(microseconds_)).c_encoding());
}

DateTime DateTime::Date() const {
  DateTime midnight = *this;
  midnight.microseconds_ -= microseconds_ % kDay;
  return midnight;
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Whole seconds are scaled as integers: a double cannot hold centuries to the microsecond.
  const double whole = std::trunc(seconds);
  // The full range in seconds. A larger step would end at the same limit, and cutting it off first
  // keeps the product within 64 bits.
  const std::int64_t span = kLatest / kSecond + 1;
  // A step of -1.5 is -1 whole second and -500000 microseconds, both with the same sign.
  const std::int64_t step = std::clamp(ToInt64(whole), -span, span) * kSecond +
                            std::int64_t{ToInt(std::round((seconds - whole) * kSecond))};
  DateTime result;
  result.microseconds_ = std::clamp<std::int64_t>(microseconds_ + step, 0, kLatest);
  return result;
}

double DateTime::operator-(const DateTime& earlier) const {
  // Subtracted as integers before the conversion, so that close times keep their microseconds.
  return static_cast<double>(microseconds_ - earlier.microseconds_) / kSecond;
}

}  // namespace gorvik
