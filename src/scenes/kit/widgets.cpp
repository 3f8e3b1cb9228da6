/*
 * Composes the kit's surfaces into dots, locks, gauges, counters, slots, rows, tabs, lists and
 * input fields. Most builders measure the node they have just placed and derive icon and type
 * sizes from it, so a place must give a real size at once. They return views of references,
 * through which the caller fills in the content. Children added later lie over earlier ones, so
 * the order of the calls matters. EvenLabels is the part that goes on working afterwards, matching
 * label sizes on every late update.
 */
#include "scenes/kit/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/text_field.h"
#include "scenes/kit/motion.h"

namespace gorvik::kit {
namespace {

// Type takes 0.6 of the box's height within the limits: a box 40 high asks for 24, and one 60 high
// asks for 36 but gets 30 if that is the largest.
TextStyle TypeFitting(const Node& box, float largest) {
  return kCaption.Sized(std::clamp(box.size().y * 0.6f, kLeastTextSize, largest));
}

}  // namespace

// A positive offset pushes the dot further out of the corner, a negative one pulls it in:
// kStackedDot turns the top inset of -10 into 0.
Node& Dot(Node& parent, Vec2 offset) {
  Node& dot =
      Plate(parent, Place::TopRight(-10 - offset.x, -10 - offset.y, 36, 36), Finish::Flat, Tone::Red, kPill)
          .node();
  // A long bar and a short one make an exclamation mark.
  Rounded(dot, Place::Center(0, 3.5f, 5.5f, 12), kWhite, 2);
  Rounded(dot, Place::Center(0, -7.5f, 5.5f, 5.5f), kWhite, 2);
  Pulse(dot, 0.12f);
  return Hidden(dot);
}

Node& VideoDot(Node& parent, Vec2 offset) {
  Node& dot = Icon(parent, Place::TopRight(-14 - offset.x, -14 - offset.y, 46, 46), "video").node();
  return Hidden(Pulse(dot, 0.12f));
}

Text& Badge(Node& parent, const Place& place, const std::string& text, Tone tone) {
  Node& pill = Plate(parent, place, Finish::Flat, tone, kPill).node();
  return Label(pill, Place::Fill(7, 0, 7, 0), text, TypeFitting(pill, 30));
}

LockView Lock(Node& parent, const Place& place, float radius, const Place& art, bool blocks) {
  Image& shade = Rounded(parent, place, kInk.WithAlpha(0.62f), radius);
  // Rounded lets touches through, so without this the control underneath still gets them.
  if (blocks) shade.touchRule = TouchRule::Block;
  LayoutGroup& column = Column(shade.node(), art, 0);
  column.verticalAlign = Align::Center;
  const Vec2 room = column.node().size();
  const float type = std::clamp(room.y * 0.26f, kLeastTextSize, 32.0f);
  // The icon gets what a line of the condition leaves. In a room 200 high the type is held to 32
  // and its line takes 41.6; 158.4 are left, and the icon stops at 104 if the room is wide enough.
  const float lock = std::min({room.x, room.y - type * 1.3f, 104.0f});
  Icon(column.node(), Place::Sized(lock, lock), "lock");
  Text& condition = Label(column.node(), Place::Sized(room.x, type * 1.3f), "", kBold.Sized(type).Wrapped());
  return {shade, Hidden(condition)};
}

LockView HudLock(const ButtonView& tile) {
  // The condition may reach a little past the sides of the tile, over its outline.
  const LockView lock = Lock(tile.face, Place::Fill(0, 0, 0, -4), 20, Place::Fill(-8, 4, -8, 28));
  // The shade was added after the caption and would mute it, so the caption moves to the front.
  tile.label->node().SetAsLastSibling();
  return lock;
}

GaugeView Gauge(Node& parent, const Place& place, Tone tone) {
  Node& root = Plate(parent, place, Finish::Flat, Tone::Night, kPill).node();
  // Inset by the outline's width, so the outline of the root stays visible around a full gauge.
  Image& fill = Plate(root, Place::Fill(kOutlineWidth), Finish::Bar, tone, kPill);
  fill.fillMethod = FillMethod::Horizontal;
  fill.fillAmount = 0;
  return {root, fill, Label(root, Place::Fill(10, -4, 10, -4), "", TypeFitting(root, 30))};
}

PriceView Counter(Node& parent, const Place& place, const std::string& picture) {
  Node& root = Well(parent, place, Tone::Night, kPill).node();
  // The icon is larger than the pill and hangs over its left end. At height 50 it is 57.5 wide,
  // starts 11.5 outside and ends at 46; the figures begin at about 49.
  const float iconSize = root.size().y * 1.15f;
  return {root, Icon(root, Place::Left(-iconSize * 0.2f, 0, iconSize, iconSize), picture),
          Label(root, Place::Fill(iconSize * 0.85f, 2, 14, 0), "0", kLight.ShrinkingTo(kCounterShrink))};
}

SlotView Slot(Node& parent, const Place& place, const std::string& picture, const std::string& amount,
              Tone tone) {
  Image& frame = Plate(parent, place, Finish::Flat, tone, 22);
  const float side = frame.node().size().y;
  Icon(frame.node(), Place::Fill(6), "glow").color.a = 0.6f;
  const float type = std::clamp(side * 0.22f, 20.0f, 34.0f);
  // Braces evaluate from left to right, so the icon is added before the amount, which lies over
  // it.
  return {frame, Icon(frame.node(), Place::Fill(side * 0.13f), picture),
          Label(frame.node(), Place::BottomBar(0, type * 1.35f, 4), amount, kCaption.Sized(type))};
}

RowView ListRow(Node& row, float actionWidth, Tone frameTone) {
  constexpr float kMargin = 16;
  Card(row, Place::Fill());
  // A row 150 high gets an icon of 112, which ends at 128 from the left. The middle begins at 142,
  // and on the right it stops 8 short of the action.
  const float iconSize = std::min(row.size().y - 2 * kMargin - 6, 124.0f);
  const SlotView slot = Slot(row, Place::Left(kMargin, 3, iconSize, iconSize), "", "", frameTone);
  Node& middle = Group(row, Place::Fill(iconSize + 2 * kMargin - 2, 12, actionWidth + kMargin + 8, 18));
  Node& action = Group(row, Place::Right(kMargin, 3, actionWidth, row.size().y - 2 * kMargin));
  return {row,
          slot.frame,
          slot.icon,
          Label(middle, Place::TopBar(0, 38), "", kHeading.Sized(27).Left()),
          Group(middle, Place::Fill(0, 40, 0, 0)),
          action};
}

std::vector<TabView> Tabs(Node& parent, const Place& place, const std::vector<std::string>& captions) {
  Node& bar = Group(parent, place);
  std::vector<TabView> tabs;
  for (const std::string& caption : captions) {
    // The tab joins the list at the end of the loop, so until then the list's size is this tab's
    // index.
    const Place column = Place::Column(static_cast<int>(tabs.size()), static_cast<int>(captions.size()), 8);
    const ButtonView tab = BlankButton(bar, column, Tone::Navy, 22);
    Node& plate = *tab.face.parent();
    Node& chosen = Hidden(Plate(plate, Place::Fill(), Finish::Glossy, Tone::Gold, 22).node());
    // The gold plate was just added over the face, so the face must come forward again to keep the
    // caption visible.
    tab.face.SetAsLastSibling();
    Text& label = Label(tab.face, Place::Fill(8, 2, 8, 2), caption, kBold.Sized(27));
    KeepEven(tab.button.node(), label);
    // High on the corner, so that it leaves a long caption alone.
    tabs.push_back({tab.button, chosen, Dot(plate, {-6, 10}), label});
  }
  return tabs;
}

ScrollView& ScrollArea(Node& parent, const Place& place, Tone tone) {
  // The 4 at the top leave the well's darker edge clear of the content.
  return Group(Well(parent, place, tone, 22).node(), Place::Fill(0, 4, 0, 0)).Add<ScrollView>();
}

ScrollView& ScrollList(Node& parent, const Place& place, int columns, float spacing, Tone tone) {
  ScrollView& scroll = ScrollArea(parent, place, tone);
  auto& layout = scroll.content().Add<LayoutGroup>();
  layout.columns = columns;
  layout.spacing = {spacing, spacing};
  layout.padding = {0, 12};
  layout.fitsHeight = true;
  return scroll;
}

TextField& InputField(Node& parent, const Place& place, const std::string& hint) {
  Node& box = Plate(parent, place, Finish::Flat, Tone::White, 22).node();
  // The text and the hint share one place, so the hint stands where typing will appear.
  const Place line = Place::Fill(22, 6, 22, 6);
  auto& field = box.Add<TextField>();
  field.label = &Label(box, line, "", kHeading.Left());
  field.placeholder = &Label(box, line, hint, kNote.Sized(26).Left()).node();
  return field;
}

// Both sizes start at the label's present one, so the first update does not take it for restyled.
// The pointers are kept, so button and label must live as long as this component.
void EvenLabels::Add(Node& button, Text& label) {
  entries_.push_back({&button, &label, label.style().size, label.style().size});
}

// Works in two passes, because each label must be measured at its full size before any is reduced.
// If one of three labels of size 30 fits only at 24, all three get 24. On the next frame 24 equals
// `evened`, so 30 remains the full size and the row can grow back when the long text goes.
void EvenLabels::LateUpdate() {
  constexpr float kRowSlack = 2;
  const auto inOneRow = [](const Entry& a, const Entry& b) {
    return std::abs(a.button->anchoredPosition().y - b.button->anchoredPosition().y) <= kRowSlack &&
           std::abs(a.button->size().y - b.button->size().y) <= kRowSlack;
  };
  // Hidden or empty labels do not pull the others down, though they are given the row's size
  // themselves.
  const auto shown = [](const Entry& entry) {
    return entry.button->activeInHierarchy() && entry.label->node().activeInHierarchy() &&
           !entry.label->text().empty();
  };
  if (entries_.size() < 2) return;
  for (Entry& entry : entries_) {
    // A label restyled since it was added keeps its new size as its full one.
    if (entry.label->style().size != entry.evened) entry.fullSize = entry.label->style().size;
    entry.label->SetStyle(entry.label->style().Sized(entry.fullSize));
    entry.fitted = shown(entry) ? entry.label->Layout().size() : entry.fullSize;
  }
  for (Entry& one : entries_) {
    float even = one.fullSize;
    for (const Entry& other : entries_) {
      // `other` is also `one` itself in turn, so a label's own fit counts.
      if (shown(other) && inOneRow(one, other)) even = std::min(even, other.fitted);
    }
    one.label->SetStyle(one.label->style().Sized(even));
    one.evened = even;
  }
}

// One EvenLabels on the parent serves all its buttons. The label needs its final style before this
// call, as its size is read here.
void KeepEven(Node& button, Text& label) {
  Node& row = *button.parent();
  auto* even = row.Find<EvenLabels>();
  (even != nullptr ? *even : row.Add<EvenLabels>()).Add(button, label);
}

}  // namespace gorvik::kit
