#pragma once

#include <functional>

#include "dev/autoplay/habits.h"
#include "dev/driver.h"

namespace gorvik {

class Component;
class ContentsBar;
class Node;
class RowRecycler;

namespace autoplay {

// The hands of the bot. It finds a widget through the field that holds it, which is much quicker than by
// name, and then touches it as the driver does. A widget that stays out of reach throws std::runtime_error.
class Bot {
 public:
  Bot(Driver& driver, const Habits& itsHabits) : game(driver), habits(itsHabits) {}

  bool Reaches(const Node& widget) const;
  // Scrolls to the widget, waits until it stands still, and taps it.
  void Tap(const Component& widget);
  void TapAndWatchVideo(const Component& button);
  // Taps or holds a button until the number that it raises has reached the goal, or stops rising.
  void Raise(const Component& button, const std::function<int()>& number, int goal);
  // Does nothing if the interface lies over the field.
  void TapField();

  // Drags a list of recycled rows until the row is in the middle of the view, as far as the list allows.
  void ScrollToRow(const RowRecycler& list, int row);
  // Opens a page of the bottom menu and, if it leafs through themes, turns it to this one.
  void OpenPage(int page, int themeId = 0);
  const ContentsBar& ShowRow(int page, int row);
  void OpenFromTechHub(const Component& entry);

  // Answers what has come up unasked, and says whether there was anything.
  bool Dismiss();
  // Closes every page.
  void ReturnToField();

  Driver& game;
  const Habits habits;

 private:
  Vec2 Approach(const Node& widget);
  void LeafTo(const int& shownTheme, int themeId, const Component& left, const Component& right);
};

}  // namespace autoplay
}  // namespace gorvik
