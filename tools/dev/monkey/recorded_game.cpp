/*
 * Runs the game on a working copy of its data and writes each command to a shell script before
 * carrying it out. Three folders carry the data along: next is what the coming start will use,
 * start keeps that state untouched for the replay, and live is what the running game writes to.
 * Stopping fills next again, so every Start after the first needs a Stop before it.
 */
#include "dev/monkey/recorded_game.h"

#include "dev/drive.h"
#include "dev/driver_options.h"
#include "dev/monkey/crash_copy.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

namespace fs = std::filesystem;

// The old folder goes first, since copying over it would leave behind files that the model does
// not have.
void ReplaceFolder(const fs::path& folder, const fs::path& model) {
  fs::remove_all(folder);
  fs::copy(model, folder, fs::copy_options::recursive);
}

// Nothing is special to the shell within single quotes but the quote itself, which has to close
// them, be escaped and open them again: it's becomes 'it'\''s'.
std::string ForShell(const std::string& word) {
  std::string quoted = "'";
  for (const char letter : word) quoted += letter == '\'' ? "'\\''" : std::string(1, letter);
  return quoted + "'";
}

std::string PointText(Vec2 point) {
  return ToText(ToInt(point.x)) + " " + ToText(ToInt(point.y));
}

}  // namespace

RecordedGame::RecordedGame(const fs::path& folder, Arguments options)
    : folder_(folder), next_(folder / "next"), live_(folder / "live"), options_(std::move(options)) {
  fs::create_directories(next_);
}

void RecordedGame::Start(const DateTime& now, int seed) {
  ReplaceFolder(folder_ / "start", next_);
  ReplaceFolder(live_, next_);
  Arguments options = options_;
  options.insert(options.end(), {"--now", now.ToText(), "--seed", ToText(seed)});
  BeginScript(options);
  driver_.emplace();
  // The driver gets its options from the same words that the script holds, so the run and its
  // replay start alike. Only the data folder differs, as the replay makes its own copy.
  ApplyOptions(ReadDriveOptions(options), *driver_);
  driver_->options.dataFolder = live_;
  driver_->Start();
}

// The commands are the rest of the file, so the script is complete after each of them.
void RecordedGame::BeginScript(const Arguments& options) {
  const std::string data = ForShell(folder_ / "replay");
  script_ = std::ofstream(ScriptIn(folder_));
  // The script feeds itself to the game. Its first three lines are this copy, the command that
  // starts the game and the exit; sed removes them and passes on the rest, while the exit keeps
  // the shell from running the game's commands as its own.
  script_ << "rm -rf " << data << " && cp -r " << ForShell(folder_ / "start") << ' ' << data << '\n'
          << "sed 1,3d \"$0\" | \"${GORVIK_DEV:-" << fs::read_symlink("/proc/self/exe").string()
          << "}\" drive --data " << data;
  for (const std::string& word : options) script_ << ' ' << (word.starts_with("--") ? word : ForShell(word));
  script_ << "\nexit" << std::endl;
}

void RecordedGame::Stop(bool crash) {
  // The copy must come before the quit, during which the game could still save. Without a crash,
  // the folder is copied only once the driver is gone, to include what it wrote last.
  if (crash) CopyAsACrashWouldLeave(live_, next_);
  Do("quit");
  driver_.reset();
  if (!crash) ReplaceFolder(next_, live_);
}

void RecordedGame::Do(const std::string& command) {
  if (driver_->HasQuit()) return;
  // std::endl flushes the line, so it has left this process before the command can bring it down.
  script_ << command << std::endl;
  RunCommand(*driver_, command);
}

void RecordedGame::Finger(const std::string& verb, int finger, Vec2 point) {
  Do(verb + " " + ToText(finger) + " " + PointText(point));
}

void RecordedGame::Tap(Vec2 point) {
  Do("tap " + PointText(point));
}

void RecordedGame::Wait(double seconds) {
  // The game is given the rounded text, not the exact number, so a replay waits just as long.
  Do("wait " + ToFixedText(seconds, 2));
}

void RecordedGame::Slide(int finger, Vec2 from, Vec2 to, int frames) {
  Finger("down", finger, from);
  for (int frame = 1; frame <= frames; ++frame)
    Finger("move", finger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  Finger("up", finger, to);
}

}  // namespace gorvik
