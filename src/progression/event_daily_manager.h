#pragma once

#include "progression/attendance_manager.h"

namespace gorvik {

// The holiday attendance: six days, once per save. The event page offers it while a holiday lasts.
class EventDailyManager : public AttendanceManager {
 public:
  EventDailyManager();
};

}  // namespace gorvik
