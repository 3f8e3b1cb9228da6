/*
 * Carries command-line values over into a driver's options, window size and clock. Numbers, sizes
 * and times go through a parser that yields an optional, and Require turns an empty one into an
 * exception with the text to show.
 */
#include "dev/driver_options.h"

#include <stdexcept>

#include "dev/driver.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

constexpr int kLargestSide = 8192;

template <class T>
T Require(const std::optional<T>& value, const std::string& complaint) {
  if (!value) throw std::runtime_error(complaint);
  return *value;
}

// Splits at the first x, so 540x960 gives a width of 540 and a height of 960. Text without an x,
// or a side outside 1 to 8192, gives no size.
std::optional<Vec2> ParseSize(const std::string& text) {
  const size_t cross = text.find('x');
  if (cross == std::string::npos) return std::nullopt;
  const int width = ParseInt(text.substr(0, cross));
  const int height = ParseInt(text.substr(cross + 1));
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return std::nullopt;
  return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

void ApplyOptions(const CommandLine& line, Driver& driver) {
  AppOptions& options = driver.options;
  // The data folder is replaced only when given, so one already set in the driver survives; the
  // next three options are assigned either way.
  if (line.Has("--data")) options.dataFolder = line.Value("--data");
  options.assetFolder = line.Value("--assets");
  options.language = line.Value("--language");
  options.serverUrl = line.Value("--server");
  options.offline = line.Has("--offline");
  if (line.Has("--seed"))
    options.seed = Require(TryParseInt64(line.Value("--seed")), "--seed needs a whole number");
  if (line.Has("--size"))
    driver.windowSize = Require(ParseSize(line.Value("--size")), "--size needs WxH, like 540x960");
  if (line.Has("--now")) {
    options.clock = std::make_shared<Clock>(
        Require(DateTime::TryParse(line.Value("--now")), "--now needs \"MM/dd/yyyy HH:mm:ss\""));
  }
  for (const std::string& pair : line.Values("--remote")) {
    // Only the first equals sign splits the pair, so a=b=c sets remoteConfig.a to b=c.
    const size_t equals = pair.find('=');
    if (equals == std::string::npos) throw std::runtime_error("--remote needs KEY=VALUE");
    options.settings["remoteConfig." + pair.substr(0, equals)] = pair.substr(equals + 1);
  }
}

}  // namespace gorvik
