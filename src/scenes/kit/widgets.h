#pragma once

#include <string>
#include <vector>

#include "scenes/kit/buttons.h"

namespace gorvik {
class TextField;
}

namespace gorvik::kit {

// The red notice dot, hidden, on the top right corner of its parent.
Node& Dot(Node& parent, Vec2 offset = {});
// Its twin for a reward that takes a video.
Node& VideoDot(Node& parent, Vec2 offset = {});
// For the buttons stacked on the main screen, whose dots keep below the top edge, clear of the caption of the
// button above.
inline constexpr Vec2 kStackedDot{0, -10};
inline constexpr Vec2 kStackedVideoDot{0, -14};
// A small pill with a word or a number on it. The pill is the parent of the label's node.
Text& Badge(Node& parent, const Place& place, const std::string& text, Tone tone = Tone::Orange);

struct LockView {
  Image& shade;
  // Hidden until a condition is written into it.
  Text& condition;
};

// The look of a control that is not open yet: a shade that mutes its colours, and in `art` a lock with what
// opens it under it. Without `blocks` the control still takes touches and can say why it refuses.
LockView Lock(Node& parent, const Place& place, float radius, const Place& art, bool blocks = false);
// The same over the icon of a HudButton, whose caption stays clear.
LockView HudLock(const ButtonView& tile);

struct GaugeView {
  Node& root;
  // Starts empty.
  Image& fill;
  Text& label;
};

GaugeView Gauge(Node& parent, const Place& place, Tone tone = Tone::Gold);

// A balance may grow to any size, so its figures shrink further than a label's before they are cut.
inline constexpr float kCounterShrink = 0.4f;

// A dark pill with a currency's icon over its left end.
PriceView Counter(Node& parent, const Place& place, const std::string& picture);

struct SlotView {
  Image& frame;
  Image& icon;
  Text& amount;
};

// A framed icon with an amount over its lower edge.
SlotView Slot(Node& parent, const Place& place, const std::string& picture, const std::string& amount = "",
              Tone tone = Tone::Blue);

struct RowView {
  Node& root;
  Image& frame;
  Image& icon;
  Text& title;
  // The free space under the title.
  Node& details;
  // The free space at the right end, for a button.
  Node& action;
};

// Makes a card of `row`, which has its size already, with an icon, a title and room for the rest.
RowView ListRow(Node& row, float actionWidth = 190, Tone frameTone = Tone::Blue);

struct TabView {
  Button& button;
  // Lies over the tab while it is the chosen one; hidden at first.
  Node& chosen;
  Node& dot;
  Text& caption;
};

std::vector<TabView> Tabs(Node& parent, const Place& place, const std::vector<std::string>& captions);

// A list in a well, whose content is sized by whoever fills it.
ScrollView& ScrollArea(Node& parent, const Place& place, Tone tone = Tone::Sand);
// The same, lining up the children of its content and growing with them.
ScrollView& ScrollList(Node& parent, const Place& place, int columns = 1, float spacing = 10,
                       Tone tone = Tone::Sand);

TextField& InputField(Node& parent, const Place& place, const std::string& hint);

// Keeps the labels of the buttons that stand side by side in one row, of one height, at one size: where one
// must shrink to fit, beside an icon or for a longer word, the others follow it down.
class EvenLabels : public Component {
 public:
  void Add(Node& button, Text& label);
  void LateUpdate() override;

 private:
  struct Entry {
    Node* button;
    Text* label;
    float fullSize;
    // The size that it was given on the last frame.
    float evened;
    // At the full size, on the last frame.
    float fitted = 0;
  };
  std::vector<Entry> entries_;
};

// Puts the label of `button`, at its full size, among the even labels of the button's parent.
void KeepEven(Node& button, Text& label);

}  // namespace gorvik::kit
