#pragma once

#include <array>
#include <string>

#include "data/tables/progression_tables.h"

namespace gorvik {

// The control that the guide hand points at when an unfinished mission is tapped.
enum class MissionHint { None, TrashTab, BinTab, SkillTab, GachaButton, PressButton, SellButton };

// How the player stands with one guide mission.
struct MissionProgress {
  enum class Row { Sound, UnknownType, MissingObject };

  bool complete = false;
  // The placeholders of the description, and what follows it.
  std::array<std::string, 4> arguments;
  std::string suffix;
  MissionHint hint = MissionHint::None;
  Row row = Row::Sound;
};

// Measures the save record against a mission. With `shownComplete` a percentage reads 100 whatever is sold.
MissionProgress MeasureMission(const Missions::Mission& mission, bool shownComplete = false);

}  // namespace gorvik
