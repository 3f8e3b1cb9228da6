#pragma once

#include <string>

#include "data/player.h"

namespace gorvik {

// What must hold of the record at every moment of play.
class RecordRules {
 public:
  // Throws std::runtime_error, naming the member, if a balance is negative or not finite, a level is past its
  // maximum, an unlock is listed twice or the record would not read back the same.
  void Check(const Player& record);

 private:
  void CheckReadingBack(const Player& record);

  // The last record that passed. Only what differs from it is checked again.
  Player sound_;
  std::string soundText_;
};

}  // namespace gorvik
