/*
 * Lets a bot play the game from the command line and reports how long the bins took to win.
 * RunAutoplay reads the options, starts the game fresh or from a saved record, and hands it to an
 * Autoplayer, whose callbacks print progress and write files as it plays. The run ends after the
 * given hours, at the given theme or when no bin is left.
 */
#include "dev/autoplay/autoplay.h"

#include <cmath>
#include <iostream>
#include <stdexcept>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "dev/autoplay/autoplayer.h"
#include "dev/driver_options.h"
#include "engine/format.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

using namespace autoplay;
using Path = std::filesystem::path;

constexpr double kDefaultHours = 50;

// The bot's data folder is thrown away, so the autosave need not wait for the disk.
class UnsyncedFiles : public FileSystem {
 public:
  bool Sync(const Path&) override { return true; }
};

double NumberOption(const CommandLine& line, const std::string& name, double usual) {
  const double number = line.Has(name) ? ParseDouble(line.Value(name)) : usual;
  // Written as a negation so that NaN is refused along with zero and negative numbers.
  if (!(number > 0)) throw std::runtime_error(name + " needs a number above 0");
  return number;
}

void StartFrom(Driver& game, const Path& file) {
  const std::optional<Player> stored = PlayerFromJson(FileSystem().Read(file).value_or(""));
  if (!stored || stored->IsDamaged()) throw std::runtime_error(file.string() + " is no record");
  // The clock is set back to the moment of saving before the game starts, so the time since then
  // does not count as time away. A date that cannot be parsed leaves the clock as it was.
  if (const auto savedAt = DateTime::TryParse(stored->saveDate))
    game.options.clock = std::make_shared<Clock>(*savedAt);
  game.Start([&](Player& record) { record = *stored; });
}

void Write(const Path& file, const std::string& content) {
  if (!FileSystem().Write(file, content)) throw std::runtime_error("cannot write " + file.string());
}

void WriteReport(const PlayLog& log, const Path& folder) {
  Write(folder / "summary.md", Summary(log));
  Write(folder / "bins.tsv", BinTable(log));
  Write(folder / "bins.svg", BinChart(log));
}

}  // namespace

int RunAutoplay(const Arguments& arguments) {
  const CommandLine line(arguments,
                         {"--hours", "--theme", "--seed", "--from", "--out", "--without", "--assets"});
  const double hours = NumberOption(line, "--hours", kDefaultHours);
  // Without the option the limit is infinite, so no count of themes reaches it.
  const double lastTheme = NumberOption(line, "--theme", HUGE_VAL);
  Habits habits;
  for (const std::string& name : line.Values("--without")) habits.GiveUp(name);
  const Path out = line.Value("--out");
  if (!out.empty()) std::filesystem::create_directories(out);

  Driver game;
  ApplyOptions(line, game);
  game.options.fileSystem = std::make_shared<UnsyncedFiles>();
  if (line.Has("--from")) {
    StartFrom(game, line.Value("--from"));
  } else {
    game.Start();
  }

  Autoplayer player(game, habits);
  player.onMishap = [&](const std::string& what) {
    std::cout << ClockText(player.log().seconds) << "  gave up a chore: " << what << std::endl;
  };
  player.onBinWon = [&](const BinEntry& bin) {
    std::cout << Format("{0}  theme {1}: won bin {2} after {3:F1} min", ClockText(bin.wonAt), bin.theme,
                        bin.binId, bin.seconds() / 60)
              << std::endl;
    if (out.empty()) return;
    // Rewriting the report after every win leaves the results so far on disk if a long run breaks
    // off.
    WriteReport(player.log(), out);
    const int theme = Count(Record().unlocked_Theme);
    // A win that opened a further theme also saves the record, as a starting point for --from.
    // Winning in theme 2 with 3 themes then unlocked writes theme-03.json.
    if (theme > bin.theme) Write(out / Format("theme-{0:D2}.json", theme), PlayerToJson(Record()));
  };
  try {
    player.Play(hours * DateTime::kSecondsPerHour,
                [&] { return Count(Record().unlocked_Theme) >= lastTheme; });
  } catch (const std::runtime_error&) {
    // The picture is taken while the game still shows the screen it failed on, and then the same
    // exception goes on to the caller.
    if (!out.empty()) game.Shot(out / "stuck.png");
    throw;
  }

  std::cout << '\n' << Summary(player.log());
  if (out.empty()) return 0;
  WriteReport(player.log(), out);
  Write(out / "last.json", PlayerToJson(Record()));
  return 0;
}

}  // namespace gorvik
