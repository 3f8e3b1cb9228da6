#pragma once

#include "progression/attendance_manager.h"

namespace gorvik {

// The everyday attendance: nine days, over and over. It keeps the game's midnight.
class DailyManager : public AttendanceManager {
 public:
  DailyManager();
};

}  // namespace gorvik
