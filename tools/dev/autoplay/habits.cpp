/*
 * Turns off one habit by its command-line name, through a map from names to the fields.
 */
#include "dev/autoplay/habits.h"

#include <map>
#include <stdexcept>

namespace gorvik::autoplay {

void Habits::GiveUp(const std::string& name) {
  const std::map<std::string, bool*> byName = {
      {"pressing", &pressing},   {"bin-upgrades", &binUpgrades}, {"vehicles", &vehicles},
      {"equipment", &equipment}, {"research", &research},        {"real-estate", &realEstate},
      {"videos", &videos},
  };
  if (!byName.contains(name)) {
    std::string known;
    // The map is sorted, so the names are listed in alphabetical order.
    for (const auto& [other, habit] : byName) known += " " + other;
    throw std::runtime_error("--without needs one of:" + known);
  }
  *byName.at(name) = false;
}

}  // namespace gorvik::autoplay
