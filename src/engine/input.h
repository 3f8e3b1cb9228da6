#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/object.h"

namespace gorvik {

class Node;
class PointerTrigger;

enum class Key { Back, Up, Down, Left, Right, W, A, S, D, Backspace, Enter };

// One finger, or the mouse while its button is down. Positions are in canvas units.
struct Touch {
  int finger = 0;
  Vec2 position;
  // The way it moved in this frame.
  Vec2 delta;
  bool began = false;
  // A lifted finger is still listed for the frame in which it was lifted.
  bool ended = false;
  // It came down on a widget rather than on the play field.
  bool overInterface = false;
  // No two touches share one.
  int serial = 0;
};

// What a touch at some point would land on.
struct Hit {
  // The topmost node that takes touches; none over the play field.
  Node* node = nullptr;
  // The trigger that would be pressed; none when a cover or a plain image takes the touch.
  PointerTrigger* trigger = nullptr;
};

Hit HitTest(Node& canvas, Vec2 point);

// Queues what the window or the test driver reports, and hands it to the widgets when the next frame begins.
class Input {
 public:
  static Input& current();

  void FingerDown(int finger, Vec2 position) { queue_.push_back({Event::Kind::Down, finger, position}); }
  void FingerMove(int finger, Vec2 position) { queue_.push_back({Event::Kind::Move, finger, position}); }
  void FingerUp(int finger, Vec2 position) { queue_.push_back({Event::Kind::Up, finger, position}); }
  // Positive notches turn away from the player.
  void Wheel(Vec2 position, float notches) { queue_.push_back({Event::Kind::Wheel, 0, position, notches}); }
  void PressKey(Key key) { queuedKeys_.push_back(key); }
  void Type(const std::string& text) { queuedText_ += text; }
  // Lifts every finger without a click, as when the window loses focus.
  void CancelTouches() { queue_.push_back({Event::Kind::Cancel}); }

  // In the order in which they came down.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Where the first finger is, or last was.
  Vec2 pointerPosition() const { return pointerPosition_; }
  bool KeyDown(Key key) const;
  const std::string& typedText() const { return typedText_; }
  // Counts the frames begun.
  long frame() const { return frame_; }

  void BeginFrame(Node& canvas);

 private:
  struct Event {
    enum class Kind { Down, Move, Up, Wheel, Cancel };

    Kind kind;
    int finger = 0;
    Vec2 position;
    float notches = 0;
  };

  // The widgets that one finger is dealing with.
  struct Grip {
    int finger = 0;
    Vec2 start;
    Vec2 position;
    Ref<PointerTrigger> pressed;
    Ref<PointerTrigger> hovered;
    Ref<PointerTrigger> draggable;
    bool dragging = false;
  };

  void Down(Node& canvas, const Event& event);
  void Move(Node& canvas, const Event& event);
  void Up(Node& canvas, int finger, bool mayClick);
  void Hover(Grip& grip, PointerTrigger* trigger);
  Grip* FindGrip(int finger);
  Touch* FindTouch(int finger);

  std::vector<Event> queue_;
  std::vector<Key> queuedKeys_;
  std::string queuedText_;
  std::vector<Grip> grips_;
  std::vector<Touch> touches_;
  std::vector<Key> keys_;
  std::string typedText_;
  Vec2 pointerPosition_;
  long frame_ = 0;
  int lastSerial_ = 0;
};

// The first finger, for a reader that takes touches only while it is live, as a board does while its page is
// open and uncovered. A touch counts only if the reader saw it come down and looked at it in every frame
// since: one that came down before, or went on while the reader was away, might have been meant for something
// else.
class TouchFollower {
 public:
  // Call in each frame in which the reader is live. Returns the first finger while it is followed.
  const Touch* Follow();
  // Lets go of every finger down now, even one that came down in this frame, so that none of them counts: the
  // tap that opened the reader was meant for something else.
  void LetGo();
  // Where the followed touch came down.
  Vec2 start() const { return start_; }

 private:
  int serial_ = 0;
  // No touch up to this one is followed.
  int lastIgnored_ = 0;
  Vec2 start_;
  long lastFrame_ = -1;
};

}  // namespace gorvik
