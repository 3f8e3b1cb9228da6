#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace gorvik {

class Node;
class Text;

// A text, control or named object as a player meets it. It is good until the next frame.
struct Widget {
  enum class Kind { Text, Button, Object };

  Node* node = nullptr;
  // The path of each field that holds the node or one of its components, and the node's own name. Without
  // any, the name of the nearest named ancestor followed by ".text" or ".button".
  std::vector<std::string> names;
  // In canvas units, for widgets of the world too.
  Rect area;
  // Some of it is inside the screen and every mask above it.
  bool inView = false;

  // By a whole name, or by the end of one from a dot on, with or without that dot.
  bool AnswersTo(const std::string& name) const;
  Kind kind() const;
  // In window pixels from the top left.
  Rect Pixels() const;
  // The widget's own label, or none.
  const Text* Label() const;
  // What its label reads. For a control, that is every visible label on it, joined by spaces.
  std::string ShownText() const;
  bool IsClipped() const;
  // A touch at its centre would press it or, if it is no control, would meet nothing that covers it.
  bool IsReachable() const;
  // The name of whatever takes a touch at its centre.
  std::string NameOfCover() const;
};

// The widgets of the present scene that are switched on and not faded out, from back to front.
std::vector<Widget> ListWidgets();

// The node's first name, or else that of its nearest named ancestor.
std::string NearestName(const Node& node);

// Between window pixels from the top left and canvas units.
Vec2 PixelsToCanvas(Vec2 pixels);
Vec2 CanvasToPixels(Vec2 point);

}  // namespace gorvik
