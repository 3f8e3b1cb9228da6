#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "dev/temp_folder.h"
#include "dev/widgets.h"
#include "engine/input.h"

namespace gorvik {

class Renderer;
struct Player;

using RecordEdit = std::function<void(Player&)>;

// Plays the real game by touch, with no display and on a virtual clock. Points are window pixels from the top
// left. Whatever cannot be done (a hidden widget, a wait that runs out) throws std::runtime_error saying why.
class Driver {
 public:
  static constexpr double kPatience = 30;
  static constexpr int kMostDrags = 300;

  // The clock starts on a Wednesday, and the data folder is a temporary one.
  Driver();
  ~Driver();

  // Both are read at every start.
  AppOptions options;
  Vec2 windowSize{540, 960};
  // Whoever wants to time or draw every frame puts a wrapper here.
  std::function<void(App&)> runFrame = &App::Step;

  // Starts the game and runs its first frame. `edit` changes the stored record before that frame.
  void Start(const RecordEdit& edit = {});
  // Starts with the cut scene and the tutorial finished, then goes on as EnterMainScreen does.
  void BootToMainScreen(const RecordEdit& edit = {});
  // From a start, taps through the title page and closes the popups that greet the player.
  void EnterMainScreen(bool closePopups = true);
  // As closing the window. The record can still be read.
  void Quit();
  // Quits, lets time pass and starts again on the same data folder.
  void Restart(double secondsClosed = 0);
  // Ends the game without a word, as a crash would.
  void Kill();
  bool HasQuit() const { return !app_ || app_->hasQuit(); }
  App& app() const;
  Engine& engine() const { return app().engine(); }

  void Step(int frames = 1);
  void Wait(double seconds);
  void WaitUntil(const std::function<bool()>& condition, double patience = kPatience);
  void WaitUntilVisible(const std::string& name, double patience = kPatience);
  void WaitUntilHidden(const std::string& name, double patience = kPatience);
  // Loses focus, lets the time pass with the game stopped, and regains it.
  void Away(double seconds);

  // Each takes one frame.
  void Down(int finger, Vec2 point);
  void Move(int finger, Vec2 point);
  void Up(int finger, Vec2 point);
  void PressKey(Key key);
  void Type(const std::string& text);

  // By name, these take the first visible widget that a touch would reach.
  void Tap(const std::string& name) { Tap(PointToTouch(name)); }
  void Tap(Vec2 point) { Hold(point, 0); }
  // A tap whose press and release reach the game in the same frame, as a quick click of a mouse does.
  void Click(const std::string& name) { Click(PointToTouch(name)); }
  void Click(Vec2 point);
  void Hold(const std::string& name, double seconds) { Hold(PointToTouch(name), seconds); }
  void Hold(Vec2 point, double seconds);
  // Taps the label that reads exactly so.
  void TapText(const std::string& text);
  // Waits for the widget to appear and stand still, then taps it.
  void TapWhenReady(const std::string& name, double patience = kPatience);
  // After a tap on a video button: sits through the video and returns once its reward has been given.
  void WatchVideo();
  // Lifts the finger while it still moves, so a list coasts on.
  void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
  // Moves a list by so much, or as far as one drag goes, and leaves it at rest.
  void DragList(const Node& view, Vec2 canvasDelta);
  // Drags the list around the widget until the widget can be touched.
  void ScrollTo(const std::string& name);
  // For lists that make their rows as they go: drags `list` down to its end, then up, until `found`.
  void ScrollUntil(const std::string& list, const std::function<bool()>& found);

  // Every visible widget, or those that answer to a name, from back to front.
  std::vector<Widget> Screen() const;
  std::vector<Widget> FindAll(const std::string& name) const;
  Widget Find(const std::string& name) const;
  bool IsVisible(const std::string& name) const { return !FindAll(name).empty(); }
  bool IsReachable(const std::string& name) const { return FindReachable(name).has_value(); }
  std::string TextOf(const std::string& name) const { return Find(name).ShownText(); }
  // Some visible label contains this.
  bool ShowsText(const std::string& text) const;

  // How many pages the back key could close.
  int BackStackDepth() const;
  Renderer& renderer();
  void Shot(const std::filesystem::path& file);

 private:
  std::optional<Widget> FindReachable(const std::string& name) const;
  Vec2 PointToTouch(const std::string& name) const;
  void WaitFor(const std::string& what, const std::function<bool()>& condition, double patience, int stride);
  void Slide(Vec2 from, Vec2 to, double seconds);
  void CloseGreetings();

  TempFolder scratch_;
  std::unique_ptr<App> app_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace gorvik
