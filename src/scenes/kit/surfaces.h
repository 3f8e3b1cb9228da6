#pragma once

#include <string>

#include "engine/ui.h"
#include "scenes/kit/plates.h"

namespace gorvik::kit {

// Stands for "as round as the height allows".
inline constexpr float kPill = 1000;

// A node that shows nothing.
Node& Group(Node& parent, const Place& place = Place::Fill());
// The full height of the parent, but never wider than the narrowest canvas.
Node& CenterStrip(Node& parent);
// These line up their children, which are placed with Place::Sized.
LayoutGroup& Row(Node& parent, const Place& place, float spacing);
LayoutGroup& Column(Node& parent, const Place& place, float spacing);
LayoutGroup& Grid(Node& parent, const Place& place, int columns, float spacing);

// Switches a node or widget off and yields it.
template <class Widget>
Widget& Hidden(Widget& widget) {
  widget.SetActive(false);
  return widget;
}

// Touches pass through all of these.
Text& Label(Node& parent, const Place& place, const std::string& text, const TextStyle& style);
// Keeps the picture's proportions. With an empty key it waits for its manager to give it one.
Image& Icon(Node& parent, const Place& place, const std::string& picture = "");
Image& Solid(Node& parent, const Place& place, Color color);
Image& Rounded(Node& parent, const Place& place, Color color, float radius);
Image& Plate(Node& parent, const Place& place, Finish finish, Tone tone, float radius);
Image& Well(Node& parent, const Place& place, Tone tone = Tone::Sand, float radius = 18);

// These take touches, so that nothing behind them is pressed; inside a button, the button is.
Image& Panel(Node& parent, const Place& place, Tone tone = Tone::Cream, float radius = 34);
Image& Card(Node& parent, const Place& place, Tone tone = Tone::White, float radius = 22);
Image& Backdrop(Node& parent, const Place& place, Color top, Color bottom);

enum class Repeat {
  // Side by side and one above the other, for a picture whose edges meet their opposites.
  Tiles,
  // Each copy mirrors its neighbours, so that any picture meets them without a seam.
  Mirrors,
  // Once, with the room drawn for it, "<picture>_room", going on to either side, for a scene whose props
  // must not repeat.
  InItsRoom,
  // The same, with the room going on above and below too, mirrored, for a scene that fills the window.
  InItsRoomAllRound,
};

// Lays copies of a picture around the middle of `place` until they cover the window, whatever its shape, and
// adds more as it grows. The place should lie across the middle of the window.
Node& Wallpaper(Node& parent, const Place& place, const std::string& picture, Vec2 size, Repeat repeat);

// These block touches, even inside a button.
// Dims the whole of its parent; with no opacity it is an invisible blocker.
Image& Cover(Node& parent, float opacity = 0.72f);
// Dims a card or a button, as for something locked.
Image& RoundCover(Node& parent, const Place& place = Place::Fill(), float radius = 22, float opacity = 0.7f);

}  // namespace gorvik::kit
