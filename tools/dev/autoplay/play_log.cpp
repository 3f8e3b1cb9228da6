/*
 * Turns the log of a run into text: Summary gives a Markdown table with a line for each theme,
 * BinTable a tab-separated one with a line for each bin. Both write times of day-long runs through
 * ClockText and take the bins in the order of the log.
 */
#include "dev/autoplay/play_log.h"

#include <algorithm>
#include <map>

#include "engine/format.h"
#include "engine/numbers.h"

namespace gorvik::autoplay {
namespace {

// Takes a copy, since it sorts. Four values give the mean of those at 1 and 2, while five use the
// one at 2 twice. There must be at least one value.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

// Needs at least one bin. The last win is that of the last entry, so the entries must be in the
// order they were won.
std::string ThemeLine(const std::vector<BinEntry>& bins) {
  std::vector<double> minutes;
  int challenges = 0;
  int mostItems = 0;
  for (const BinEntry& bin : bins) {
    minutes.push_back(bin.seconds() / 60);
    challenges += bin.challenges;
    mostItems = std::max(mostItems, bin.mostItems);
  }
  const double slowest = std::ranges::max(minutes);
  return Format("| {0} | {1} | {2} | {3:F1} | {4:F1} | {5:F2} | {6} | {7} |\n", bins.front().theme,
                ClockText(bins.back().wonAt), bins.size(), Median(minutes), slowest,
                slowest / Median(minutes), challenges, mostItems);
}

}  // namespace

std::string ClockText(double seconds) {
  // 11265 seconds give 3 hours, 187 % 60 = 7 minutes and 45 seconds. Hours run on past 24.
  const int whole = ToInt(seconds);
  return Format("{0}:{1:D2}:{2:D2}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string Summary(const PlayLog& log) {
  std::string text = Format("Played {0}. Tutorial: {1}. Longest lull of the first hour: {2:F0} s.\n\n",
                            ClockText(log.seconds), ClockText(log.tutorialSeconds), log.longestLull);
  text += "| theme | last win | bins | median min | slowest min | ratio | challenges | most items |\n";
  text += "|---|---|---|---|---|---|---|---|\n";
  // The map sorts the themes, and a theme gets its entry along with its first bin, so no group is
  // empty.
  std::map<int, std::vector<BinEntry>> byTheme;
  for (const BinEntry& bin : log.bins) byTheme[bin.theme].push_back(bin);
  for (const auto& [theme, bins] : byTheme) text += ThemeLine(bins);
  return text;
}

std::string BinTable(const PlayLog& log) {
  // The fourteen headings must stay in step with the placeholders and arguments below.
  std::string text =
      "bin\ttheme\twon at\tminutes\tminutes to level\tchallenges\tmost items\tmargin\tweight bonus\tcoin "
      "bonus\t"
      "press damage\tresearch levels\tbuildings\tmission\n";
  for (const BinEntry& bin : log.bins) {
    text += Format(
        "{0}\t{1}\t{2}\t{3:F1}\t{4:F1}\t{5}\t{6}\t{7:F2}\t{8:F2}\t{9:F2}\t{10:F0}\t{11}\t{12}\t{13}\n",
        bin.binId, bin.theme, ClockText(bin.wonAt), bin.seconds() / 60,
        (bin.levelReachedAt - bin.beganAt) / 60, bin.challenges, bin.mostItems, bin.margin, bin.weightBonus,
        bin.coinBonus, bin.pressDamage, bin.researchLevels, bin.buildings, bin.mission);
  }
  return text;
}

}  // namespace gorvik::autoplay
