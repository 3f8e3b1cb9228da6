/*
 * Runs the development program: the first argument picks a tool and the rest go to it. The table
 * of subcommands serves both the lookup and the help text, so a new tool needs just one more row.
 * Dispatch returns the exit code and throws on an unknown name, inside the call that RunProgram
 * makes.
 */
#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "dev/autoplay/autoplay.h"
#include "dev/bench/bench.h"
#include "dev/check_assets/check_assets.h"
#include "dev/drive.h"
#include "dev/gallery/gallery.h"
#include "dev/monkey/run_monkey.h"

namespace gorvik {
namespace {

// One row of the table. The result of run becomes the program's exit code, while options and
// purpose are only printed in the help.
struct Subcommand {
  std::string_view name;
  int (*run)(const Arguments&);
  std::string_view options;
  std::string_view purpose;
};

constexpr Subcommand kSubcommands[] = {
    {"drive", RunDrive,
     "--data DIR [--assets DIR] [--seed N] [--language CODE] [--size WxH]\n"
     "    [--now \"MM/dd/yyyy HH:mm:ss\"] [--server URL] [--offline] [--remote KEY=VALUE]...",
     "Plays by the commands on standard input and answers each with a line of JSON."},
    {"check-assets", RunCheckAssets, "[--assets DIR]",
     "Names every broken rule and dangling id, text, picture or sound."},
    {"gallery", RunGallery, "--out DIR [--assets DIR] [--language CODE] [--size WxH] [--only PREFIX]",
     "Writes a PNG of every page and popup, and reports what is missing, clipped or overlapping."},
    {"monkey", RunMonkey,
     "[--seed N] [--actions N] [--from RECORD|late]\n"
     "    [--assets DIR] [--language CODE] [--size WxH] [--remote KEY=VALUE]...",
     "Plays at random and checks the record after every action. A failure prints a script that replays it."},
    {"autoplay", RunAutoplay,
     "[--hours N] [--theme N] [--seed N] [--from RECORD] [--out DIR] [--assets DIR]\n"
     "    [--without pressing|bin-upgrades|vehicles|equipment|research|real-estate|videos]...",
     "Plays by touch until the last bin, the hour or the theme, and reports the time to each bin."},
    {"bench", RunBench, "[--benchmark_filter=REGEX]", "Runs the benchmarks."},
};

int Dispatch(const Arguments& arguments) {
  // --help counts wherever it stands, so "drive --help" lists all the subcommands and does not run
  // drive.
  if (arguments.empty() || std::ranges::count(arguments, "--help") > 0) {
    for (const Subcommand& subcommand : kSubcommands) {
      std::cout << "gorvik-dev " << subcommand.name << ' ' << subcommand.options << "\n  "
                << subcommand.purpose << "\n\n";
    }
    // Asking for help is a success; giving no command prints the same text but exits with 1.
    return arguments.empty() ? 1 : 0;
  }
  // front() needs a non-empty list, which the return above ensures. The search compares names
  // exactly, so a shortened name is not found.
  const auto* subcommand = std::ranges::find(kSubcommands, arguments.front(), &Subcommand::name);
  if (subcommand == std::end(kSubcommands)) {
    throw std::runtime_error("unknown command " + arguments.front() + " (try --help)");
  }
  // The subcommand's own name is dropped: "monkey --seed 7" passes on "--seed" and "7", and
  // "bench" alone passes an empty list.
  return subcommand->run({arguments.begin() + 1, arguments.end()});
}

}  // namespace
}  // namespace gorvik

int main(int argc, char** argv) {
  // Skips argv[0], the program's name. With nothing after it the range is empty and Dispatch
  // prints the help.
  return gorvik::RunProgram("gorvik-dev", [&] { return gorvik::Dispatch({argv + 1, argv + argc}); });
}
