/*
 * Turns the command line into a plan, plays it in a child process and reports how that ended. The
 * plan is read before the fork, so a bad option or save throws here and is not taken for a fault
 * of the game. The child plays into a temporary folder under a time limit for each action, and the
 * parent needs only its exit status and the script in that folder to tell how it failed and how to
 * replay it.
 */
#include "dev/monkey/run_monkey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <stdexcept>

#include "data/data_manager.h"
#include "dev/late_game.h"
#include "dev/monkey/monkey.h"
#include "engine/log.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

namespace fs = std::filesystem;

constexpr int kUsualActions = 10'000;
// Real seconds. An action that takes longer has hung.
constexpr unsigned kPatience = 600;
// These are handed on unchanged to every start of the game, and so end up in the replay script
// too.
constexpr const char* kOptionsForDrive[] = {"--assets", "--language", "--size", "--remote"};

struct Plan {
  int seed = 1;
  int actions = kUsualActions;
  // The text of the record to start from, or empty for a new player.
  std::string record;
  DateTime now{2025, 3, 5, 3, 0, 0};
  Arguments driveOptions;
};

int WholeNumber(const CommandLine& line, const std::string& option, int fallback) {
  // Text that is no number turns into -1, so one test refuses both that and negative numbers.
  const int number = line.Has(option) ? ParseInt(line.Value(option), -1) : fallback;
  if (number < 0) throw std::runtime_error(option + " needs a whole number");
  return number;
}

// Boots a game of its own as far as the main screen and takes the record from there. The driver is
// gone again before play begins.
std::string LateRecord(const fs::path& assets) {
  Driver driver;
  driver.options.assetFolder = assets;
  driver.BootToMainScreen(LateGame);
  return PlayerToJson(Record());
}

Plan ReadPlan(const Arguments& arguments) {
  const CommandLine line(arguments,
                         {"--seed", "--actions", "--from", "--assets", "--language", "--size", "--remote"});
  Plan plan;
  plan.seed = WholeNumber(line, "--seed", plan.seed);
  plan.actions = WholeNumber(line, "--actions", plan.actions);
  for (const char* option : kOptionsForDrive) {
    for (const std::string& value : line.Values(option))
      plan.driveOptions.insert(plan.driveOptions.end(), {option, value});
  }
  if (!line.Has("--from")) return plan;

  const std::string from = line.Value("--from");
  plan.record = from == "late" ? LateRecord(line.Value("--assets")) : FileSystem().Read(from).value_or("");
  const std::optional<Player> record = PlayerFromJson(plan.record);
  if (!record || record->IsDamaged()) throw std::runtime_error(from + " is not a saved game");
  // Play goes on from the time of the save, so that the game does not see its clock jump. A date
  // that cannot be parsed leaves the plan's default.
  plan.now = DateTime::TryParse(record->saveDate).value_or(plan.now);
  return plan;
}

int Play(const Plan& plan, const fs::path& folder) {
  RecordedGame game(folder, plan.driveOptions);
  // The save must be in place before the monkey is made, because its constructor already starts
  // the game.
  if (!plan.record.empty()) FileSystem().Write(game.nextData() / "Load.json", plan.record);
  Monkey monkey(game, plan.seed, plan.now);
  // A reference, so the loop and the message of a fault see the counts as they stand at that
  // moment.
  const Monkey::Tally& tally = monkey.tally();
  try {
    while (tally.actions < plan.actions) {
      // Each call replaces the alarm before it, so the limit holds for one action and not for the
      // whole run. If it runs out, SIGALRM ends the process, since nothing here handles it.
      alarm(kPatience);
      monkey.Act();
    }
  } catch (const std::exception& error) {
    throw std::runtime_error("after " + ToText(tally.actions) + " actions, " + error.what());
  }
  for (const std::string& name : monkey.picker().namesPicked()) LogInfo("touched " + name);
  std::cout << "Seed " << plan.seed << ": " << tally.actions << " actions on "
            << monkey.picker().namesPicked().size() << " controls, " << tally.starts << " starts, "
            << tally.sales << " ways back to a sale, no fault." << std::endl;
  return 0;
}

void ReportFailure(const Plan& plan, const fs::path& folder, int status) {
  const fs::path script = RecordedGame::ScriptIn(folder);
  // Only death by the alarm counts as a hang. Any other signal or a non-zero exit code is a
  // failure.
  const bool hung = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
  std::cout << FileSystem().Read(script).value_or("") << "\nSeed " << plan.seed
            << (hung ? " hung" : " failed") << ". The script above replays it from the last start: sh "
            << script.string() << std::endl;
}

}  // namespace

// A child process plays, so that this one is left to report even a sanitizer's abort or a hang.
int RunMonkey(const Arguments& arguments) {
  const Plan plan = ReadPlan(arguments);
  TempFolder folder;
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  // After the fork each process has its own copy of the folder object, so calling Keep here does
  // not affect the parent's, which calls it separately on failure.
  if (child == 0) return Play(plan, folder.Keep());

  int status = 0;
  // A status of zero means that the child exited by itself with code 0. Everything else, a failed
  // wait included, is reported.
  if (waitpid(child, &status, 0) == child && status == 0) return 0;
  ReportFailure(plan, folder.Keep(), status);
  return 1;
}

}  // namespace gorvik
