/*
 * Splits seconds by division and remainder: 3909 gives 3909 / 3600 = 1, then 309 / 60 = 5 and 9,
 * hence "01:05:09".
 */
#include "ui/time_text.h"

#include <algorithm>

#include "engine/date_time.h"
#include "engine/format.h"
#include "engine/numbers.h"

namespace gorvik {

std::string HoursMinutesSeconds(double seconds) {
  const int whole = std::max(0, ToInt(seconds));
  return Format("{0:D2}:{1:D2}:{2:D2}", whole / DateTime::kSecondsPerHour,
                whole % DateTime::kSecondsPerHour / DateTime::kSecondsPerMinute,
                whole % DateTime::kSecondsPerMinute);
}

}  // namespace gorvik
