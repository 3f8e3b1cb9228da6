/*
 * Runs the game's App frame by frame for tests and scripts. Start builds the App from the options,
 * and Step is where frames are run, so waits advance the game through it until a condition holds
 * or patience runs out. The searches share Screen, which lists the widgets afresh on each call, so
 * a result describes the moment it was taken. Quit leaves the App readable, while Kill destroys
 * it.
 */
#include "dev/driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "data/data_manager.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/rendering/renderer.h"
#include "platform/platform.h"

namespace gorvik {
namespace {

// Listing the widgets costs more than a frame does, so waits look only this often.
constexpr int kFramesBetweenLooks = 3;

}  // namespace

Driver::Driver() {
  options.dataFolder = scratch_.path;
  options.clock = std::make_shared<Clock>(DateTime(2025, 3, 5, 3, 0, 0));
}

// Defined here because the header only declares Renderer, and unique_ptr needs the complete type
// to delete it.
Driver::~Driver() = default;

void Driver::Start(const RecordEdit& edit) {
  // Destroys the old App before the next one is built. The assignment below alone would construct
  // the new one while the old still existed.
  Kill();
  app_ = std::make_unique<App>(options);
  engine().SetWindowSize(windowSize);
  // Only a shot draws, and whoever draws every frame says so in `runFrame`.
  engine().drawsFrames = false;
  if (edit) {
    edit(Record());
    Data().OnStart();
    Data().SaveData();
  }
  Step();
}

void Driver::Quit() {
  if (app_) app_->Quit();
}

// Quit comes before Kill so that the game ends in order and not as in a crash. The clock moves
// while no App exists, and the next one gets the same clock through the options.
void Driver::Restart(double secondsClosed) {
  Quit();
  Kill();
  options.clock->Advance(secondsClosed);
  Start();
}

void Driver::Kill() {
  // The renderer was built on the engine of the App, so it has to go first.
  renderer_.reset();
  app_.reset();
}

App& Driver::app() const {
  if (!app_) throw std::runtime_error("the game has not been started");
  return *app_;
}

// Stops early once the game has quit, so fewer frames may run than asked for.
void Driver::Step(int frames) {
  for (int frame = 0; frame < frames && !app().hasQuit(); ++frame) runFrame(*app_);
}

void Driver::Wait(double seconds) {
  Step(ToInt(std::round(seconds * kFramesPerSecond)));
}

void Driver::WaitFor(const std::string& what, const std::function<bool()>& condition, double patience,
                     int stride) {
  const double deadline = engine().time() + patience;
  // The condition is tested before the deadline, so one that already holds costs no frame, and one
  // that comes true in the last stride still counts. Patience is measured in the engine's time.
  while (!condition()) {
    if (HasQuit()) throw std::runtime_error("the game quit during the wait for " + what);
    if (engine().time() >= deadline) {
      throw std::runtime_error("waited " + ToText(patience) + " s in vain for " + what);
    }
    Step(stride);
  }
}

void Driver::WaitUntil(const std::function<bool()>& condition, double patience) {
  WaitFor("a condition", condition, patience, 1);
}

void Driver::WaitUntilVisible(const std::string& name, double patience) {
  WaitFor(
      name + " to show", [&] { return IsVisible(name); }, patience, kFramesBetweenLooks);
}

void Driver::WaitUntilHidden(const std::string& name, double patience) {
  WaitFor(
      name + " to hide", [&] { return !IsVisible(name); }, patience, kFramesBetweenLooks);
}

void Driver::TapWhenReady(const std::string& name, double patience) {
  std::optional<Vec2> lastSeen;
  // Needs two looks in a row with the widget in reach and its centre moved by less than 2. Centres
  // at 100, 104 and 105 pass at the third look. Losing sight of it clears lastSeen, and the
  // comparison starts over.
  const auto standsStill = [&] {
    const auto widget = FindReachable(name);
    const auto before = std::exchange(lastSeen, widget ? std::optional(widget->area.Center()) : std::nullopt);
    return before && lastSeen && (*before - *lastSeen).Length() < 2;
  };
  WaitFor(name + " to come within reach", standsStill, patience, kFramesBetweenLooks);
  Tap(name);
}

void Driver::Away(double seconds) {
  app().SetFocus(false);
  app_->platform().Pump();
  // No frame runs between losing and regaining focus, so the game meets the absence as a single
  // jump of the clock.
  options.clock->Advance(seconds);
  app_->SetFocus(true);
}

std::vector<Widget> Driver::Screen() const {
  if (!app_) return {};
  std::vector<Widget> widgets = ListWidgets();
  std::erase_if(widgets, [](const Widget& widget) { return !widget.inView; });
  return widgets;
}

std::vector<Widget> Driver::FindAll(const std::string& name) const {
  std::vector<Widget> widgets = Screen();
  std::erase_if(widgets, [&](const Widget& widget) { return !widget.AnswersTo(name); });
  return widgets;
}

// Takes the first match even if a touch could not reach it, unlike FindReachable.
Widget Driver::Find(const std::string& name) const {
  const std::vector<Widget> matches = FindAll(name);
  if (matches.empty()) throw std::runtime_error(name + " is not visible");
  return matches.front();
}

std::optional<Widget> Driver::FindReachable(const std::string& name) const {
  for (const Widget& widget : FindAll(name)) {
    if (widget.IsReachable()) return widget;
  }
  return std::nullopt;
}

bool Driver::ShowsText(const std::string& text) const {
  return std::ranges::any_of(Screen(), [&](const Widget& widget) {
    return widget.Label() && widget.ShownText().find(text) != std::string::npos;
  });
}

Renderer& Driver::renderer() {
  // Built at the first shot and kept until Kill, so a restarted game gets a renderer for its new
  // engine.
  if (!renderer_) renderer_ = std::make_unique<Renderer>(engine());
  return *renderer_;
}

void Driver::Shot(const std::filesystem::path& file) {
  if (!renderer().Capture().SavePng(file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace gorvik
