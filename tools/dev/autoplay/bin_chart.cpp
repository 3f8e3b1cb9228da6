/*
 * Draws the play log as one SVG picture with a bar for each bin, in the order of the log, as high
 * as the time the bin took. The slowest bin fixes the vertical scale first; then the grid, the
 * theme numbers and the bars are appended in turn, and later shapes paint over earlier ones. The
 * text is returned, not saved.
 */
#include <algorithm>
#include <cmath>

#include "dev/autoplay/play_log.h"
#include "engine/format.h"

namespace gorvik::autoplay {
namespace {

constexpr double kMargin = 50;
constexpr double kBarPitch = 10;
constexpr double kLeastWidth = 600;
constexpr double kPlotHeight = 320;
constexpr double kBaseline = kMargin + kPlotHeight;
constexpr int kGridLines = 5;
// Themes take turns. The darker part of a bar is the wait for the required level.
constexpr const char* kLightColors[] = {"#8fc3f5", "#f7c78a"};
constexpr const char* kDarkColors[] = {"#2f7fd1", "#d9822b"};

std::string Label(double x, double y, const std::string& text, const char* anchor) {
  return Format("<text x='{0:F1}' y='{1:F1}' text-anchor='{2}'>{3}</text>\n", x, y, anchor, text);
}

std::string Bar(double x, double height, const char* color) {
  // SVG counts y downwards, so the top edge of a bar is the baseline minus its height. Bars are 8
  // wide at a pitch of 10, which leaves a gap of 2.
  return Format("<rect x='{0:F1}' y='{1:F1}' width='{2}' height='{3:F1}' fill='{4}'/>\n", x,
                kBaseline - height, kBarPitch - 2, height, color);
}

}  // namespace

std::string BinChart(const PlayLog& log) {
  // Starting from 1 instead of 0 keeps the scale finite for an empty log, as the division below
  // then rounds up to one minute a line.
  double slowest = 1;
  for (const BinEntry& bin : log.bins) slowest = std::max(slowest, bin.seconds());
  // A slowest bin of 1000 seconds gives 1000 / 60 / 5 = 3.3, rounded up to 4 minutes a line. The
  // top line then stands for 20 minutes, and a second is 320 / 1200 of a unit high.
  const double minutesPerLine = std::ceil(slowest / 60 / kGridLines);
  const double heightPerSecond = kPlotHeight / (minutesPerLine * kGridLines * 60);
  const double width = std::max(kLeastWidth, 2 * kMargin + kBarPitch * static_cast<double>(log.bins.size()));

  std::string svg = Format(
      "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' font-family='sans-serif' "
      "font-size='13'>\n"
      "<rect width='100%' height='100%' fill='white'/>\n",
      width, kBaseline + kMargin);
  svg +=
      Label(kMargin, kMargin / 2, "Minutes to each bin, by theme (dark: until the required level)", "start");
  for (int line = 0; line <= kGridLines; ++line) {
    const double y = kBaseline - kPlotHeight * line / kGridLines;
    svg += Format("<path d='M{0} {1}H{2}' stroke='#ddd'/>\n", kMargin, y, width - kMargin);
    svg += Label(kMargin - 8, y + 4, Format("{0}", minutesPerLine * line), "end");
  }
  double x = kMargin;
  int theme = 0;
  for (const BinEntry& bin : log.bins) {
    if (bin.theme != theme) svg += Label(x, kBaseline + 20, Format("{0}", bin.theme), "start");
    theme = bin.theme;
    // The light bar has to come first: the dark one stands on the same baseline and covers its
    // lower part.
    svg += Bar(x, bin.seconds() * heightPerSecond, kLightColors[theme % 2]);
    svg += Bar(x, (bin.levelReachedAt - bin.beganAt) * heightPerSecond, kDarkColors[theme % 2]);
    x += kBarPitch;
  }
  return svg + "</svg>\n";
}

}  // namespace gorvik::autoplay
