/*
 * Gives the system time, or a virtual start plus the seconds advanced.
 */
#include "platform/clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace gorvik {

DateTime Clock::UtcNow() const {
  if (isVirtual_) return start_.AddSeconds(elapsed_);
  const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixSeconds(sinceEpoch.count());
}

double Clock::ZoneOffset() const {
  if (isVirtual_ && !std::getenv("TZ")) return 0;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills in the offset in force at `now`, so summer time is already counted in it.
  localtime_r(&now, &local);
  return static_cast<double>(local.tm_gmtoff);
}

}  // namespace gorvik
