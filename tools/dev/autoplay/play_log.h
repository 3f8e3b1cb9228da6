#pragma once

#include <string>
#include <vector>

namespace gorvik::autoplay {

// The way to one bin. Times are seconds of play since the run began.
struct BinEntry {
  int binId = 0;
  // Counted from 1: the theme in which the bin was played for.
  int theme = 0;
  double beganAt = 0;
  double levelReachedAt = 0;
  double wonAt = 0;
  int challenges = 0;
  int mostItems = 0;

  // What the player had at the win. The model in tools/tables is set from these.
  double weightBonus = 0;
  double coinBonus = 0;
  double pressDamage = 0;
  // The load that the bot expected, over the goal.
  double margin = 0;
  int researchLevels = 0;
  int buildings = 0;
  int mission = 0;

  double seconds() const { return wonAt - beganAt; }
};

struct PlayLog {
  double seconds = 0;
  double tutorialSeconds = 0;
  // In the first hour: the longest time with nothing to buy or claim.
  double longestLull = 0;
  std::vector<BinEntry> bins;
};

// "3:07:45".
std::string ClockText(double seconds);
// Markdown, with a line for each theme.
std::string Summary(const PlayLog& log);
// Tab-separated, with a line for each bin.
std::string BinTable(const PlayLog& log);
// SVG, with a bar for each bin.
std::string BinChart(const PlayLog& log);

}  // namespace gorvik::autoplay
