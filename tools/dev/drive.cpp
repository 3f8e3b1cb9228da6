/*
 * Lets a script play the game through lines of text. ServeCommands splits each line into a word
 * and the rest, and Answer turns the result or the error of Run into one line of JSON. Run looks
 * the word up in kCommands and hands its function a Call, which carries the driver, parses the
 * arguments and collects the answer. RunCommand takes the same path for a single line, but lets
 * errors through to its caller. RunDrive sets up a Driver and serves standard input until it ends
 * or says quit.
 */
#include "dev/drive.h"

#include <cctype>
#include <cmath>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "data/data_manager.h"
#include "dev/driver.h"
#include "dev/driver_options.h"
#include "engine/drawing/pictures.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/physics/physics_space.h"
#include "platform/platform.h"
#include "platform/stand_ins/stand_ins.h"

namespace gorvik {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond any window or sensible absence, and still safe to calculate with.
constexpr double kLargestNumber = 1e10;

// One command being carried out.
struct Call {
  Driver& driver;
  // The line after the command's own word.
  std::string rest;
  // Starts out as a success. A command adds its own fields, and reports failure by throwing
  // instead of changing "ok".
  Json answer{{"ok", true}};

  // Takes the whole rest of the line as numbers and insists on the exact count. With a count of 3,
  // "0 12 30" gives three numbers, while "0 12" throws, and so does a word that is no number.
  std::vector<double> Numbers(size_t count) const {
    std::istringstream words(rest);
    std::vector<double> numbers;
    for (std::string word; words >> word;) {
      const auto number = TryParseDouble(word);
      if (!number || std::abs(*number) > kLargestNumber) throw std::runtime_error("bad number " + word);
      numbers.push_back(*number);
    }
    if (numbers.size() != count) throw std::runtime_error("expected " + ToText(count) + " number(s)");
    return numbers;
  }

  // Indexing is sound because Numbers has thrown unless there is exactly one.
  double Seconds() const {
    const double seconds = Numbers(1)[0];
    if (seconds < 0) throw std::runtime_error("time cannot run backwards");
    return seconds;
  }

