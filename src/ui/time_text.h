#pragma once

#include <string>

namespace gorvik {

// "01:05:09". The hours do not wrap, and less than no time reads as none.
std::string HoursMinutesSeconds(double seconds);

}  // namespace gorvik