  // Returns the rest of the line with its inner spaces, so a name or a typed text may have several
  // words. The reference points into this Call and lasts no longer than it.
  const std::string& Word() const {
    if (rest.empty()) throw std::runtime_error("the command needs an argument");
    return rest;
  }
};

Vec2 Point(double x, double y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

void Tap(Call& call) {
  // The first word decides: "270 480" is a point, and "Play now" is the name of a widget. Without
  // a space, find gives npos and substr takes the whole argument.
  if (!TryParseDouble(call.Word().substr(0, call.rest.find(' ')))) return call.driver.Tap(call.rest);
  const auto numbers = call.Numbers(2);
  call.driver.Tap(Point(numbers[0], numbers[1]));
}

// One body serves down, move and up, which differ only in the Driver method given as kAction. The
// arguments are the finger, then x and y.
template <void (Driver::*kAction)(int, Vec2)>
void Finger(Call& call) {
  const auto numbers = call.Numbers(3);
  (call.driver.*kAction)(ToInt(numbers[0]), Point(numbers[1], numbers[2]));
}

void PressKey(Call& call) {
  static const std::map<std::string, Key> kKeys = {{"back", Key::Back},
                                                   {"up", Key::Up},
                                                   {"down", Key::Down},
                                                   {"left", Key::Left},
                                                   {"right", Key::Right},
                                                   {"w", Key::W},
                                                   {"a", Key::A},
                                                   {"s", Key::S},
                                                   {"d", Key::D},
                                                   {"enter", Key::Enter},
                                                   {"backspace", Key::Backspace}};
  std::string name = call.Word();
  // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
  // the cast to unsigned char.
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (kKeys.contains(name)) return call.driver.PressKey(kKeys.at(name));
  // Another single letter, such as "q", is accepted and costs a frame just as a known key does,
  // while "f1" is an error.
  if (name.size() != 1 || name[0] < 'a' || name[0] > 'z') throw std::runtime_error("unknown key " + name);
  // The game listens to no other letter.
  call.driver.Step();
}

// Writes one entry for each name of a widget, so a widget with two names is listed twice with the
// same rectangle, and one without names is left out.
void DescribeScreen(Call& call) {
  // Indexed by the numeric value of the widget's kind, so the order here must follow that enum.
  constexpr const char* kKinds[] = {"text", "button", "object"};
  Json widgets = Json::array();
  for (const Widget& widget : call.driver.Screen()) {
    const Rect pixels = widget.Pixels();
    Json rect;
    // The order in the answer is left, top, width, height, in whole pixels.
    for (float value : {pixels.min.x, pixels.min.y, pixels.Size().x, pixels.Size().y}) {
      rect.push_back(ToInt(std::round(value)));
    }
    for (const std::string& name : widget.names) {
      widgets.push_back({{"name", name},
                         {"kind", kKinds[static_cast<int>(widget.kind())]},
                         {"rect", rect},
                         {"text", widget.ShownText()},
                         {"reachable", widget.IsReachable()},
                         {"clipped", widget.IsClipped()}});
    }
  }
  call.answer["scene"] = call.driver.engine().sceneName();
  call.answer["widgets"] = std::move(widgets);
}

void ListEvents(Call& call) {
  // ordered_json keeps its members in a vector, so adding another field to the answer while this
  // reference is in use could leave it dangling.
  Json& events = call.answer["events"] = Json::array();
  for (const AnalyticsEvent& event : Platform::current().standIns->journal.TakeEvents()) {
    events.push_back(Json::array({event.name, event.value}));
  }
}

// Works after a quit because Driver::Quit keeps the App and its engine. Once the App has been
// destroyed, engine() throws.
void ReportStats(Call& call) {
  const Engine& engine = call.driver.engine();
  call.answer["nodes"] = engine.CountNodes();
  call.answer["bodies"] = CountBodies(engine.world()) + CountBodies(engine.canvas());
  call.answer["backStack"] = call.driver.BackStackDepth();
  call.answer["missingTexts"] = Data().MissingTexts();
  call.answer["missingPictures"] = engine.pictures().missing();
}

struct Command {
  void (*run)(Call&);
  // It can still be answered after the game has quit by itself.
  bool worksAfterQuit = false;
};

const std::map<std::string, Command> kCommands = {
    {"wait", {[](Call& call) { call.driver.Wait(call.Seconds()); }}},
    {"tap", {Tap}},
    {"down", {Finger<&Driver::Down>}},
    {"move", {Finger<&Driver::Move>}},
    {"up", {Finger<&Driver::Up>}},
    {"key", {PressKey}},
    {"type", {[](Call& call) { call.driver.Type(call.Word()); }}},
    {"away", {[](Call& call) { call.driver.Away(call.Seconds()); }}},
    {"screen", {DescribeScreen}},
    {"record", {[](Call& call) { call.answer["record"] = Json::parse(PlayerToJson(Record())); }, true}},
    {"events", {ListEvents, true}},
    {"stats", {ReportStats, true}},
    {"shot", {[](Call& call) { call.driver.Shot(call.Word()); }}},
    {"quit", {[](Call& call) { call.driver.Quit(); }, true}},
};

// The command's own word, and the rest of its line.
std::pair<std::string, std::string> SplitLine(const std::string& line) {
  // Cuts blanks and a carriage return off the end. In a blank line find_last_not_of gives npos,
  // which wraps to 0 when 1 is added, so both parts come back empty.
  std::istringstream words(line.substr(0, line.find_last_not_of(" \t\r") + 1));
  std::string name;
  std::string rest;
  std::getline(words >> name >> std::ws, rest);
  return {name, rest};
}

// Throws for an unknown word before it asks whether the game still runs, so a misspelt command is
// named as such even after a quit.
Json Run(Driver& driver, const std::string& name, const std::string& rest) {
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw std::runtime_error("unknown command \"" + name + "\"");
  if (driver.HasQuit() && !command->second.worksAfterQuit) throw std::runtime_error("the game has quit");
  Call call{driver, rest};
  command->second.run(call);
  // answer is a member and not a local variable, so without std::move it would be copied.
  return std::move(call.answer);
}

// Fields that a command had added before it threw are lost, since the failure is a new object.
// Exceptions other than std::runtime_error pass through and end the serving.
Json Answer(Driver& driver, const std::string& name, const std::string& rest) {
  try {
    return Run(driver, name, rest);
  } catch (const std::runtime_error& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace

void ServeCommands(Driver& driver, std::istream& commands, std::ostream& answers) {
  for (std::string line; std::getline(commands, line);) {
    const auto [name, rest] = SplitLine(line);
    if (name.empty()) continue;
    // Bytes that are not valid UTF-8 are replaced, because dump would otherwise throw here,
    // outside the try of Answer. std::endl flushes, so a script that waits for each answer before
    // sending more does not hang.
    answers << Answer(driver, name, rest).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    if (name == "quit") break;
  }
  driver.Quit();
}

// The answer is dropped. A blank line is not skipped here as in ServeCommands, but throws as an
// unknown command.
void RunCommand(Driver& driver, const std::string& line) {
  const auto [name, rest] = SplitLine(line);
  Run(driver, name, rest);
}

CommandLine ReadDriveOptions(const Arguments& arguments) {
  return CommandLine(
      arguments, {"--data", "--assets", "--seed", "--language", "--size", "--now", "--server", "--remote"},
      {"--offline"});
}

int RunDrive(const Arguments& arguments) {
  const CommandLine line = ReadDriveOptions(arguments);
  if (!line.Has("--data")) throw std::runtime_error("drive needs --data DIR");
  Driver driver;
  // Replaces the constructor's fixed clock. It comes before ApplyOptions, so that the command line
  // has the last word, and both come before Start, which hands the options to the App.
  driver.options.clock = std::make_shared<Clock>(Clock().UtcNow());
  ApplyOptions(line, driver);
  driver.Start();
  ServeCommands(driver, std::cin, std::cout);
  // As the game does, so that a script can tell.
  return driver.app().lostProgress() ? 1 : 0;
}

}  // namespace gorvik
